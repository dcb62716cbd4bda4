#pragma once

#include "client/ClientEngine.h"

#include <deque>
#include <string>
#include <vector>

// The engine as a client sees it, with what the client asked of it written down: "Log text",
// "SetTitle title", "Clear", "DoCanvas", "SquareCanvas", "RequestQ statement", "Query statement",
// "Post x y ms", "run" for reading past the end of the response path, "results" for the
// reading of the result queue to its end. Clear leaves the path "init", "end" and the result
// "Script run OK", as the engine does.
class RecordingEngine : public ClientEngine {
public:
    void SetResp(void (*handler)()) override { respond = handler; }
    void SetMgr(bool (*handler)()) override { manager = handler; }
    void SetCloseQuery(bool (*handler)()) override { closeQuery = handler; }
    void Log(const String& text) override { note("Log " + std::string(text.c_str())); }
    void SetTitle(const String& title) override { note("SetTitle " + std::string(title.c_str())); }
    void Clear() override {
        note("Clear");
        path = {"init", "end"};
        results = {"Script run OK"};
    }
    void DoCanvas() override { note("DoCanvas"); }
    void SquareCanvas() override { note("SquareCanvas"); }
    String ResponseQ() override { return next(path, "run"); }
    void RequestQ(const String& statement) override {
        note("RequestQ " + std::string(statement.c_str()));
    }
    bool Query(const String& statement) override {
        note("Query " + std::string(statement.c_str()));
        return runOK;
    }
    String ResultQ() override { return next(results, "results"); }
    bool RunOK() override { return runOK; }
    String RefusedRequest() override { return refused.c_str(); }
    void Post(const VX& v, float seconds) override {
        note("Post " + std::to_string(v.x) + " " + std::to_string(v.y) + " " +
             std::to_string(int(seconds * 1000)));
    }

    std::vector<std::string> calls;
    std::deque<std::string> path;
    std::deque<std::string> results;
    // What the engine answers of the last run or query.
    bool runOK = true;
    std::string refused;
    void (*respond)() = nullptr;
    bool (*manager)() = nullptr;
    bool (*closeQuery)() = nullptr;

private:
    void note(const std::string& call) { calls.push_back(call); }
    // The front of the queue; past its end the empty text, noting what that does.
    String next(std::deque<std::string>& queue, const char* atEnd) {
        if (queue.empty()) {
            note(atEnd);
            return String();
        }
        const String value(queue.front().c_str());
        queue.pop_front();
        return value;
    }
};
