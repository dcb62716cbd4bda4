#include "ClientTestSupport.h"
#include "client/AppAdmin.h"
#include "client/ClientLog.h"
#include "client/KVIfcEngine.h"
#include "client/LifeGame.h"
#include "client/life/GameFile.h"
#include "korvi/KVIfc.h"
#include "tests/client/life/TempFolder.h"
#include "tests/support/CanvasWindowDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>

namespace {

using Cells = std::set<std::pair<int, int>>;

// What the window shows of the game, read back from the engine.
struct Shown {
    Cells live;
    std::string info;
    std::string menuState;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    out << shown.info << ", menu " << shown.menuState << ", live:";
    for (const auto& [x, y] : shown.live)
        out << " " << x << "j" << y;
    return out;
}

// The live cells of an array's value text: colour texts of three numbers, the first of each
// row after the first marked by a "/" before it, black for live.
Cells liveInArray(const std::string& text) {
    Cells live;
    std::istringstream in(text);
    int x = 0, y = 0;
    for (std::string red; in >> red;) {
        if (red.front() == '/') {
            x = 0;
            ++y;
            red.erase(0, 1);
        }
        int green = 0, blue = 0;
        in >> green >> blue;
        if (red == "0" && green == 0 && blue == 0)
            live.insert({x, y});
        ++x;
    }
    return live;
}

// The game in its canvas window: each test's body runs inside the open window.
class LifeWindow : public testing::Test {
protected:
    void SetUp() override {
        AppAdmin::instance().Initiate(&engine);
        currentGame = Game{};
    }

    // Begins the game, as the program does, and runs body in its window.
    void play(const std::function<void()>& body) {
        inCanvasWindow(
            window,
            [this] {
                AppAdmin::instance().Begin(0);
                korvi.DoCanvas();
            },
            body);
    }

    // The answer of a query, its results joined by blanks.
    std::string query(const char* statement) {
        EXPECT_TRUE(korvi.Query(statement)) << statement;
        std::string answer;
        for (String text = korvi.ResultQ(); text.Length() > 0; text = korvi.ResultQ())
            answer += (answer.empty() ? "" : " ") + std::string(text.c_str());
        return answer;
    }
    Shown shown() {
        return {liveInArray(query("board array;")), query("info text;"), query("menu1 state;")};
    }

    // The canvas point of a point of the picture, through the root's window.
    QPointF toCanvas(double x, double y) {
        double x1, y1, x2, y2;
        std::sscanf(query("root window;").c_str(), "%lfj%lf %lfj%lf", &x1, &y1, &x2, &y2);
        const QRect area = canvas->contentsRect();
        scale = {area.width() / std::abs(x2 - x1), area.height() / std::abs(y2 - y1)};
        return {std::trunc(-scale.x() * std::min(x1, x2)) + std::trunc(x * scale.x()),
                std::trunc(-scale.y() * std::min(y1, y2)) + std::trunc(y * scale.y())};
    }
    QPointF posOf(const char* name) {
        double x, y;
        std::sscanf(query((std::string(name) + " pos;").c_str()).c_str(), "%lfj%lf", &x, &y);
        return toCanvas(x, y);
    }
    // The control position of a canvas point, whose y counts up from the area's bottom.
    QPoint atCanvas(QPointF p) const {
        const QRect area = canvas->contentsRect();
        return area.topLeft() + QPoint(int(p.x()), area.height() - int(p.y()));
    }
    // The middle of board cell (x, y): the board's window, centred where its position and
    // scale put it, cut into 40 × 40 cells.
    QPoint cellCentre(int x, int y) {
        const QPointF origin = posOf("board");
        double x1, y1, x2, y2;
        std::sscanf(query("board window;").c_str(), "%lfj%lf %lfj%lf", &x1, &y1, &x2, &y2);
        const double halfW = std::trunc(std::trunc(std::abs(x2 - x1)) * scale.x()) / 2;
        const double halfH = std::trunc(std::trunc(std::abs(y2 - y1)) * scale.y()) / 2;
        const QPointF left(origin.x() + std::trunc((x1 + x2) / 2 * scale.x()) - std::trunc(halfW),
                           origin.y() + std::trunc((y1 + y2) / 2 * scale.y()) - std::trunc(halfH));
        const double cell = 2 * std::trunc(halfW) / 40, row = 2 * std::trunc(halfH) / 40;
        return atCanvas(left + QPointF((x + 0.5) * cell, (y + 0.5) * row));
    }
    // The middle of the first letter of a menu line; a font's size is the height of its lines.
    QPoint itemCentre(const std::string& item) {
        const std::string lines = query("menu1 menu;");
        char face[64] = "";
        int lineHeight = 0;
        std::sscanf(query("menu1 font;").c_str(), "\"%63[^\"]\" %d", face, &lineHeight);
        const int index = occurrencesBefore(lines, "\"" + item + "\"");
        return atCanvas(posOf("menu1") + QPointF(4, -(index + 0.5) * lineHeight));
    }
    static int occurrencesBefore(const std::string& lines, const std::string& quoted) {
        const std::string before = lines.substr(0, lines.find(quoted));
        return int(std::count(before.begin(), before.end(), '"') / 2);
    }

    void click(QPoint at) {
        QTest::mousePress(canvas, Qt::LeftButton, {}, at);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
    }
    void clickCell(int x, int y) { click(cellCentre(x, y)); }
    void choose(const std::string& item) { click(itemCentre(item)); }
    // Cancels the Game Manager when it is the window in front; whether it was.
    static bool cancelGameManager() {
        auto* manager = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (manager == nullptr || manager->windowTitle() != "Game Manager")
            return false;
        manager->reject();
        return true;
    }
    void type(char key) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(key)));
        QApplication::sendEvent(keyField, &press);
    }
    QColor pixelOfCell(int x, int y) {
        return canvas->grab().toImage().pixelColor(cellCentre(x, y));
    }

    KVIfc korvi;
    KVIfcEngine engine{korvi};
    MessageRecorder messages;
    CanvasWindowControls window;
    QDialog*& dialog = window.dialog;
    QWidget*& canvas = window.canvas;
    QLineEdit*& keyField = window.keyField;
    // Canvas pixels per picture unit, as the root's window sets them.
    QPointF scale;
};

Cells cellsOf(const Board& board) {
    Cells live;
    for (int x = 0; x < board.size(); ++x)
        for (int y = 0; y < board.size(); ++y)
            if (board.Cell(x, y))
                live.insert({x, y});
    return live;
}

std::string infoAt(int move) {
    return "0.000j0.000k0.000 \"Game: \" \"move " + std::to_string(move) + "\"";
}

TEST_F(LifeWindow, StartsWithTheEmptyBoardAtMoveZero) {
    play([&] {
        EXPECT_EQ(dialog->windowTitle(), "Korvi Canvas - lifeapp");
        EXPECT_EQ(shown(), (Shown{{}, infoAt(0), "normal"}));
        EXPECT_EQ(pixelOfCell(20, 20), QColor(Qt::white));
        EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    });
}

// Without Make square: square cells, and the information line right beside the board.
TEST_F(LifeWindow, TheFirstWindowShowsSquareCellsAndTheInformationBesideTheBoard) {
    play([&] {
        const QPoint across = cellCentre(39, 0) - cellCentre(0, 0);
        const QPoint up = cellCentre(0, 0) - cellCentre(0, 39);
        EXPECT_LE(std::abs(across.x() - up.y()), 1) << across.x() << " against " << up.y();
        const double gap = posOf("board").y() - posOf("info").y();
        EXPECT_GT(gap, 0) << "under the board";
        EXPECT_LT(gap, QFontMetrics(QFont("DejaVu Sans", 16)).height()) << "within a line";
    });
}

TEST_F(LifeWindow, AClickOnACellTogglesExactlyThatCell) {
    play([&] {
        for (const auto& [x, y] : Cells{{0, 0}, {39, 0}, {0, 39}, {39, 39}, {17, 23}}) {
            SCOPED_TRACE(std::to_string(x) + "j" + std::to_string(y));
            clickCell(x, y);
            EXPECT_EQ(shown().live, (Cells{{x, y}}));
            EXPECT_EQ(pixelOfCell(x, y), QColor(Qt::black));
            for (const auto& [dx, dy] : Cells{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                const int nx = std::clamp(x + dx, 0, 39), ny = std::clamp(y + dy, 0, 39);
                if (nx != x || ny != y) {
                    EXPECT_EQ(pixelOfCell(nx, ny), QColor(Qt::white))
                        << "neighbour " << nx << "j" << ny;
                }
            }
            clickCell(x, y);
            EXPECT_EQ(shown().live, Cells{});
            EXPECT_EQ(pixelOfCell(x, y), QColor(Qt::white));
        }
    });
}

// Collects the areas of a widget that get painted while it is installed.
class PaintedAreas : public QObject {
public:
    explicit PaintedAreas(QWidget& widget) : widget(widget) { widget.installEventFilter(this); }
    ~PaintedAreas() override { widget.removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            areas |= static_cast<QPaintEvent*>(event)->region();
        return false;
    }

    QWidget& widget;
    QRegion areas;
};

// A step repaints part of the canvas control only, and every pixel that changed on the screen
// lies in it: a repaint placed a pixel off leaves an edge of the old picture showing.
TEST_F(LifeWindow, AStepRepaintsEveryPixelItChangedAndNotTheWholeCanvas) {
    play([&] {
        for (const auto& [x, y] : Cells{{10, 10}, {11, 10}, {12, 10}})
            clickCell(x, y);
        QCoreApplication::processEvents();
        const QImage before = canvas->grab().toImage();
        QRegion painted;
        {
            PaintedAreas areas(*canvas);
            type('s');
            ASSERT_TRUE(QTest::qWaitFor([&] { return !areas.areas.isEmpty(); }, 5000));
            QCoreApplication::processEvents();
            painted = areas.areas;
        }
        const QImage after = canvas->grab().toImage();
        ASSERT_EQ(shown().live, (Cells{{11, 9}, {11, 10}, {11, 11}}));
        EXPECT_FALSE(QRegion(canvas->contentsRect()).subtracted(painted).isEmpty())
            << "the whole canvas was painted";
        int changed = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y)) {
                    ++changed;
                    ASSERT_TRUE(painted.contains(QPoint(x, y)))
                        << "pixel " << x << "," << y << " changed but was not painted";
                }
        EXPECT_GT(changed, 0);
    });
}

const Cells glider = {{11, 10}, {12, 11}, {10, 12}, {11, 12}, {12, 12}};

// Every command through its menu item and through its key, from the same start: the glider
// drawn and two Steps taken, so that it is the current game.
TEST_F(LifeWindow, EachKeyDoesWhatItsMenuItemDoes) {
    const struct {
        char key;
        const char* item;
        // The generation shown once the command is done, and what it does to the board.
        int generation;
        std::function<void(Board&)> effect;
        const char* menuState;
        // The command opens the Game Manager, which the test cancels.
        bool opensManager;
    } commands[] = {
        {'s', "Step", 3, [](Board& b) { b.Advance(); }, "normal", false},
        {'r', "Reset", 0,
         [](Board& b) {
             b.Wipe();
             for (auto [x, y] : glider)
                 b.Toggle(x, y);
         },
         "normal", false},
        {'c', "Clear", 0, [](Board& b) { b.Wipe(); }, "normal", false},
        {'1', "Run10", 12,
         [](Board& b) {
             for (int g = 0; g < 10; ++g)
                 b.Advance();
         },
         "normal", false},
        {'3', "Run30", 32,
         [](Board& b) {
             for (int g = 0; g < 30; ++g)
                 b.Advance();
         },
         "normal", false},
        {'h', "Shift", 2, [](Board&) {}, "Shift", false},
        {'g', "Games", 2, [](Board&) {}, "normal", true},
    };
    play([&] {
        for (const auto& command : commands) {
            Board expected(40);
            for (const auto& [x, y] : glider)
                expected.Toggle(x, y);
            expected.Advance();
            expected.Advance();
            command.effect(expected);
            for (const bool byKey : {true, false}) {
                SCOPED_TRACE(std::string(command.item) + (byKey ? " by key" : " by menu"));
                choose("Clear");
                for (const auto& [x, y] : glider)
                    clickCell(x, y);
                choose("Step");
                choose("Step");
                bool managerShown = false;
                if (command.opensManager)
                    QTimer::singleShot(0, [&] { managerShown = cancelGameManager(); });
                if (byKey)
                    type(command.key);
                else
                    choose(command.item);
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] { return lifeBoard.generation() == command.generation; }, 60000))
                    << "at generation " << lifeBoard.generation();
                EXPECT_EQ(shown(), (Shown{cellsOf(expected), infoAt(command.generation),
                                          command.menuState}));
                EXPECT_EQ(managerShown, command.opensManager);
            }
        }
    });
}

// The first generation waits for its posted pick; each posts the next.
TEST_F(LifeWindow, ARunOfPostedPicksComputesItsGenerationsAndAStillLifeEndsIt) {
    play([&] {
        for (const auto& [x, y] : glider)
            clickCell(x, y);
        choose("Run10");
        QCoreApplication::processEvents();
        EXPECT_EQ(lifeBoard.generation(), 0) << "not before the first delay";
        ASSERT_TRUE(QTest::qWaitFor([] { return lifeBoard.generation() == 10; }, 60000));
        QTest::qWait(400);
        EXPECT_EQ(lifeBoard.generation(), 10) << "ten and no more";

        choose("Clear");
        for (const auto& [x, y] : Cells{{5, 5}, {6, 5}, {5, 6}, {6, 6}})
            clickCell(x, y);
        choose("Run30");
        ASSERT_TRUE(QTest::qWaitFor([] { return lifeBoard.generation() == 1; }, 60000));
        QTest::qWait(400);
        EXPECT_EQ(lifeBoard.generation(), 1) << "the block stayed: the run ended";
        EXPECT_EQ(query("info state;"), "unchanged");
    });
}

// The Game Manager holds a run while it shows: Cancel lets the run go on where it stopped,
// OK, which loads a game, ends it. The menu's band shows the run while it goes.
TEST_F(LifeWindow, ATimedRunGoesOnAfterTheGameManagerIsCancelledAndEndsAfterOk) {
    const Cells blinker = {{10, 10}, {11, 10}, {12, 10}};
    const struct {
        bool ok;
        int generations;
    } cases[] = {{false, 30}, {true, 0}};
    play([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.ok ? "OK" : "Cancel");
            choose("Clear");
            for (const auto& [x, y] : blinker)
                clickCell(x, y);
            type('3');
            ASSERT_TRUE(QTest::qWaitFor([] { return lifeBoard.generation() >= 2; }, 60000));
            EXPECT_EQ(query("menu1 state;"), "Run30");
            int held = -1;
            QTimer::singleShot(0, [&] {
                const int before = lifeBoard.generation();
                QTest::qWait(300);
                held = lifeBoard.generation() - before;
                auto* manager = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(manager, nullptr);
                c.ok ? manager->accept() : manager->reject();
            });
            type('g');
            EXPECT_EQ(held, 0) << "no generation behind the Game Manager";
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return lifeBoard.generation() == c.generations; }, 60000));
            QTest::qWait(400);
            EXPECT_EQ(lifeBoard.generation(), c.generations) << "and no more";
            EXPECT_EQ(query("menu1 state;"), "normal");
        }
    });
}

// The recorder's answer is no Yes or No: the player stays in the game.
TEST_F(LifeWindow, ClosingTheWindowWithChangedGamesAsksFirst) {
    play([&] {
        gameSetModified = true;
        QTest::keyClick(keyField, Qt::Key_Escape);
        EXPECT_EQ(messages.shown, std::vector<std::string>{"other: Save the changed games?"});
        EXPECT_TRUE(dialog->isVisible());
        gameSetModified = false;
        QTest::keyClick(keyField, Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible()) << "nothing to save: it closes at once";
    });
}

TEST_F(LifeWindow, ShiftThenAClickMovesThePatternsMiddleThere) {
    play([&] {
        for (const auto& [x, y] : Cells{{10, 10}, {11, 12}, {12, 14}})
            clickCell(x, y);
        choose("Shift");
        EXPECT_EQ(query("menu1 state;"), "Shift");
        clickCell(20, 20);
        EXPECT_EQ(shown(), (Shown{{{19, 18}, {20, 20}, {21, 22}}, infoAt(0), "normal"}));
        EXPECT_EQ(pixelOfCell(21, 22), QColor(Qt::black));
    });
}

// KorviClient FILE: the file opens as Open... in the Game Manager opens it, once the game's
// window is up, and the board shows what it gave.
TEST_F(LifeWindow, AFileToBeginWithOpensAsTheGameManagerOpensIt) {
    const TempFolder folder;
    const std::string games = folder.write(
        "games.txt", "Game 6:glider 1j0 2j1 0j2 1j2 2j2\nGame 5:block 5j5 6j5 5j6 6j6\n");
    const std::string rle = folder.write("glider.rle", "#N Glider\nx = 3, y = 3\nbo$2bo$3o!");
    const std::string wide = folder.write("wide.lif", "#Life 1.06\n0 0\n40 0\n");
    const std::string notes = folder.write("notes.txt", "hello");
    const std::string missing = folder.path("missing.rle");
    const std::string partQuestion =
        "other: Only 1 of 2 cells of 'wide' fit on the 40 × 40 board. Import the part that fits?";
    const struct {
        const char* what;
        std::string path;
        std::deque<MsgAnswer> answers;
        Cells live;
        const char* name;
        std::vector<std::string> messages;
        std::string setsFile;
    } cases[] = {
        {"a game file: its first game",
         games,
         {},
         {{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}},
         "glider",
         {},
         games},
        {"a pattern, imported",
         rle,
         {},
         {{19, 20}, {20, 19}, {18, 18}, {19, 18}, {20, 18}},
         "Glider",
         {},
         ""},
        {"a pattern of which part fits, Yes",
         wide,
         {MsgAnswer::Yes},
         {{0, 19}},
         "wide",
         {partQuestion},
         ""},
        {"a pattern of which part fits, No", wide, {MsgAnswer::No}, {}, "", {partQuestion}, ""},
        {"a pattern that cannot be read",
         missing,
         {},
         {},
         "",
         {"error: The pattern file '" + missing + "' was not imported.\n'" + missing +
          "' could not be opened: No such file or directory."},
         ""},
        {"no game file", notes, {}, {}, "", {"error: " + std::string(invalidGameFile)}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gameSet = GameSet();
        gameFilePath = String();
        currentGame = Game{};
        messages.shown.clear();
        messages.answers = c.answers;
        BeginWithFile(c.path.c_str());
        play([&] {
            EXPECT_EQ(
                shown(),
                (Shown{c.live, "0.000j0.000k0.000 \"Game: " + std::string(c.name) + "\" \"move 0\"",
                       "normal"}));
        });
        EXPECT_EQ(messages.shown, c.messages);
        EXPECT_EQ(gameFilePath.c_str(), c.setsFile) << "Save writes back to a game file read whole";
        EXPECT_EQ(gameSet.Find(c.name) != nullptr, *c.name != '\0');
    }
}

} // namespace
