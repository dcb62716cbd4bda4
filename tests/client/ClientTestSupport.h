#pragma once

#include "korvi/Messenger.h"

#include <deque>
#include <string>
#include <vector>

// Keeps the messages the client shows, message boxes would wait for a user, and answers
// the questions from answers, Ok when it is empty (neither Yes nor No).
class MessageRecorder : public Messenger {
public:
    MessageRecorder() : previous(SetMessenger(this)) {}
    ~MessageRecorder() override { SetMessenger(previous); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    MsgAnswer Show(MsgKind kind, const String& text) override {
        shown.push_back((kind == MsgKind::Error ? "error: " : "other: ") +
                        std::string(text.c_str()));
        if (kind != MsgKind::Question || answers.empty())
            return MsgAnswer::Ok;
        const MsgAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<std::string> shown;
    std::deque<MsgAnswer> answers;

private:
    Messenger* previous;
};
