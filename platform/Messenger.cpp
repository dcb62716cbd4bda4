/*
 * Routes each message to the installed Messenger, or else to one of two built-in ones, picked anew
 * at every call. Both built-in ones take their form from the same table by kind.
 */
#include "korvi/Messenger.h"

#include <iostream>

#include <QApplication>
#include <QMessageBox>

namespace {

Messenger* installed = nullptr;

struct KindForm {
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    const char* word;
};

const KindForm& formOf(MsgKind kind) {
    // Indexed by the value of MsgKind, so the rows must keep the order of its enumerators.
    static const KindForm forms[] = {
        {QMessageBox::Information, QMessageBox::Ok, "information"},
        {QMessageBox::Warning, QMessageBox::Ok, "warning"},
        {QMessageBox::Critical, QMessageBox::Ok, "error"},
        {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         "question"},
    };
    return forms[static_cast<int>(kind)];
}

MsgAnswer answerOf(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    default:
        return MsgAnswer::Ok;
    }
}

Messenger& defaultMessenger() {
    static BoxMessenger boxes;
    static StderrMessenger lines;
    // The cast gives null without an application object and also for one without widgets, where a
    // message box could not be shown.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        return boxes;
    return lines;
}

} // namespace

// Defined here so that the class's virtual table is emitted in this library.
Messenger::~Messenger() = default;

MsgAnswer BoxMessenger::Show(MsgKind kind, const String& text) {
    const KindForm& form = formOf(kind);
    QMessageBox box(form.icon, QApplication::applicationDisplayName(),
                    QString::fromLocal8Bit(text.c_str()), form.buttons);
    return answerOf(box.exec());
}

MsgAnswer StderrMessenger::Show(MsgKind kind, const String& text) {
    std::cerr << formOf(kind).word << ": " << text << std::endl;
    return kind == MsgKind::Question ? MsgAnswer::Cancel : MsgAnswer::Ok;
}

MsgAnswer ShowMessage(MsgKind kind, const String& text) {
    return (installed ? *installed : defaultMessenger()).Show(kind, text);
}

// Passing the answered pointer back in later restores the earlier state, even when it is null.
Messenger* SetMessenger(Messenger* messenger) {
    Messenger* previous = installed;
    installed = messenger;
    return previous;
}
