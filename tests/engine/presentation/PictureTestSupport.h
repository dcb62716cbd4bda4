#pragma once

#include "engine/EngineLog.h"
#include "engine/language/SubDec.h"
#include "engine/model/PictureSpace.h"
#include "engine/model/SubContext.h"
#include "engine/presentation/Canvas.h"
#include "engine/presentation/ResponsePath.h"
#include "engine/presentation/Walk.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include <QImage>

constexpr ColourValue white = rgb(255, 255, 255);
constexpr ColourValue black = rgb(0, 0, 0);
constexpr ColourValue red = rgb(255, 0, 0);
constexpr ColourValue green = rgb(0, 255, 0);
constexpr ColourValue blue = rgb(0, 0, 255);

inline QRgb qtColour(ColourValue c) {
    return qRgb(c & 255, (c >> 8) & 255, (c >> 16) & 255);
}

// The colour of canvas pixel (x, y) of an image whose canvas y points upward.
inline QRgb pixelAt(const QImage& image, int x, int y) {
    return image.pixel(x, image.height() - 1 - y);
}

// A picture with a root and an off-screen 400 × 300 canvas whose y points upward.
// Statements build the picture as a run of the engine does; present() draws it and pickAt()
// picks it as the canvas window does.
class PictureTest : public testing::Test {
protected:
    static constexpr int W = 400;
    static constexpr int H = 300;

    PictureTest() {
        traceOn = false;
        canvas.setYUp(true);
        space.root = space.newSubPic("root");
    }
    ~PictureTest() override { traceOn = false; }

    void run(std::initializer_list<std::string> statements) {
        SubContext target(space, answers);
        SubDec decoder(target);
        for (const std::string& statement : statements) {
            decoder.read(statement.c_str());
            ASSERT_TRUE(decoder.ok()) << statement;
        }
    }
    // A new picture of the statements alone.
    void rebuild(const std::vector<std::string>& statements) {
        space.reset("root");
        for (const std::string& statement : statements)
            run({statement});
    }
    void present() { presentationPhase(space, &canvas); }
    // Walks that states of a test refer to: one drawing on the canvas, one picking at pick.
    Walk drawing() { return Walk::presentation(space, &canvas); }
    Walk picking(VX pick) { return Walk::correlation(space, &canvas, Pick(pick), path, {}); }

    std::string pickAt(VX p) {
        correlationPhase(space, &canvas, Pick(p), path);
        return values();
    }
    // The path as the client reads it: the values, separated by " | ".
    std::string values() const { return joined(false); }
    // The same as "key:value".
    std::string elements() const { return joined(true); }

    const QImage& image() const { return canvas.image(); }
    QRgb at(int x, int y) const { return pixelAt(image(), x, y); }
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
    Canvas canvas{W, H};
    ValueSet<String> answers;
    ResponsePath path;

private:
    std::string joined(bool keys) const {
        std::string text;
        for (std::size_t n = 0; n < path.size(); ++n) {
            const PathElem& e = path[n];
            text += (text.empty() ? "" : " | ") +
                    (keys ? std::string(e.key) + ":" : std::string()) + e.value.c_str();
        }
        return text;
    }
};
