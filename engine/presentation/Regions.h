#pragma once

#include <span>

#include <QRect>
#include <QRegion>

// The region the rectangles cover, made at once. QRegion joins two regions by copying both,
// so joining dozens of rectangles one by one costs many times more.
QRegion regionOf(std::span<const QRect> rectangles);
// The region with the gaps between rectangles side by side in a band of rows filled where a
// gap holds at most pixels pixels: each rectangle costs drawing and copying as much as that.
QRegion withSmallGapsFilled(const QRegion& region, int64_t pixels);
