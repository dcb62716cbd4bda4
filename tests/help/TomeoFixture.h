#pragma once

#include "korvi/Tomeo.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include <QTemporaryDir>

// A temporary folder for files and a log that Tomeo writes into while a test runs.
class TomeoFixture : public testing::Test {
protected:
    void SetUp() override { SetLog(log); }
    void TearDown() override { logg.stream = logBefore; }

    std::string path(const std::string& name) const {
        return dir.filePath(QString::fromStdString(name)).toStdString();
    }

    std::string write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }

    std::string logged() {
        log.flush();
        std::ifstream in(path("log.txt"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    QTemporaryDir dir;
    std::ofstream log{path("log.txt"), std::ios::binary};
    std::ofstream* const logBefore = logg.stream;
};

// Each byte negated, as help files are stored; an oracle apart from memFile::Cipher.
inline std::string scrambled(const std::string& plain) {
    std::string bytes = plain;
    for (char& c : bytes)
        c = char(-static_cast<unsigned char>(c));
    return bytes;
}

// Keeps every message instead of showing it.
class RecordingMessenger : public Messenger {
public:
    struct Shown {
        MsgKind kind;
        std::string text;
    };

    RecordingMessenger() : before(SetMessenger(this)) {}
    ~RecordingMessenger() override { SetMessenger(before); }

    MsgAnswer Show(MsgKind kind, const String& text) override {
        shown.push_back({kind, text.c_str()});
        return MsgAnswer::Ok;
    }

    std::vector<Shown> shown;

private:
    Messenger* before;
};
