#pragma once

#include "core/String.h"
#include "korvi/platform_export.h"

// What a message is: its icon, and for a question the answers Yes, No and Cancel.
enum class MsgKind { Information, Warning, Error, Question };
// Ok for a message that asks nothing.
enum class MsgAnswer { Ok, Yes, No, Cancel };

// Shows the messages a user must see. Every deliverable reaches it through ShowMessage, so
// tests and command-line tools can put another one in place of the message boxes.
class KORVI_PLATFORM_EXPORT Messenger {
public:
    virtual ~Messenger();
    // Shows text and waits for the user; answers Ok unless kind is Question.
    virtual MsgAnswer Show(MsgKind kind, const String& text) = 0;
};

// A modal message box; needs a running QApplication.
class KORVI_PLATFORM_EXPORT BoxMessenger : public Messenger {
public:
    MsgAnswer Show(MsgKind kind, const String& text) override;
};

// One line on the standard error stream; nobody can answer there, so a question is cancelled.
class KORVI_PLATFORM_EXPORT StderrMessenger : public Messenger {
public:
    MsgAnswer Show(MsgKind kind, const String& text) override;
};

// Shows text through the installed messenger; without one, through message boxes when a
// QApplication runs and on the standard error stream otherwise.
KORVI_PLATFORM_EXPORT MsgAnswer ShowMessage(MsgKind kind, const String& text);
// Installs messenger (not owned; null returns to the default) and answers the one it replaces.
KORVI_PLATFORM_EXPORT Messenger* SetMessenger(Messenger* messenger);
