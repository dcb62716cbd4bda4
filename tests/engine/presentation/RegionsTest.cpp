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

// Gaps between rectangles side by side in one band are filled where they hold no more than the
// pixels given; the region only grows, and within the rows and columns it spans.
TEST(Regions, SmallGapsBetweenRectanglesSideBySideAreFilled) {
    const struct {
        const char* what;
        std::vector<QRect> rectangles;
        QRegion filled;
    } cases[] = {
        {"a gap of 100 pixels", {QRect(0, 0, 10, 10), QRect(20, 0, 5, 10)}, QRegion(0, 0, 25, 10)},
        {"a gap of 200 pixels",
         {QRect(0, 0, 10, 10), QRect(30, 0, 5, 10)},
         QRegion(0, 0, 10, 10) | QRegion(30, 0, 5, 10)},
        {"rows apart",
         {QRect(0, 0, 10, 10), QRect(0, 11, 10, 10)},
         QRegion(0, 0, 10, 10) | QRegion(0, 11, 10, 10)},
        {"a band shared in part",
         {QRect(0, 0, 10, 10), QRect(15, 5, 10, 30)},
         QRegion(0, 0, 10, 5) | QRegion(0, 5, 25, 5) | QRegion(15, 10, 10, 25)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withSmallGapsFilled(regionOf(c.rectangles), 150), c.filled) << c.what;

    std::mt19937 random(11);
    std::uniform_int_distribution<int> corner(0, 60), side(1, 15), count(1, 20);
    for (int round = 0; round < 500; ++round) {
        std::vector<QRect> rectangles(static_cast<std::size_t>(count(random)));
        for (QRect& r : rectangles)
            r = QRect(corner(random), corner(random), side(random), side(random));
        const QRegion region = regionOf(rectangles);
        const QRegion filled = withSmallGapsFilled(region, 40);
        ASSERT_TRUE((region - filled).isEmpty()) << "round " << round;
        ASSERT_TRUE((filled - region.boundingRect()).isEmpty()) << "round " << round;
        ASSERT_LE(filled.rectCount(), region.rectCount()) << "round " << round;
    }
}

} // namespace
