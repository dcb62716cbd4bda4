#include "engine/interaction/Engine.h"
#include "engine/presentation/Canvas.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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

bool alive(int column, int row) {
    return (column * 7 + row * 13) % 5 < 2;
}

VRect cell(int column, int row) {
    const int x = 10 + column * cellWidth, y = 10 + row * cellHeight;
    return VRect{x, y, x + cellWidth + 1, y + cellHeight + 1};
}

// The pixel floor: the same cells written into the image as plain 32-bit stores, no QPainter.
void floor_raw(benchmark::State& state) {
    QImage image(canvasWidth, canvasHeight, QImage::Format_RGB32);
    uchar* const bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    for (auto _ : state) {
        for (int row = 0; row < board; ++row)
            for (int column = 0; column < board; ++column) {
                const VRect r = cell(column, row);
                const QRgb colour = alive(column, row) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
                for (int y = canvasHeight - r.y2; y < canvasHeight - r.y1; ++y) {
                    QRgb* const line = reinterpret_cast<QRgb*>(bits + y * bytesPerLine);
                    for (int x = r.x1; x < r.x2; ++x)
                        line[x] = colour;
                }
            }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * board * board);
}
BENCHMARK(floor_raw);

// The same cells with QPainter, no engine at all.
void floor(benchmark::State& state) {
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
    Canvas canvas(canvasWidth, canvasHeight);
    canvas.setYUp(true);
    for (auto _ : state)
        canvasCells(canvas);
    state.SetItemsProcessed(state.iterations() * board * board);
}
BENCHMARK(canvasFillRect);

// A whole generation as the walk draws it: a new context, the background, the clip, the
// cells and two lines of text.
void canvasGeneration(benchmark::State& state) {
    Canvas canvas(canvasWidth, canvasHeight);
    canvas.setYUp(true);
    for (auto _ : state) {
        canvas.reset();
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

// An engine with a 622 × 505 off-screen canvas whose picture the statements built.
std::unique_ptr<Engine> pictureOf(const std::vector<std::string>& statements) {
    auto engine = std::make_unique<Engine>();
    engine->setCanvas(std::make_unique<Canvas>(canvasWidth, canvasHeight));
    engine->clear();
    for (const std::string& statement : statements)
        engine->queueRequest(statement.c_str());
    if (!engine->runRequests())
        std::abort();
    return engine;
}

// The whole picture each time, as when everything changed: a picture that did not change
// would draw nothing again.
void presentEachIteration(benchmark::State& state, Engine& engine) {
    engine.setPresenting(Engine::Presenting::whole);
    for (auto _ : state)
        engine.present(false);
}

// The board of the floor benchmark as an array statement, row 0 first.
std::string boardStatement() {
    std::string statement = "board array";
    for (int row = 0; row < board; ++row) {
        statement += " '";
        for (int column = 0; column < board; ++column)
            statement += alive(column, row) ? 'N' : 'W';
        statement += "'";
    }
    return statement + ";";
}

// A Life-like picture: the board's window holds exactly the floor's cells.
std::unique_ptr<Engine> lifePicture() {
    return pictureOf({
        "root window 0j0 622j505, colour 200 200 255, link board info buttons;",
        "board window 10j10 610j490;",
        boardStatement(),
        "info colour black, font 'DejaVu Sans' 16, text 10j505 'Generation 42';",
        "buttons colour black, font 'DejaVu Sans' 16, state Step, "
        "menu 300j505 'Run10' 'Run30' 'Step' 'Clear';",
    });
}

void present_life(benchmark::State& state) {
    const auto engine = lifePicture();
    presentEachIteration(state, *engine);
    state.SetItemsProcessed(state.iterations() * board * board);
}
BENCHMARK(present_life);

// A click on board cell (3, 5), after a presentation as on screen, and the client's reading
// of the path it makes (root, board, 3j5, end); not the end of the path, which runs the
// request queue.
void pick_life(benchmark::State& state) {
    const auto engine = lifePicture();
    engine->present(false);
    const VX cell{10 + 3 * cellWidth + cellWidth / 2, 10 + 5 * cellHeight + cellHeight / 2};
    String values[3];
    for (auto _ : state) {
        engine->pick(Pick(cell));
        for (String& value : values) {
            value = engine->nextResponse();
            benchmark::DoNotOptimize(value);
        }
    }
    if (!(values[2] == "3j5"))
        std::abort();
}
BENCHMARK(pick_life);

// Subpicture i of the mixed picture: fifteen primitives of every drawn kind.
std::string mixedSubpicture(int i) {
    const std::string name = "S" + std::to_string(i);
    const std::string at = std::to_string(5 + i % 5 * 20) + "j" + std::to_string(5 + i / 5 * 24);
    const char* styles[] = {"solid", "dot", "bold", "point", "cross"};
    return name + " pos " + at + ", colour " + std::to_string(i * 12) + " 80 160, style " +
           styles[i % 5] + ", render " + std::to_string(10 + i * 4) +
           ", box 3j2 1j2 4j1, circle 4 2j2 0j-3, figure 0j0 5j0 5j5 0j0 / 1j1 6j3 2j7, " +
           "prism 3j2 6, pyram 2j2 5 2, basket 2j3, text 0j8 'Item " + name + "', " +
           "array 'RGB' 'CYW';";
}

// A few hundred mixed primitives in twenty subpictures.
void present_mixed(benchmark::State& state) {
    std::vector<std::string> statements = {"root window 0j0 100j100, colour white;"};
    for (int i = 0; i < 20; ++i) {
        statements.push_back("root + link S" + std::to_string(i) + ";");
        statements.push_back(mixedSubpicture(i));
    }
    const auto engine = pictureOf(statements);
    presentEachIteration(state, *engine);
    state.SetItemsProcessed(state.iterations() * 20 * 15);
}
BENCHMARK(present_mixed);

// A side × side array of Life cells over 600 × 480 pixels of the default canvas. A statement
// holds at most 9999 marks, so the array is laid as tiles of whole rows, each in a window of
// its own.
std::vector<std::string> arrayPicture(int side) {
    const int rowsPerTile = std::min(side, 9999 / side);
    std::vector<std::string> statements = {"root window 0j0 622j505, colour 200 200 255;"};
    for (int first = 0, tile = 0; first < side; first += rowsPerTile, ++tile) {
        const int rows = std::min(rowsPerTile, side - first);
        const std::string name = "T" + std::to_string(tile);
        statements.push_back("root + link " + name + ";");
        statements.push_back(name + " window 11j" + std::to_string(12 + 480 * first / side) +
                             " 611j" + std::to_string(12 + 480 * (first + rows) / side) + ";");
        std::string array = name + " array";
        for (int row = first; row < first + rows; ++row) {
            array += " '";
            for (int column = 0; column < side; ++column)
                array += alive(column, row) ? 'N' : 'W';
            array += "'";
        }
        statements.push_back(array + ";");
    }
    return statements;
}

void array_present(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const auto engine = pictureOf(arrayPicture(side));
    presentEachIteration(state, *engine);
    state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(array_present)->Arg(300);

} // namespace
