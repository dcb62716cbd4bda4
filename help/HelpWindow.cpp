#include "HelpWindow.h"

#include "korvi/Tomeo.h"
#include "platform/DialogUnits.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QWindow>

namespace {

const QColor darkBlue(10, 42, 120);
const QColor paleYellow(245, 245, 200);

// A window opened while a modal window runs, such as the canvas, is blocked by it unless it
// is that window's transient child.
void keepUsableBesideModal(QWidget& window) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == &window)
        return;
    window.winId();
    window.windowHandle()->setTransientParent(modal->windowHandle());
}

} // namespace

QWidget* pushButton(QWidget& dialog, const char* text) {
    return new QPushButton(text, &dialog);
}

QWidget* defaultButton(QWidget& dialog, const char* text) {
    auto* button = new QPushButton(text, &dialog);
    button->setDefault(true);
    return button;
}

QWidget* headField(QWidget& dialog, const char*) {
    auto* head = new QLabel(&dialog);
    head->setAlignment(Qt::AlignCenter);
    head->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    head->setTextFormat(Qt::PlainText);
    paintHelpColours(*head);
    return head;
}

QWidget* richText(QWidget& dialog, const char*) {
    auto* text = new QTextEdit(&dialog);
    text->setReadOnly(true);
    return text;
}

QWidget* editField(QWidget& dialog, const char*) {
    return new QLineEdit(&dialog);
}

QWidget* listBox(QWidget& dialog, const char*) {
    auto* list = new QListWidget(&dialog);
    paintHelpColours(*list);
    return list;
}

QWidget* label(QWidget& dialog, const char* text) {
    return new QLabel(text, &dialog);
}

void paintHelpColours(QWidget& control) {
    QPalette palette = control.palette();
    for (const QPalette::ColorRole background : {QPalette::Base, QPalette::Window})
        palette.setColor(background, paleYellow);
    for (const QPalette::ColorRole foreground : {QPalette::Text, QPalette::WindowText})
        palette.setColor(foreground, darkBlue);
    control.setPalette(palette);
    control.setAutoFillBackground(true);
}

QString helpText(const char* bytes) {
    return QString::fromLatin1(bytes);
}

HelpWindow::HelpWindow(HelpMgr& owner, bool index, const char* caption, QSize size,
                       std::span<const ControlRow> rows)
    : owner(owner), index(index) {
    setWindowTitle(caption);
    const DialogUnits units(dialogFont());
    setFixedSize(units.size(size.width(), size.height()));
    for (const ControlRow& row : rows) {
        QWidget* made = row.make(*this, row.text);
        if (row.id != 0)
            made->setObjectName(QString::number(row.id));
        const QRect& place = row.place;
        units.place(*made, place.x(), place.y(), place.width(), place.height());
    }
}

void HelpWindow::present() {
    keepUsableBesideModal(*this);
    showNormal();
    activateWindow();
}

void HelpWindow::reject() {
    close();
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    QMetaObject::invokeMethod(
        this, [this] { owner.CloseDlg(index); }, Qt::QueuedConnection);
}

void HelpWindow::onClick(int id, const std::function<void()>& action) {
    connect(&built<QPushButton>(*this, id), &QPushButton::clicked, this, action);
}
