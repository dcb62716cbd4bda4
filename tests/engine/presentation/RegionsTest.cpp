#include "engine/presentation/Regions.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

QRegion joinedOneByOne(const std::vector<QRect>& rectangles) {
    QRegion region;
    for (const QRect& r : rectangles)
        region |= r;
    return region;
}

// Rectangles that overlap, meet, nest, repeat rows of others and are empty, as damage gathers
// them: the region must be QRegion's own join of them, in its own form.
TEST(Regions, RegionOfRectanglesIsTheirJoin) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> corner(-5, 40), side(-1, 12), count(0, 40);
    for (int round = 0; round < 2000; ++round) {
        std::vector<QRect> rectangles(static_cast<std::size_t>(count(random)));
        for (QRect& r : rectangles)
            r = QRect(corner(random), corner(random), side(random), side(random));
        const QRegion expected = joinedOneByOne(rectangles);
        const QRegion made = regionOf(rectangles);
        ASSERT_EQ(made, expected) << "round " << round;
        ASSERT_EQ(made.rectCount(), expected.rectCount()) << "round " << round;
    }
}

} // namespace
