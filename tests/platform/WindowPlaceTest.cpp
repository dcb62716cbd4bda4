/*
 * Compares the top left corner that besideWindow picks for a 500 by 400 window with the expected
 * one, for helped windows at different places on one screen.
 */
#include "platform/WindowPlace.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlace, BesideTheHelpedWindowWhereTheScreenHasRoomElseCoveringLeast) {
    const QRect screen(0, 0, 1280, 1024);
    const QSize size(500, 400);
    // A gap of 8 stays between the windows: 100 + 600 + 8 gives 708 on the right, and 700 - 8 -
    // 500 gives 192 on the left. A top at 800 would put the bottom at 1200, so the window moves up
    // to 1024 - 400 = 624.
    const struct {
        const char* name;
        QRect helped;
        QPoint place;
    } cases[] = {
        {"to the right", {100, 100, 600, 500}, {708, 100}},
        {"to the left at the screen's right edge", {700, 100, 580, 500}, {192, 100}},
        {"below a window as wide as the screen", {0, 0, 1280, 500}, {0, 508}},
        {"above a wide window at the bottom", {0, 600, 1280, 424}, {0, 192}},
        {"to the right, moved up onto the screen", {100, 800, 600, 200}, {708, 624}},
        {"covering least of a window as large as the screen", {0, 0, 1280, 1024}, {780, 0}},
        {"covering least of a window too wide for room at its sides", {300, 0, 900, 1000}, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(besideWindow(c.helped, size, screen), c.place) << c.name;
}

} // namespace
