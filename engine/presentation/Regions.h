#pragma once

#include <span>

#include <QRect>
#include <QRegion>

// The region the rectangles cover, made at once. QRegion joins two regions by copying both,
// so joining dozens of rectangles one by one costs many times more.
QRegion regionOf(std::span<const QRect> rectangles);
