/*
 * Checks where ShowMessage sends a message: to the installed messenger if there is one, else to a
 * modal message box. ShowMessage returns once its box is closed, so a test that expects a box
 * first queues a callback, which the box's own event loop then runs to inspect the box and press a
 * button. The box tests need a running QApplication. The installed messenger is shared by the
 * whole process, so the test that sets one takes it out again.
 */
#include "korvi/Messenger.h"

#include <functional>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

// Answers the message box that the next ShowMessage opens; the box is checked first.
void answerNextBox(std::function<void(QMessageBox&)> answer) {
    // The timer fires when an event loop runs, so this must be called before ShowMessage, not
    // after. The box is looked up as the active modal widget because ShowMessage gives its caller
    // no pointer to it.
    QTimer::singleShot(0, [answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed assertion leaves just this lambda, so answer is not called with a null box.
        ASSERT_NE(box, nullptr) << "no message box opened";
        answer(*box);
    });
}

TEST(Messenger, WithAGuiApplicationTheDefaultShowsAMessageBox) {
    const struct {
        const char* name;
        MsgKind kind;
        QMessageBox::Icon icon;
    } cases[] = {{"information", MsgKind::Information, QMessageBox::Information},
                 {"warning", MsgKind::Warning, QMessageBox::Warning},
                 {"error", MsgKind::Error, QMessageBox::Critical}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture by reference holds because the callback runs while ShowMessage is still
        // waiting, within the same turn of the loop.
        answerNextBox([&c](QMessageBox& box) {
            EXPECT_EQ(box.icon(), c.icon);
            EXPECT_EQ(box.text(), "File 'x' is\nnot here");
            EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
            // The click closes the box. Without it ShowMessage would keep waiting and the test
            // would hang.
            box.button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(ShowMessage(c.kind, "File 'x' is\nnot here"), MsgAnswer::Ok);
    }
}

TEST(Messenger, AQuestionAnswersTheButtonPressed) {
    const struct {
        const char* name;
        QMessageBox::StandardButton pressed;
        MsgAnswer answer;
    } cases[] = {{"Yes", QMessageBox::Yes, MsgAnswer::Yes},
                 {"No", QMessageBox::No, MsgAnswer::No},
                 {"Cancel", QMessageBox::Cancel, MsgAnswer::Cancel}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answerNextBox([&c](QMessageBox& box) {
            EXPECT_EQ(box.icon(), QMessageBox::Question);
            EXPECT_EQ(box.standardButtons(),
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.button(c.pressed)->click();
        });
        EXPECT_EQ(ShowMessage(MsgKind::Question, "Save first?"), c.answer);
    }
}

TEST(Messenger, AnInstalledMessengerReplacesTheBoxesUntilItIsRemoved) {
    // No click is queued for the first message below, so if ShowMessage opened a box in spite of
    // this messenger, the test would not go on.
    struct Counting : Messenger {
        MsgAnswer Show(MsgKind, const String&) override {
            ++count;
            return MsgAnswer::No;
        }
        int count = 0;
    } counting;
    // SetMessenger returns the messenger it replaces, so null here also shows that none was left
    // installed by an earlier test.
    EXPECT_EQ(SetMessenger(&counting), nullptr);
    EXPECT_EQ(ShowMessage(MsgKind::Question, "?"), MsgAnswer::No);
    EXPECT_EQ(counting.count, 1);
    EXPECT_EQ(SetMessenger(nullptr), &counting);
    answerNextBox([](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
    EXPECT_EQ(ShowMessage(MsgKind::Error, "boxed again"), MsgAnswer::Ok);
    // The count stays at 1, so the second message did not reach the removed messenger.
    EXPECT_EQ(counting.count, 1);
}

TEST(Messenger, OnTheErrorStreamAQuestionIsCancelled) {
    StderrMessenger lines;
    // The messenger is called directly and not installed. One capture spans both calls, which
    // checks the order of the lines too.
    testing::internal::CaptureStderr();
    const MsgAnswer answer = lines.Show(MsgKind::Question, "Save first?");
    const MsgAnswer told = lines.Show(MsgKind::Error, "Broken.");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "question: Save first?\nerror: Broken.\n");
    EXPECT_EQ(answer, MsgAnswer::Cancel);
    EXPECT_EQ(told, MsgAnswer::Ok);
}

} // namespace
