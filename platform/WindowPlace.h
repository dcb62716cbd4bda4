#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of that size goes beside the helped window's frame, kept on the screen:
// to its right, its left, below or above it, the first of these that covers none of the
// helped window, or else the one that covers least.
QPoint besideWindow(const QRect& helped, QSize size, const QRect& screen);
