#pragma once

#include "engine/interaction/Engine.h"
#include "engine/presentation/Canvas.h"
#include "tests/engine/presentation/PictureTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// An engine on an off-screen 400 × 300 canvas after clear(), driven as its front ends drive it.
class EngineTest : public testing::Test {
protected:
    static constexpr int W = 400;
    static constexpr int H = 300;

    EngineTest() {
        engine.setCanvas(std::make_unique<Canvas>(W, H));
        engine.clear();
    }

    // Runs the statements as one queue, which must succeed.
    void run(const std::vector<std::string>& statements) {
        for (const std::string& statement : statements)
            engine.queueRequest(statement.c_str());
        ASSERT_TRUE(engine.runRequests()) << statements.front();
    }
    // Reads the rest of the path as a client does, to its end: the values, separated by " | ".
    std::string values() {
        std::string text;
        for (String value = engine.nextResponse(); value.Length() > 0;
             value = engine.nextResponse())
            text += (text.empty() ? "" : " | ") + std::string(value.c_str());
        return text;
    }

    const QImage& image() const { return engine.canvas()->image(); }
    bool is(int x, int y, ColourValue c) const { return pixelAt(image(), x, y) == qtColour(c); }

    Engine engine;
};
