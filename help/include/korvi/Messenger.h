#pragma once

#include "core/String.h"
#include "korvi/tomeo_export.h"

// What a message is: its icon, and for a question the answers Yes, No and Cancel.
enum class MsgKind { Information, Warning, Error, Question };
// Ok for a message that asks nothing.
enum class MsgAnswer { Ok, Yes, No, Cancel };

// Shows the messages a user must see. Every deliverable reaches it through ShowMessage, so
// tests and command-line tools can put another one in place of the message boxes.
class TOMEO_EXPORT Messenger {
public:
    virtual ~Messenger();
    // Shows text and waits for the user; answers Ok unless kind is Question.
    virtual MsgAnswer Show(MsgKind kind, const String& text) = 0;
};

// A modal message box; needs a running QApplication.
class TOMEO_EXPORT BoxMessenger : public Messenger {
public:
    MsgAnswer Show(MsgKind kind, const String& text) override;
};

// One line on the standard error stream; nobody can answer there, so a question is cancelled.
class TOMEO_EXPORT StderrMessenger : public Messenger {
public:
    MsgAnswer Show(MsgKind kind, const String& text) override;
};

// Shows text through the installed messenger; without one, through message boxes when a
// QApplication runs and on the standard error stream otherwise.
TOMEO_EXPORT MsgAnswer ShowMessage(MsgKind kind, const String& text);
// Installs messenger (not owned; null returns to the default) and answers the one it replaces.
TOMEO_EXPORT Messenger* SetMessenger(Messenger* messenger);
