#pragma once

#include "korvi/Messenger.h"

#include <string>
#include <vector>

// Keeps the messages the client shows; message boxes would wait for a user.
class MessageRecorder : public Messenger {
public:
    MessageRecorder() : previous(SetMessenger(this)) {}
    ~MessageRecorder() override { SetMessenger(previous); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    MsgAnswer Show(MsgKind kind, const String& text) override {
        shown.push_back((kind == MsgKind::Error ? "error: " : "other: ") +
                        std::string(text.c_str()));
        return MsgAnswer::Ok;
    }

    std::vector<std::string> shown;

private:
    Messenger* previous;
};
