#include "engine/presentation/Canvas.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

// One Life generation: a 40 × 40 board of black and white cells on a 622 × 505 canvas,
// each cell one pixel larger than its step so that neighbours meet.
constexpr int canvasWidth = 622;
constexpr int canvasHeight = 505;
constexpr int board = 40;
constexpr int cellWidth = 600 / board;
constexpr int cellHeight = 480 / board;

void needGuiApplication() {
    static int argc = 1;
    static char name[] = "korvi_bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(argc, argv);
}

bool alive(int column, int row) {
    return (column * 7 + row * 13) % 5 < 2;
}

VRect cell(int column, int row) {
    const int x = 10 + column * cellWidth, y = 10 + row * cellHeight;
    return VRect{x, y, x + cellWidth + 1, y + cellHeight + 1};
}

// The floor: the same cells straight into the image with QPainter, no engine at all.
void floor(benchmark::State& state) {
    needGuiApplication();
    QImage image(canvasWidth, canvasHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    for (auto _ : state)
        for (int row = 0; row < board; ++row)
            for (int column = 0; column < board; ++column) {
                const VRect r = cell(column, row);
                painter.fillRect(QRect(r.x1, canvasHeight - r.y2, r.x2 - r.x1, r.y2 - r.y1),
                                 alive(column, row) ? Qt::black : Qt::white);
            }
    state.SetItemsProcessed(state.iterations() * board * board);
}
BENCHMARK(floor);

void canvasCells(Canvas& canvas) {
    for (int row = 0; row < board; ++row)
        for (int column = 0; column < board; ++column)
            canvas.fillRect(alive(column, row) ? rgb(0, 0, 0) : rgb(255, 255, 255),
                            cell(column, row));
}

// The same cells through Canvas.
void canvasFillRect(benchmark::State& state) {
    needGuiApplication();
    canvasYUp = true;
    Canvas canvas(canvasWidth, canvasHeight);
    for (auto _ : state)
        canvasCells(canvas);
    state.SetItemsProcessed(state.iterations() * board * board);
}
BENCHMARK(canvasFillRect);

// A whole generation as the walk draws it: a new context, the background, the clip, the
// cells and two lines of text.
void canvasGeneration(benchmark::State& state) {
    needGuiApplication();
    canvasYUp = true;
    Canvas canvas(canvasWidth, canvasHeight);
    for (auto _ : state) {
        canvas.reset(false);
        canvas.fillRect(rgb(200, 200, 255), VRect{});
        canvas.setClip(VRect{0, 0, canvasWidth, canvasHeight});
        canvasCells(canvas);
        canvas.setFont("DejaVu Sans", 16, false);
        canvas.setTextColours(rgb(0, 0, 0), colourNone);
        canvas.drawText(VX{10, 495}, "Generation 42");
        canvas.drawText(VX{300, 495}, "Run10 Run30 Step Clear");
    }
    state.SetItemsProcessed(state.iterations() * board * board);
}
BENCHMARK(canvasGeneration);

} // namespace
