#pragma once

#include "platform/DialogTemplate.h"

#include <cassert>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>

#include <QDialog>
#include <QRect>
#include <QString>
#include <QWidget>

class HelpMgr;
class QCloseEvent;

// The help's own makers of template rows, beside the common ones.
QWidget* headField(QDialog& dialog, const QString& text);
QWidget* richText(QDialog& dialog, const QString& text);
QWidget* listBox(QDialog& dialog, const QString& text);

// Help is dark blue on pale yellow: the topic text, its head and the index list.
void paintHelpColours(QWidget& control);

// A help file's bytes, one character each.
QString helpText(const char* bytes);

template <class T>
T* findControl(const QWidget& dialog, const char* name) {
    return dialog.findChild<T*>(name, Qt::FindDirectChildrenOnly);
}

// The control of the dialog with that id; a missing one is a programming error, reported
// with the text missing.
template <class T>
T& control(const QWidget& dialog, const char* name, const char* missing) {
    T* found = findControl<T>(dialog, name);
    if (!found)
        throw std::logic_error(missing);
    return *found;
}

// A control that the dialog has just built from its own template.
template <class T>
T& built(const QWidget& dialog, const char* name) {
    T* found = findControl<T>(dialog, name);
    assert(found);
    return *found;
}

// A window of the help, built from its template. Closing, cancelling or its Close button
// hide it at once and ask its manager to destroy it once control is back in the event loop,
// so that no handler of the window runs on after its destruction.
class HelpWindow : public QDialog {
public:
    HelpWindow(HelpMgr& owner, bool index, const char* caption, QSize size,
               std::span<const TemplateControl> controls);
    ~HelpWindow() override;

    // Restores and activates the window, usable beside a modal window that runs.
    void present();
    // Moves the window where the reader last left one of its kind in this session; else
    // beside the window it helps with, the active one; else to otherwise.
    void placeBesideHelped(QPoint otherwise);
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Calls action when the template's button of that name is clicked.
    void onClick(const char* name, const std::function<void()>& action);

    HelpMgr& owner;

private:
    bool index;
    // Where placeBesideHelped put it.
    std::optional<QPoint> placedAt;
};
