/*
 * Gives the help's windows what they share: makers for template rows, colours, placement,
 * presenting and closing. The constructor builds the controls and fixes the size;
 * placeBesideHelped then picks a position, and the destructor stores a moved one in lastPlace,
 * where the next window of the same kind finds it. Cancelling and closing both end in closeEvent,
 * which leaves the destruction to the owner through a queued call.
 */
#include "HelpWindow.h"

#include "korvi/Tomeo.h"
#include "platform/WindowPlace.h"

#include <optional>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QWindow>

namespace {

// Where the reader last left a placed window of each kind, the topic's and the index's.
std::optional<QPoint> lastPlace[2];

const QColor darkBlue(10, 42, 120);
const QColor paleYellow(245, 245, 200);

// A window opened while a modal window runs, such as the canvas, is blocked by it unless it
// is that window's transient child.
void keepUsableBesideModal(QWidget& window) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == &window)
        return;
    // winId creates the native window. Before that windowHandle is null, and a window that was
    // never shown has nothing to set the transient parent on.
    window.winId();
    window.windowHandle()->setTransientParent(modal->windowHandle());
}

// The modal window comes first because it is the one taking input while it runs. The answer is
// null when no window of the application is active.
const QWidget* helpedWindow() {
    if (const QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

} // namespace

QWidget* headField(QDialog& dialog, const QString&) {
    auto* head = new QLabel(&dialog);
    head->setAlignment(Qt::AlignCenter);
    head->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // With QLabel's default format a head containing something like <b> could be taken for markup.
    head->setTextFormat(Qt::PlainText);
    paintHelpColours(*head);
    return head;
}

QWidget* richText(QDialog& dialog, const QString&) {
    auto* text = new QTextEdit(&dialog);
    // Read-only text can still be selected with the mouse, which the topic window needs for
    // following references.
    text->setReadOnly(true);
    return text;
}

QWidget* listBox(QDialog& dialog, const QString&) {
    auto* list = new QListWidget(&dialog);
    paintHelpColours(*list);
    return list;
}

void paintHelpColours(QWidget& control) {
    QPalette palette = control.palette();
    // Widgets differ in the role they paint with: a list uses Base and Text, a label Window and
    // WindowText. Setting both pairs serves either kind.
    for (const QPalette::ColorRole background : {QPalette::Base, QPalette::Window})
        palette.setColor(background, paleYellow);
    for (const QPalette::ColorRole foreground : {QPalette::Text, QPalette::WindowText})
        palette.setColor(foreground, darkBlue);
    control.setPalette(palette);
    // A label does not fill its own background unless told to, so the yellow would not show on the
    // head.
    control.setAutoFillBackground(true);
}

QString helpText(const char* bytes) {
    // Latin-1 turns each byte into exactly one QChar, so byte offsets into a topic's text are also
    // offsets into the string. A multi-byte decoding would shift every position after the first
    // non-ASCII character.
    return QString::fromLatin1(bytes);
}

HelpWindow::HelpWindow(HelpMgr& owner, bool index, const char* caption, QSize size,
                       std::span<const TemplateControl> controls)
    : owner(owner), index(index) {
    setWindowTitle(caption);
    buildFromTemplate(*this, size, controls);
    // The parameter size hides QWidget::size, hence this->. What is fixed is the size the window
    // has after building.
    setFixedSize(this->size());
}

// Only a place the reader chose is kept: beside the helped window is worked out anew, as
// that window may have moved.
HelpWindow::~HelpWindow() {
    // A window put at (100, 80) and closed there changes nothing; dragged to (300, 80), it stores
    // that point. Without a call of placeBesideHelped, placedAt is empty and nothing is stored.
    if (placedAt && pos() != *placedAt)
        lastPlace[index] = pos();
}

void HelpWindow::placeBesideHelped(QPoint otherwise) {
    const QWidget* helped = helpedWindow();
    if (lastPlace[index])
        move(*lastPlace[index]);
    else if (helped && helped != this)
        move(besideWindow(helped->frameGeometry(), frameSize(),
                          helped->screen()->availableGeometry()));
    else
        move(otherwise);
    placedAt = pos();
}

void HelpWindow::present() {
    keepUsableBesideModal(*this);
    showNormal();
    activateWindow();
}

void HelpWindow::reject() {
    // QDialog's own reject, which Escape calls, hides the dialog without a close event, so the
    // owner would not be told.
    close();
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    // The base handler is not called: it calls reject on a visible dialog, and reject here calls
    // close again.
    event->accept();
    // With this as the context object, Qt drops the queued call if the window is destroyed before
    // it is delivered, so the lambda cannot run on a dead window.
    QMetaObject::invokeMethod(
        this, [this] { owner.CloseDlg(index); }, Qt::QueuedConnection);
}

void HelpWindow::onClick(const char* name, const std::function<void()>& action) {
    connect(&built<QPushButton>(*this, name), &QPushButton::clicked, this, action);
}
