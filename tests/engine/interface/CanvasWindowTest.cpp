#include "engine/interface/PostedPick.h"
#include "korvi/KVIfc.h"
#include "korvi/Messenger.h"
#include "tests/support/CanvasWindowDriver.h"
#include "tests/support/LogCapture.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The paths the client was handed, one per Respond, values joined by " | ".
struct Responses {
    static inline KVIfc* korvi = nullptr;
    static inline std::vector<std::string> paths;

    static void record() {
        std::string path;
        for (String value = korvi->ResponseQ(); value.Length() > 0; value = korvi->ResponseQ())
            path += (path.empty() ? "" : " | ") + std::string(value.c_str());
        paths.push_back(path);
    }
};

// Message boxes would wait for a user.
class Silent : public Messenger {
public:
    MsgAnswer Show(MsgKind, const String&) override { return MsgAnswer::Cancel; }
};

// A client of the interface whose test body runs inside the open canvas window.
class CanvasWindow : public testing::Test {
protected:
    void SetUp() override {
        Responses::korvi = &korvi;
        Responses::paths.clear();
        previousMessenger = SetMessenger(&silent);
        korvi.SetResp(Responses::record);
        korvi.Clear();
        readPath();
    }
    void TearDown() override { SetMessenger(previousMessenger); }

    void readPath() {
        while (korvi.ResponseQ().Length() > 0) {
        }
    }
    // Runs the statements as the client's response pass does.
    void run(const std::vector<std::string>& statements) {
        for (const std::string& statement : statements)
            korvi.RequestQ(statement.c_str());
        readPath();
        ASSERT_TRUE(korvi.RunOK()) << statements.front();
    }
    // Opens the window, runs body in it and ends it.
    void inWindow(const std::function<void()>& body) {
        inCanvasWindow(
            window, [this] { korvi.DoCanvas(); }, body);
    }
    // The canvas area of the control, where canvas pixels are.
    QRect area() const { return canvas->contentsRect(); }
    // A root window that maps picture units onto canvas pixels, and a locator over it all.
    void pixelPicture() {
        run({"root window 0j0 " + std::to_string(area().width()) + "j" +
                 std::to_string(area().height()) + ", link L;",
             "L locate 0j0;"});
    }
    // The control position of canvas pixel (x, y) counted down from the area's top.
    QPoint at(int x, int y) const { return area().topLeft() + QPoint(x, y); }
    void press(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mousePress(canvas, b, {}, p);
    }
    void release(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseRelease(canvas, b, {}, p);
    }
    void moveHeld(QPoint p) {
        QMouseEvent move(QEvent::MouseMove, p, canvas->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
    }
    // A key press that types text, as a keyboard of any layout would.
    void type(const QString& text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(keyField, &press);
    }
    QPushButton* button(const char* name) const { return dialog->findChild<QPushButton*>(name); }

    KVIfc korvi;
    Silent silent;
    Messenger* previousMessenger = nullptr;
    CanvasWindowControls window;
    QDialog*& dialog = window.dialog;
    QWidget*& canvas = window.canvas;
    QLineEdit*& keyField = window.keyField;
};

TEST_F(CanvasWindow, StartsAsTheTemplateSays) {
    LogCapture log;
    korvi.SetMgr([] { return true; });
    inWindow([&] {
        EXPECT_EQ(dialog->windowTitle(), "Korvi Canvas - untitled");
        EXPECT_TRUE(button("manager")->isEnabled());
        EXPECT_TRUE(button("help")->isDefault());
        EXPECT_EQ(dialog->focusWidget(), keyField);
        EXPECT_FALSE(dialog->windowIcon().pixmap(32).isNull()) << "the icon draws";
        const QList<QPushButton*> order = {button("manager"), button("square"), button("help"),
                                           button("exit")};
        for (int i = 1; i < order.size(); ++i)
            EXPECT_LT(order[i - 1]->x(), order[i]->x()) << "buttons left to right";
        EXPECT_GT(canvas->y(), button("help")->geometry().bottom());
    });
    EXPECT_NE(
        log.str().find("Canvas dialog created and begins event loop\nCanvas dialog initiated\n"),
        std::string::npos);
}

// Every way the user closes the window asks the client's close query, whose no keeps the
// window open; Close ends it unasked.
TEST_F(CanvasWindow, TheClientsCloseQueryMayKeepTheWindowOpen) {
    static int asked;
    static bool answer;
    asked = 0;
    answer = false;
    korvi.SetCloseQuery([] {
        ++asked;
        return answer;
    });
    const struct {
        const char* name;
        std::function<void()> close;
    } closings[] = {
        {"Exit", [&] { QTest::mouseClick(button("exit"), Qt::LeftButton); }},
        {"Escape", [&] { QTest::keyClick(keyField, Qt::Key_Escape); }},
        {"the window's close button", [&] { dialog->close(); }},
    };
    inWindow([&] {
        for (const auto& [name, close] : closings) {
            SCOPED_TRACE(name);
            const int before = asked;
            close();
            EXPECT_EQ(asked, before + 1);
            EXPECT_TRUE(dialog->isVisible());
        }
        answer = true;
        closings[0].close();
        EXPECT_FALSE(dialog->isVisible()) << "a yes closes it";
    });
    answer = false;
    inWindow([&] {
        korvi.Close();
        EXPECT_FALSE(dialog->isVisible());
    });
    EXPECT_EQ(asked, 4) << "Close asks nobody";
}

TEST_F(CanvasWindow, TheManagerButtonIsEnabledOnlyWhenTheCallbackSaysSo) {
    inWindow([&] { EXPECT_FALSE(button("manager")->isEnabled()) << "no callback"; });
    korvi.SetMgr([] { return false; });
    inWindow([&] { EXPECT_FALSE(button("manager")->isEnabled()); });
}

// One pick at the press, one response at the release.
TEST_F(CanvasWindow, AClickPicksAtThePressAndRespondsOnceAtTheRelease) {
    inWindow([&] {
        pixelPicture();
        press(at(30, 40));
        EXPECT_TRUE(Responses::paths.empty());
        release(at(30, 40));
        const int h = area().height();
        EXPECT_EQ(
            Responses::paths,
            std::vector<std::string>{"root | L | 30.000j" + std::to_string(h - 40) + ".000 | end"});
    });
}

// Whatever the font and so the layout, a click lands on the pixel under the mouse.
TEST_F(CanvasWindow, AClickOnACanvasPixelPicksThatPixelWhateverTheFont) {
    const QFont before = QApplication::font();
    for (int size : {8, 17}) {
        QFont font = before;
        font.setPointSize(size);
        QApplication::setFont(font);
        Responses::paths.clear();
        inWindow([&] {
            pixelPicture();
            const int h = area().height();
            // The window's own edges are outside it.
            for (const QPoint pixel :
                 {QPoint(1, 1), QPoint(5, h - 1), QPoint(area().width() - 1, 7)}) {
                press(at(pixel.x(), pixel.y()));
                release(at(pixel.x(), pixel.y()));
                const std::string expected =
                    std::to_string(pixel.x()) + ".000j" + std::to_string(h - pixel.y()) + ".000";
                EXPECT_EQ(Responses::paths.back(), "root | L | " + expected + " | end")
                    << "font size " << size;
            }
        });
    }
    QApplication::setFont(before);
}

// A press on the frame left of the canvas picked at x = −1, which reads as the key whose code
// is y: here the key q, at canvas y = 113. The window's own edges are outside it.
TEST_F(CanvasWindow, APressOnTheFramePicksTheNearestCanvasPixel) {
    inWindow([&] {
        pixelPicture();
        run({"root + link K;", "K key 'q';"});
        const QRect a = area();
        const int q = 'q';
        ASSERT_GT(a.height(), q);
        const struct {
            const char* side;
            QPoint press;
            const std::string path;
        } cases[] = {
            {"left", {a.left() - 1, a.top() + a.height() - q}, "end"},
            {"right",
             {a.right() + 1, a.top() + 7},
             "root | L | " + std::to_string(a.width() - 1) + ".000j" +
                 std::to_string(a.height() - 7) + ".000 | end"},
            {"bottom", {a.left() + 3, a.bottom() + 1}, "root | L | 3.000j1.000 | end"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.side);
            ASSERT_FALSE(a.contains(c.press));
            ASSERT_TRUE(canvas->rect().contains(c.press));
            press(c.press);
            release(c.press);
            EXPECT_EQ(Responses::paths.back(), c.path);
        }
    });
}

// A load that failed kept the menu loaded before it, which the right click then opened.
TEST_F(CanvasWindow, ARightClickWithoutAPopupMenuDoesNothingAtAll) {
    const struct {
        const char* name;
        bool loadedBefore;
    } cases[] = {{"none ever loaded", false}, {"a load that failed after one", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Responses::paths.clear();
        inWindow([&] {
            pixelPicture();
            run({"menus menu 'Run10 fast';"});
            if (c.loadedBefore) {
                ASSERT_TRUE(korvi.LoadPopup("menus"));
            }
            ASSERT_FALSE(korvi.LoadPopup("nobody"));
            press(at(10, 10), Qt::RightButton);
            release(at(10, 10), Qt::RightButton);
            const QMenu* menu = dialog->findChild<QMenu*>();
            EXPECT_TRUE(menu == nullptr || !menu->isVisible()) << "a menu opened";
            EXPECT_TRUE(Responses::paths.empty());
            EXPECT_EQ(std::string(korvi.ResponseQ().c_str()), "")
                << "the path was not picked again";
        });
    }
}

// The item highlighted last counts as chosen when the menu closes.
TEST_F(CanvasWindow, APopupChoicePrefixesThePathOfItsRightClick) {
    inWindow([&] {
        pixelPicture();
        run({"menus menu 'Run10 fast' 'Step';"});
        ASSERT_TRUE(korvi.LoadPopup("menus"));
        press(at(10, 10), Qt::RightButton);
        QMenu* menu = dialog->findChild<QMenu*>();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::mouseMove(menu, menu->actionGeometry(menu->actions()[1]).center());
        QTest::mouseMove(menu, menu->actionGeometry(menu->actions()[0]).center());
        menu->hide();
        const int h = area().height();
        EXPECT_EQ(Responses::paths,
                  std::vector<std::string>{"menus | Run10 | root | L | 10.000j" +
                                           std::to_string(h - 10) + ".000 | end"});
        EXPECT_FALSE(korvi.LoadPopup("nobody"));
    });
}

TEST_F(CanvasWindow, KeysPickAtMinusOneAndTheirSignedCode) {
    inWindow([&] {
        run({"root link K;", "K key '\xE9q';"});
        for (const char latin1 : {'q', '\xE9'})
            type(QString::fromLatin1(&latin1, 1));
        EXPECT_EQ(keyField->text(), "") << "the field never keeps a character";
        keyField->setText("x");
        QTest::keyClick(keyField, Qt::Key_Backspace);
        EXPECT_EQ(Responses::paths,
                  (std::vector<std::string>{"root | K | q | end", "root | K | \xE9 | end", "end"}));
    });
}

TEST_F(CanvasWindow, PostedPicksRunInTheOrderPostedEachAfterItsDelay) {
    inWindow([&] {
        run({"root link P;", "P poster 7 seven, poster 8 eight;"});
        korvi.Post(VX{5, 7}, 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(Responses::paths, std::vector<std::string>{"root | P | seven | end"})
            << "at once, with the poster number";
        korvi.Post(VX{0, 8}, 0.05f);
        korvi.Post(VX{0, 7}, 0);
        ASSERT_TRUE(QTest::qWaitFor([] { return Responses::paths.size() == 3; }, 5000));
        EXPECT_EQ(Responses::paths[1], "root | P | eight | end");
        EXPECT_EQ(Responses::paths[2], "root | P | seven | end") << "behind the one before";
    });
}

// The wait does not block: the window still paints and ends, and the pick never comes.
TEST_F(CanvasWindow, AWaitingPostedPickLetsTheWindowEnd) {
    inWindow([&] {
        run({"root link P;", "P poster 7 seven;"});
        korvi.Post(VX{0, 7}, 30);
        QCoreApplication::processEvents();
        canvas->repaint();
        EXPECT_TRUE(Responses::paths.empty());
    });
    QTest::qWait(10);
    EXPECT_TRUE(Responses::paths.empty());
}

TEST(PostedPick, DelaysAreCutToWholeMilliseconds) {
    const struct {
        float seconds;
        int ms;
    } cases[] = {{0.0015f, 1},
                 {0.2f, 200},
                 {0.1f, 100},
                 {0.25f, 250},
                 {0, 0},
                 {-1, 0},
                 {1e12f, 2147483647},
                 {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(delayInMilliseconds(c.seconds), c.ms) << c.seconds;
}

TEST_F(CanvasWindow, TheCanvasKeepsItsProportionToTheWindow) {
    inWindow([&] {
        const QSize canvasBefore = canvas->size(), before = dialog->size();
        const QPoint placeBefore = canvas->pos();
        dialog->resize(before.width() * 2, before.height());
        EXPECT_EQ(canvas->width(), canvasBefore.width() * 2);
        EXPECT_EQ(canvas->height(), canvasBefore.height());
        EXPECT_EQ(canvas->pos(), placeBefore) << "in place";
        dialog->resize(before.width() * 2, before.height() * 3 / 2);
        const double expected =
            canvasBefore.height() * (before.height() * 3 / 2) / double(before.height());
        EXPECT_EQ(canvas->height(), static_cast<int>(std::trunc(expected + 0.5)));
    });
}

// However the window is shrunk, in one step or pixel by pixel as a dragged frame does, it
// stops where every control is still whole inside it.
TEST_F(CanvasWindow, ShrunkToItsMinimumEveryControlIsWhole) {
    const auto shrink = [this](bool pixelByPixel) {
        const QSize start = dialog->size();
        if (pixelByPixel)
            for (QSize s = start; s.width() > 300 || s.height() > 200;
                 s = s.shrunkBy({0, 0, 1, 1}).expandedTo({300, 200}))
                dialog->resize(s);
        dialog->resize(300, 200);
        EXPECT_GT(dialog->minimumWidth(), 300);
        EXPECT_EQ(dialog->size(), dialog->minimumSize());
        for (QWidget* control : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isVisible() || control->maximumWidth() == 0)
                continue;
            EXPECT_TRUE(dialog->rect().contains(control->geometry()))
                << control->objectName().toStdString() << (pixelByPixel ? " pixel by pixel" : "");
        }
        dialog->resize(start);
    };
    for (bool square : {false, true}) {
        SCOPED_TRACE(square ? "square canvas" : "first canvas");
        if (square)
            korvi.SquareCanvas();
        for (bool pixelByPixel : {false, true})
            inWindow([&] { shrink(pixelByPixel); });
    }
}

// The canvas opens square with no empty band beside it: the window keeps the template's
// margin right of the canvas.
TEST_F(CanvasWindow, ASquareCanvasOpensInAWindowFittedToIt) {
    int templateMargin = 0;
    inWindow([&] { templateMargin = dialog->width() - canvas->geometry().right(); });
    korvi.SquareCanvas();
    inWindow([&] {
        EXPECT_EQ(canvas->width(), canvas->height());
        EXPECT_EQ(dialog->width() - canvas->geometry().right(), templateMargin);
        pixelPicture();
        press(at(5, 5));
        release(at(5, 5));
        EXPECT_EQ(Responses::paths.back(),
                  "root | L | 5.000j" + std::to_string(area().height() - 5) + ".000 | end");
    });
}

TEST_F(CanvasWindow, MakeSquareTakesTheShorterSide) {
    inWindow([&] {
        canvas->resize(622, 505);
        QTest::mouseClick(button("square"), Qt::LeftButton);
        EXPECT_EQ(canvas->size(), QSize(505, 505));
        EXPECT_EQ(dialog->focusWidget(), keyField);
    });
}

// The game's keys must work after any button, a click on the canvas, and whenever the window
// is active again.
TEST_F(CanvasWindow, TheKeyFieldHasTheFocusAfterEachButtonAClickAndWhenTheWindowIsActiveAgain) {
    korvi.SetMgr([] { return true; });
    inWindow([&] {
        for (const char* name : {"help", "square", "manager"}) {
            QApplication::setActiveWindow(dialog);
            QTest::mouseClick(button(name), Qt::LeftButton);
            EXPECT_EQ(dialog->focusWidget(), keyField) << name;
        }
        button("help")->setFocus();
        press(at(5, 5));
        release(at(5, 5));
        EXPECT_EQ(dialog->focusWidget(), keyField) << "after a click on the canvas";
        QDialog other;
        other.show();
        button("help")->setFocus();
        QApplication::setActiveWindow(&other);
        other.close();
        QApplication::setActiveWindow(dialog);
        EXPECT_EQ(QApplication::focusWidget(), keyField) << "after another window was active";
    });
}

// The help file is named after the title when it can be read.
TEST_F(CanvasWindow, TheTitleNamesTheWindowAndItsHelpFile) {
    std::ofstream("window-title-test.hlp") << "help";
    const struct {
        const char* title;
        const char* helpFile;
    } cases[] = {{"window-title-test", "window-title-test.hlp"}, {"nameless", "Korvi.hlp"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        korvi.SetTitle(c.title);
        LogCapture log;
        inWindow([&] {
            EXPECT_EQ(dialog->windowTitle(), QString("Korvi Canvas - ") + c.title);
            QTest::mouseClick(button("help"), Qt::LeftButton);
        });
        EXPECT_NE(log.str().find(std::string("'") + c.helpFile + "'"), std::string::npos)
            << log.str();
    }
    std::remove("window-title-test.hlp");
}

// A client that never sets a title keeps the caption "untitled" and the engine's help.
TEST_F(CanvasWindow, WithoutATitleTheHelpIsTheEnginesOwn) {
    LogCapture log;
    inWindow([&] {
        EXPECT_EQ(dialog->windowTitle(), "Korvi Canvas - untitled");
        QTest::mouseClick(button("help"), Qt::LeftButton);
    });
    EXPECT_NE(log.str().find("'Korvi.hlp'"), std::string::npos) << log.str();
}

// The exclusive-or image of a drag must still be there to erase after the canvas was
// presented again (the window was resized and back), or the drag leaves a stale image behind.
TEST_F(CanvasWindow, TheDragImageSurvivesAPresentationDuringTheDrag) {
    const auto drag = [&](bool presentDuringTheDrag) {
        QImage shown;
        inWindow([&] {
            pixelPicture();
            run({"L drag pos, colour red, box 10;", "L pos 100j100;"});
            canvas->repaint();
            const int h = area().height();
            press(at(105, h - 105));
            moveHeld(at(130, h - 105));
            if (presentDuringTheDrag) {
                const QSize size = canvas->size();
                for (const QSize s : {size + QSize(20, 10), size}) {
                    canvas->resize(s);
                    canvas->repaint();
                }
            }
            moveHeld(at(150, h - 105));
            shown = canvas->grab().toImage();
            release(at(150, h - 105));
        });
        EXPECT_EQ(Responses::paths.back(),
                  "root | L | 0 1 | drag | 45.000j0.000 | L | 5.000j5.000 | end");
        return shown;
    };
    const QImage once = drag(false);
    EXPECT_EQ(drag(true), once);
}

} // namespace
