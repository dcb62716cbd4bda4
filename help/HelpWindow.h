#pragma once

#include <cassert>
#include <functional>
#include <span>
#include <stdexcept>

#include <QDialog>
#include <QRect>
#include <QString>
#include <QWidget>

class HelpMgr;
class QCloseEvent;

// One control of a dialog template: its id (0 for one that nobody looks up), how it is
// made, its text, and its place and size in dialog units.
struct ControlRow {
    int id;
    QWidget* (*make)(QWidget& dialog, const char* text);
    const char* text;
    QRect place;
};

// The makers of the template rows.
QWidget* pushButton(QWidget& dialog, const char* text);
QWidget* defaultButton(QWidget& dialog, const char* text);
QWidget* headField(QWidget& dialog, const char* text);
QWidget* richText(QWidget& dialog, const char* text);
QWidget* editField(QWidget& dialog, const char* text);
QWidget* listBox(QWidget& dialog, const char* text);
QWidget* label(QWidget& dialog, const char* text);

// Help is dark blue on pale yellow: the topic text, its head and the index list.
void paintHelpColours(QWidget& control);

// A help file's bytes, one character each.
QString helpText(const char* bytes);

template <class T>
T* findControl(const QWidget& dialog, int id) {
    return dialog.findChild<T*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

// The control of the dialog with that id; a missing one is a programming error, reported
// with the text missing.
template <class T>
T& control(const QWidget& dialog, int id, const char* missing) {
    T* found = findControl<T>(dialog, id);
    if (!found)
        throw std::logic_error(missing);
    return *found;
}

// A control that the dialog has just built from its own template.
template <class T>
T& built(const QWidget& dialog, int id) {
    T* found = findControl<T>(dialog, id);
    assert(found);
    return *found;
}

// A window of the help, built from its template. Closing, cancelling or its Close button
// hide it at once and ask its manager to destroy it once control is back in the event loop,
// so that no handler of the window runs on after its destruction.
class HelpWindow : public QDialog {
public:
    HelpWindow(HelpMgr& owner, bool index, const char* caption, QSize size,
               std::span<const ControlRow> rows);

    // Restores and activates the window, usable beside a modal window that runs.
    void present();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Calls action when the template's button id is clicked.
    void onClick(int id, const std::function<void()>& action);

    HelpMgr& owner;

private:
    bool index;
};
