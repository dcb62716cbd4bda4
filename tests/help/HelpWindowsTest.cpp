/*
 * Drives the help windows as a reader would: tests open them through HelpMgr::Help or Open, send
 * mouse and key events, and read back captions, list lines and text formats. Windows are found by
 * the start of their caption among the visible top-level ones. Topic numbers count from 0 but
 * captions from 1, so topic 3 shows as "Help Topic 4". The manager and its current topic outlive a
 * test: SetUp resets them, and TearDown unloads the file, which takes the windows with it. After a
 * click or key that closes or changes a window, settle() lets the queued work finish.
 */
#include "TomeoFixture.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

// Test failures print texts of the windows as they read.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Seven topics: references with capitals inside them, capitalised words inside sentences (of
// one letter, which is no word, and of two), a
// text that begins with the word searched for, and CR LF lines before two references.
const char* const lifeHelp = "#intro Introduction\n"
                             "Welcome. Read Game of Life first.\n"
                             "#game Game of Life\n"
                             "The Board shows Cells; read Rules and A note by Jo here.\n"
                             "#living Living cells\n"
                             "Cells live on a board.\n"
                             "#rules Rules\n"
                             "Each cell counts its neighbours.\n"
                             "#grid Grid\n"
                             "The grid: Cellular automata.\n"
                             "#five Fifth topic\n"
                             "An excellent start.\n"
                             "#ends Line ends\n"
                             "First line.\n"
                             "\n"
                             "Second line\n"
                             "names Introduction, Rules and a Word.\n";

// The help file gets CR LF line ends, so each LF becomes two characters: a, LF, b turns into a,
// CR, LF, b. The windows show the text with a single line end again.
std::string withCrLf(const std::string& text) {
    std::string result;
    for (char c : text)
        result += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return result;
}

// Hidden windows are passed over, so a closed one not yet deleted does not count. Nothing found
// gives null, as does a match that is no QDialog.
QDialog* windowCalled(const QString& captionStart) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle().startsWith(captionStart))
            return qobject_cast<QDialog*>(window);
    return nullptr;
}

QDialog* topicWindow() {
    return windowCalled("Help Topic");
}

QDialog* indexWindow() {
    return windowCalled("Help Index");
}

// Compares the whole text with its & marks, which tells "&Find" from "&Find all"; null if no
// button reads so.
QPushButton* button(const QWidget* window, const QString& text) {
    for (QPushButton* found : window->findChildren<QPushButton*>())
        if (found->text() == text)
            return found;
    return nullptr;
}

// The closed windows go once control is back in the event loop.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void click(const QWidget* window, const QString& text) {
    QPushButton* target = button(window, text);
    // A failed ASSERT leaves only this function, so the calling test goes on after a missing
    // button.
    ASSERT_NE(target, nullptr) << text.toStdString();
    QTest::mouseClick(target, Qt::LeftButton);
    settle();
}

// What a reader's double click sends: QTest's double click alone lacks the second press
// and its release.
void doubleClick(QWidget* widget, QPoint place) {
    // The place is in the widget's own coordinates; for text and list views callers pass the
    // viewport, which is the widget that gets their mouse events.
    QTest::mouseClick(widget, Qt::LeftButton, {}, place);
    QTest::mousePress(widget, Qt::LeftButton, {}, place);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, place);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, place);
    settle();
}

// One character per character of the document: 'x' where the format has the property.
std::string formatMask(const QTextDocument& document, bool (QTextCharFormat::*has)() const) {
    // characterCount() includes the paragraph separator that ends the document, which
    // toPlainText() leaves out; with one less the mask is as long as the text and can be compared
    // with that of wordMask().
    std::string mask(document.characterCount() - 1, '.');
    // Fragment positions count from the start of the document, so they index the mask directly;
    // line ends between blocks lie in no fragment and stay dots.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto part = block.begin(); !part.atEnd(); ++part)
            if ((part.fragment().charFormat().*has)())
                std::fill_n(mask.begin() + part.fragment().position(), part.fragment().length(),
                            'x');
    return mask;
}

// The mask of the first occurrence of each word in the text.
std::string wordMask(const QString& text, std::initializer_list<const char*> words) {
    std::string mask(text.size(), '.');
    for (const char* word : words) {
        const int at = text.indexOf(word);
        EXPECT_GE(at, 0) << word;
        // For a missing word at is -1; the failure is already recorded, and max() keeps the fill
        // from starting before the mask.
        std::fill_n(mask.begin() + std::max(at, 0), std::strlen(word), 'x');
    }
    return mask;
}

// The middle of the first occurrence of word in the view, in its viewport's coordinates.
QPoint placeOf(const QTextEdit& view, const QString& word) {
    QTextCursor cursor(view.document());
    // A position in the plain text is also one in the document, each line end being one character
    // in both. For Rules, five letters long, the cursor goes two past its start.
    cursor.setPosition(view.toPlainText().indexOf(word) + int(word.size()) / 2);
    return view.cursorRect(cursor).center();
}

class HelpWindowsTest : public TomeoFixture {
protected:
    void SetUp() override {
        TomeoFixture::SetUp();
        // The current topic is static and survives a test, one of which leaves it at 4; without
        // the reset Help("") would open that topic instead of the first.
        HelpMgr::currentTopic = 0;
        HelpMgr::SetFile(write("life.hlp", scrambled(withCrLf(lifeHelp))).c_str());
    }

    void TearDown() override {
        // Unloading the file closes its windows, so the checks below find only windows that failed
        // to go with it. One left open could be taken by the next test for its own.
        HelpMgr::SetFile("");
        settle();
        EXPECT_EQ(topicWindow(), nullptr) << "a topic window was left open";
        EXPECT_EQ(indexWindow(), nullptr) << "an index window was left open";
        TomeoFixture::TearDown();
    }

    // The topic window shown on topic i (counted from 0).
    QDialog* showTopic(int i) {
        // Open answers true even for a topic it cannot show, so this proves only that the file was
        // loaded; the caption tells which topic is on view.
        EXPECT_TRUE(help.Open(i));
        return topicWindow();
    }

    // Needs an open topic window. The view is looked up anew at each call, because closing and
    // reopening the window replaces it.
    QTextEdit* view() const { return topicWindow()->findChild<QTextEdit*>(); }

    QListWidget* list() const { return indexWindow()->findChild<QListWidget*>(); }

    QStringList lines() const {
        QStringList heads;
        for (int k = 0; k < list()->count(); ++k)
            heads << list()->item(k)->text();
        return heads;
    }

    void doubleClickOn(const QString& word) {
        doubleClick(view()->viewport(), placeOf(*view(), word));
    }

    HelpMgr& help = HelpMgr::mainHelp;
    RecordingMessenger messages;
};

TEST_F(HelpWindowsTest, HelpWithTheEmptyTextShowsTheFirstTopicThenTheTopicSeenLast) {
    HelpMgr::Help("");
    QDialog* topic = topicWindow();
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->windowTitle(), "Help Topic 1: intro");
    EXPECT_EQ(topic->findChild<QLabel*>()->text(), "Introduction");
    EXPECT_EQ(view()->toPlainText(), "Welcome. Read Game of Life first.\n");
    EXPECT_EQ(topic->pos(), QPoint(300, 200));
    // The topic last seen is kept when the window closes: Next moves from 0 to 1, and the
    // following Help("") opens 1, shown as topic 2.
    click(topic, "&Next");
    click(topic, "&Close");
    EXPECT_EQ(topicWindow(), nullptr);
    HelpMgr::Help("");
    ASSERT_NE(topicWindow(), nullptr);
    EXPECT_EQ(topicWindow()->windowTitle(), "Help Topic 2: game");
}

TEST_F(HelpWindowsTest, AMarkShowsItsTopicAndAnUnknownMarkTheFirst) {
    HelpMgr::Help("rules");
    EXPECT_EQ(topicWindow()->windowTitle(), "Help Topic 4: rules");
    // Marks are compared with their case, so Rules is unknown and the open window changes from
    // topic 4 to the first.
    HelpMgr::Help("Rules");
    EXPECT_EQ(topicWindow()->windowTitle(), "Help Topic 1: intro");
    EXPECT_NE(logged().find("Topic 'Rules' was not found in help\n"), std::string::npos);
}

TEST_F(HelpWindowsTest, ViewingTheLineOfTopicFiveWithOnlyTheIndexOpenShowsTopicFive) {
    const struct {
        const char* name;
        std::function<void(QListWidget*, QListWidgetItem*)> choose;
    } choices[] = {
        {"View", [](QListWidget* list, QListWidgetItem*) { click(list->window(), "&View"); }},
        {"a double click",
         [](QListWidget* list, QListWidgetItem* line) {
             doubleClick(list->viewport(), list->visualItemRect(line).center());
         }},
    };
    for (const auto& [name, choose] : choices) {
        SCOPED_TRACE(name);
        HelpMgr::Help("Index");
        ASSERT_NE(indexWindow(), nullptr);
        ASSERT_EQ(topicWindow(), nullptr);
        QListWidgetItem* line = list()->findItems("Fifth topic", Qt::MatchExactly).value(0);
        ASSERT_NE(line, nullptr);
        list()->setCurrentItem(line);
        choose(list(), line);
        ASSERT_NE(topicWindow(), nullptr);
        EXPECT_EQ(topicWindow()->windowTitle(), "Help Topic 6: five");
        EXPECT_EQ(list()->currentItem()->text(), "Fifth topic");
        // Both windows are closed so that the second way also starts with only the index open.
        help.CloseDlg(false);
        help.CloseDlg(true);
    }
}

TEST_F(HelpWindowsTest, TheIndexButtonIsDisabledWhileTheIndexIsOpen) {
    HelpMgr::Help("");
    QPushButton* index = button(topicWindow(), "Index...");
    ASSERT_NE(index, nullptr);
    EXPECT_TRUE(index->isEnabled());
    HelpMgr::Help("Index");
    EXPECT_FALSE(index->isEnabled());
    click(indexWindow(), "&Close");
    EXPECT_EQ(indexWindow(), nullptr);
    EXPECT_TRUE(index->isEnabled());
    click(topicWindow(), "Index...");
    EXPECT_NE(indexWindow(), nullptr);
    EXPECT_FALSE(index->isEnabled());
    HelpMgr::Help("");
    EXPECT_FALSE(index->isEnabled()) << "the index is still open";
}

TEST_F(HelpWindowsTest, NextAndPreviousAreEnabledWhereThereIsATopicToGoTo) {
    QDialog* topic = showTopic(6);
    EXPECT_FALSE(button(topic, "&Next")->isEnabled());
    EXPECT_TRUE(button(topic, "&Previous")->isEnabled());
    click(topic, "&First");
    EXPECT_EQ(topic->windowTitle(), "Help Topic 1: intro");
    EXPECT_TRUE(button(topic, "&Next")->isEnabled());
    EXPECT_FALSE(button(topic, "&Previous")->isEnabled());
}

TEST_F(HelpWindowsTest, PreviousAfterFollowingAReferenceReturnsOnceThenStepsBack) {
    QDialog* topic = showTopic(6);
    doubleClickOn("Rules");
    EXPECT_EQ(topic->windowTitle(), "Help Topic 4: rules");
    // Following the reference went from topic 6 to 3. The first Previous goes back to 6 rather
    // than to 2 and uses that return up, so the second one steps to 5.
    click(topic, "&Previous");
    EXPECT_EQ(topic->windowTitle(), "Help Topic 7: ends");
    click(topic, "&Previous");
    EXPECT_EQ(topic->windowTitle(), "Help Topic 6: five");
}

TEST_F(HelpWindowsTest, ASingleClickOnAReferenceFollowsNothingButThePointerShowsIt) {
    QDialog* topic = showTopic(6);
    QWidget* page = view()->viewport();
    const QPoint reference = placeOf(*view(), "Rules");
    QTest::mouseClick(page, Qt::LeftButton, {}, reference);
    settle();
    EXPECT_EQ(topic->windowTitle(), "Help Topic 7: ends");
    const struct {
        const char* name;
        QPoint place;
        Qt::CursorShape shape;
    } cases[] = {{"on the reference", reference, Qt::PointingHandCursor},
                 {"on plain text", placeOf(*view(), "Second"), Qt::IBeamCursor}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built by hand with no button pressed, as for a pointer merely passing over; sendEvent
        // delivers it before returning, so the cursor shape can be read at once.
        QMouseEvent move(QEvent::MouseMove, c.place, page->mapToGlobal(c.place), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(page, &move);
        EXPECT_EQ(page->cursor().shape(), c.shape);
    }
}

// A reference selected with the mouse was followed while the button was still down, so that
// the mouse went on selecting in the topic it led to.
TEST_F(HelpWindowsTest, AReferenceIsFollowedOnlyOnceTheMouseButtonIsUp) {
    QDialog* topic = showTopic(6);
    QWidget* page = view()->viewport();
    const QPoint reference = placeOf(*view(), "Rules");
    // Press and selection stand for a drag across the word that has not ended. settle() then gives
    // a follow queued too early its chance to run, which the check on the caption would show.
    QTest::mousePress(page, Qt::LeftButton, {}, reference);
    QTextCursor selection(view()->document());
    selection.setPosition(int(view()->toPlainText().indexOf("Rules")));
    selection.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    view()->setTextCursor(selection);
    settle();
    EXPECT_EQ(topic->windowTitle(), "Help Topic 7: ends") << "while the button is down";
    QTest::mouseRelease(page, Qt::LeftButton, {}, reference);
    settle();
    EXPECT_EQ(topic->windowTitle(), "Help Topic 4: rules");
}

// The text of the reference the keyboard is on, as the view marks it; empty for none.
QString markedReference(const QTextEdit& view) {
    const QList<QTextEdit::ExtraSelection> marks = view.extraSelections();
    return marks.isEmpty() ? QString() : marks.first().cursor.selectedText();
}

// Tab and Backtab go from reference to reference, arrows move the caret into one, and Enter
// follows the reference the keyboard is on.
TEST_F(HelpWindowsTest, ReferencesAreReachedAndFollowedByKeyboard) {
    // The topic's references are Introduction and then Rules. In the steps below Left takes the
    // caret out of Introduction, so nothing is marked, and Right brings it back in.
    QDialog* topic = showTopic(6);
    QTextEdit* text = view();
    text->setFocus();
    const struct {
        Qt::Key key;
        const char* marked;
    } steps[] = {{Qt::Key_Tab, "Introduction"},     {Qt::Key_Tab, "Rules"},
                 {Qt::Key_Backtab, "Introduction"}, {Qt::Key_Left, ""},
                 {Qt::Key_Right, "Introduction"},   {Qt::Key_Tab, "Rules"}};
    for (const auto& step : steps) {
        QTest::keyClick(text, step.key);
        EXPECT_EQ(markedReference(*text), step.marked) << "after key " << step.key;
    }
    EXPECT_EQ(topic->windowTitle(), "Help Topic 7: ends") << "nothing followed by moving";
    QTest::keyClick(text, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), text) << "Tab after the last reference leaves";
    // The keyboard's place in the text outlasts the loss of focus: Rules was marked last, and
    // Enter follows it to topic 4.
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Return);
    settle();
    EXPECT_EQ(topic->windowTitle(), "Help Topic 4: rules");
    EXPECT_EQ(markedReference(*view()), "") << "the new topic starts with no reference marked";
    click(topic, "&Previous");
    EXPECT_EQ(topic->windowTitle(), "Help Topic 7: ends");
}

TEST_F(HelpWindowsTest, CapitalisedWordsInsideSentencesAreItalicButNotInsideReferences) {
    const struct {
        int topic;
        // In the second topic The starts a sentence, A has one letter and Rules is a reference, so
        // Board, Cells and Jo are left. In the first, Read starts a sentence and Game of Life is a
        // reference despite its capitals.
        std::initializer_list<const char*> italic;
        std::initializer_list<const char*> underlined;
    } cases[] = {
        {0, {}, {"Game of Life"}},
        {1, {"Board", "Cells", "Jo"}, {"Rules"}},
        {6, {"Word"}, {"Introduction", "Rules"}},
    };
    for (const auto& c : cases) {
        showTopic(c.topic);
        const QTextDocument& document = *view()->document();
        const QString text = document.toPlainText();
        EXPECT_EQ(formatMask(document, &QTextCharFormat::fontItalic), wordMask(text, c.italic))
            << text.toStdString();
        EXPECT_EQ(formatMask(document, &QTextCharFormat::fontUnderline),
                  wordMask(text, c.underlined))
            << text.toStdString();
    }
    EXPECT_NE(logged().find("Topic found in help text: 'Introduction'\n"), std::string::npos);
}

// Following a reference selects it; the selection's underline must not pass to the text of
// the topic it leads to, nor to the topics shown after it.
TEST_F(HelpWindowsTest, ATopicReachedByAReferenceLooksAsWhenOpenedDirectly) {
    const auto masks = [this] {
        const QTextDocument& document = *view()->document();
        return formatMask(document, &QTextCharFormat::fontUnderline) + "|" +
               formatMask(document, &QTextCharFormat::fontItalic);
    };
    // Filled in the order the same topics are reached below: 3 by the reference, 0 by First, 1 by
    // Next. The comma operator shows each topic before its masks are taken.
    std::vector<std::string> direct;
    for (int topic : {3, 0, 1})
        direct.push_back((showTopic(topic), masks()));
    QDialog* topic = showTopic(6);
    doubleClickOn("Rules");
    ASSERT_EQ(topic->windowTitle(), "Help Topic 4: rules");
    EXPECT_EQ(masks(), direct[0]) << "the topic the reference led to";
    click(topic, "&First");
    EXPECT_EQ(masks(), direct[1]) << "First";
    click(topic, "&Next");
    EXPECT_EQ(masks(), direct[2]) << "Next";
}

TEST_F(HelpWindowsTest, SearchingListsTheTopicsWithAWordBeginningWithTheText) {
    HelpMgr::Help("Index");
    QDialog* index = indexWindow();
    QLineEdit* search = index->findChild<QLineEdit*>();
    const QStringList all = lines();
    EXPECT_EQ(all.size(), 7);
    QTest::keyClicks(search, "Cell");
    EXPECT_EQ(button(index, "&Find")->isDefault(), true);
    QTest::keyClick(search, Qt::Key_Return);
    // Case does not matter, as Rules has "cell" and Grid "Cellular". Fifth topic holds the letters
    // only inside "excellent". Living cells is absent since its text begins with the word, and
    // position 0 reads as not found.
    EXPECT_EQ(lines(), QStringList({"Game of Life", "Rules", "Grid"}));
    EXPECT_EQ(list()->currentRow(), 0);
    search->setText("   ");
    EXPECT_NE(button(index, "&Find all"), nullptr);
    search->clear();
    click(index, "&Find all");
    EXPECT_EQ(lines(), all);
    list()->setCurrentRow(3);
    EXPECT_TRUE(button(index, "&View")->isDefault());
}

TEST_F(HelpWindowsTest, TheIndexSelectsTheTopicShown) {
    showTopic(3);
    HelpMgr::Help("Index");
    EXPECT_EQ(list()->currentItem()->text(), "Rules");
    click(topicWindow(), "&Next");
    EXPECT_EQ(list()->currentItem()->text(), "Grid");
    QTest::keyClicks(indexWindow()->findChild<QLineEdit*>(), "cell");
    QTest::keyClick(indexWindow()->findChild<QLineEdit*>(), Qt::Key_Return);
    // From topic 4 Next leads to 5, whose head the search for cell has taken off the list; the
    // selection stays on the first line found.
    click(topicWindow(), "&Next");
    EXPECT_EQ(list()->currentItem()->text(), "Game of Life") << "no line shows topic 6";
}

TEST_F(HelpWindowsTest, TopicsThatCannotBeShownLeaveTheWindowAsItWas) {
    HelpMgr::SetFile(
        write("unmarked.hlp", scrambled("#one One\r\ntext\r\n# Unmarked\r\nx\r\n")).c_str());
    // Topic 1 has an empty mark, 2 lies past the end and -1 before the start. Open still answers
    // true, and the window keeps topic 0.
    for (int topic : {1, 2, -1}) {
        SCOPED_TRACE(topic);
        showTopic(0);
        EXPECT_TRUE(help.Open(topic));
        EXPECT_EQ(topicWindow()->windowTitle(), "Help Topic 1: one");
    }
}

TEST_F(HelpWindowsTest, TheWindowsGoWithTheirFileAndTheTopicStays) {
    showTopic(4);
    HelpMgr::Help("Index");
    // A QPointer turns null when its window is destroyed. No settle() comes before the checks, so
    // the windows must be gone by the time SetFile returns.
    const QPointer<QDialog> topic = topicWindow(), index = indexWindow();
    HelpMgr::SetFile(path("other.hlp").c_str());
    EXPECT_TRUE(topic.isNull()) << "the topic window";
    EXPECT_TRUE(index.isNull()) << "the index window";
    EXPECT_EQ(HelpMgr::currentTopic, 4);
}

TEST_F(HelpWindowsTest, AMissingFileShowsNoWindow) {
    HelpMgr::SetFile(path("missing.hlp").c_str());
    EXPECT_FALSE(help.Open("intro"));
    EXPECT_FALSE(help.Open("Index"));
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(topicWindow(), nullptr);
    EXPECT_EQ(indexWindow(), nullptr);
}

TEST_F(HelpWindowsTest, HelpFromInsideAModalWindowCanBeUsed) {
    // Counts the help windows that a modal window blocks.
    struct BlockSpy : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override {
            const auto* window = qobject_cast<QDialog*>(watched);
            // Qt sends WindowBlocked to a window that a modal one shuts out; the condition adds 1
            // for a help dialog and 0 otherwise.
            blocked += event->type() == QEvent::WindowBlocked && window &&
                       window->windowTitle().startsWith("Help");
            return false;
        }
        int blocked = 0;
    } spy;
    qApp->installEventFilter(&spy);
    QDialog canvas;
    // Runs once exec() has started its loop, so the help windows open while canvas is modal.
    // reject() ends that loop; without it exec() would not return.
    QTimer::singleShot(0, &canvas, [&canvas] {
        HelpMgr::Help("");
        HelpMgr::Help("Index");
        settle();
        canvas.reject();
    });
    canvas.exec();
    qApp->removeEventFilter(&spy);
    EXPECT_NE(topicWindow(), nullptr);
    EXPECT_EQ(spy.blocked, 0);
}

TEST_F(HelpWindowsTest, TheControlsLieInsideTheirWindowsWithoutOverlapping) {
    HelpMgr::Help("");
    HelpMgr::Help("Index");
    for (QDialog* window : {topicWindow(), indexWindow()}) {
        // Direct children only: the viewport and scroll bars inside a view lie on top of it by
        // nature and would count as overlaps.
        const QList<QWidget*> controls = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        EXPECT_GE(controls.size(), 6);
        for (QWidget* control : controls) {
            const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
            EXPECT_TRUE(window->rect().contains(place)) << control->objectName().toStdString();
            for (QWidget* other : controls)
                EXPECT_TRUE(other == control || !other->geometry().intersects(place))
                    << control->objectName().toStdString() << " "
                    << other->objectName().toStdString();
        }
    }
}

// The darkest pixel of a widget's image: its text where it has any.
QColor darkest(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    // Starting from white, the lightest colour, lets the first darker pixel replace it; an
    // all-white image gives white back.
    QColor found = Qt::white;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < found.lightness())
                found = image.pixelColor(x, y);
    return found;
}

TEST_F(HelpWindowsTest, TextHeadAndListAreDarkBlueOnPaleYellow) {
    HelpMgr::Help("");
    HelpMgr::Help("Index");
    const QColor paleYellow(245, 245, 200);
    QWidget* page = view()->viewport();
    QWidget* lines = list()->viewport();
    auto* head = topicWindow()->findChild<QLabel*>();
    for (QWidget* widget : {page, lines, static_cast<QWidget*>(head)}) {
        const QImage image = widget->grab().toImage();
        EXPECT_EQ(image.pixelColor(3, image.height() - 3), paleYellow);
        const QColor text = darkest(*widget);
        // Black or grey has equal parts of red and blue and would fail; the margin of 40 asks for
        // a clear blue.
        EXPECT_GT(text.blue(), text.red() + 40) << "text drawn in dark blue";
    }
    // Measured: Qt reports some monospaced fonts (Noto Sans Mono) as not of fixed pitch.
    const QFontMetrics letters(view()->font());
    EXPECT_EQ(letters.horizontalAdvance('i'), letters.horizontalAdvance('W'))
        << "monospaced: " << QFontInfo(view()->font()).family().toStdString();
    EXPECT_EQ(QFontInfo(view()->font()).pointSize(), 10);
}

// The topic window opens beside the window the reader works in, not over it, and where the
// reader last put it once they have.
TEST_F(HelpWindowsTest, TheTopicWindowOpensBesideTheActiveWindowThenWhereTheReaderLeftIt) {
    // The dialog covers x 250 to 369 and y 150 to 249, so a topic window opened at (300, 200)
    // would overlap it.
    QDialog helped;
    helped.setGeometry(250, 150, 120, 100); // where the first topic window used to open
    helped.show();
    QApplication::setActiveWindow(&helped);
    HelpMgr::Help("");
    ASSERT_NE(topicWindow(), nullptr);
    EXPECT_FALSE(topicWindow()->frameGeometry().intersects(helped.frameGeometry()));
    // The place has to outlast the window: it is closed, and the next Help("") must open it at
    // (40, 50) again.
    topicWindow()->move(40, 50);
    click(topicWindow(), "&Close");
    HelpMgr::Help("");
    ASSERT_NE(topicWindow(), nullptr);
    EXPECT_EQ(topicWindow()->pos(), QPoint(40, 50));
}

TEST_F(HelpWindowsTest, AMissingControlIsReportedWithItsText) {
    const struct {
        std::function<QWidget*()> control;
        const char* text;
    } cases[] = {
        {[] { return topicWindow()->findChild<QTextEdit*>(); }, "No Rich-edit in Help"},
        {[] { return topicWindow()->findChild<QLabel*>(); }, "Static control missing"},
        {[] { return button(topicWindow(), "&Next"); }, "No Next button in Help"},
        {[] { return button(topicWindow(), "&Previous"); }, "No Previous button in Help"},
        {[] { return button(topicWindow(), "Index..."); }, "No Index button in Help"},
        {[] { return indexWindow()->findChild<QListWidget*>(); }, "No listbox in Help"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        HelpMgr::Help("");
        HelpMgr::Help("Index");
        // Deleting a child takes it out of its parent, so the window is open but incomplete when
        // the next Open looks for its controls.
        delete c.control();
        try {
            help.Open(1);
            ADD_FAILURE() << "nothing thrown for ";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), c.text);
        }
        // Closing both lets the next case open new windows with all their controls.
        help.CloseDlg(false);
        help.CloseDlg(true);
    }
}

} // namespace
