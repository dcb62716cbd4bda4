#pragma once

#include "engine/EngineLog.h"
#include "engine/language/SubDec.h"
#include "engine/model/PictureSpace.h"
#include "engine/model/SubContext.h"
#include "engine/presentation/Canvas.h"
#include "engine/presentation/Walk.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>

#include <QImage>

constexpr ColourValue white = rgb(255, 255, 255);
constexpr ColourValue black = rgb(0, 0, 0);
constexpr ColourValue red = rgb(255, 0, 0);
constexpr ColourValue green = rgb(0, 255, 0);
constexpr ColourValue blue = rgb(0, 0, 255);

inline QRgb qtColour(ColourValue c) {
    return qRgb(c & 255, (c >> 8) & 255, (c >> 16) & 255);
}

// A picture space with a root and an off-screen 400 × 300 canvas whose y points upward.
// Statements build the picture as a run of the engine does; present() draws it.
class PictureTest : public testing::Test {
protected:
    static constexpr int W = 400;
    static constexpr int H = 300;

    PictureTest() {
        canvasYUp = true;
        traceOn = false;
        space.root = space.newSubPic("root");
        space.setCanvas(std::make_unique<Canvas>(W, H));
    }
    ~PictureTest() override { traceOn = false; }

    void run(std::initializer_list<std::string> statements) {
        SubContext target(&space, &space.results);
        SubDec decoder(target);
        for (const std::string& statement : statements) {
            decoder.read(statement.c_str());
            ASSERT_TRUE(decoder.ok()) << statement;
        }
    }
    void present() { presentationPhase(space, false); }

    const QImage& image() const { return space.canvas->image(); }
    // The colour of canvas pixel (x, y), y upward.
    QRgb at(int x, int y) const { return image().pixel(x, H - 1 - y); }
    bool is(int x, int y, ColourValue c) const { return at(x, y) == qtColour(c); }
    // Pixels of colour c in [x1, x2) × [y1, y2).
    int count(ColourValue c, int x1 = 0, int y1 = 0, int x2 = W, int y2 = H) const {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                n += is(x, y, c);
        return n;
    }

    PictureSpace space;
};
