#include "HelpTopicDialog.h"

#include "korvi/Tomeo.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>

namespace {

// The names the template's controls are found by.
constexpr const char* closeName = "close";
constexpr const char* nextName = "next";
constexpr const char* previousName = "previous";
constexpr const char* firstName = "first";
constexpr const char* headName = "head";
constexpr const char* textName = "text";
constexpr const char* indexName = "index";

const TemplateControl controls[] = {
    {defaultButton, "&Close", closeName, 300, 170, 50, 14},
    {pushButton, "&Next", nextName, 65, 170, 50, 14},
    {pushButton, "&Previous", previousName, 5, 170, 50, 14},
    {pushButton, "&First", firstName, 125, 170, 50, 14},
    {headField, "", headName, 50, 5, 265, 15},
    {richText, "", textName, 5, 25, 345, 135},
    {pushButton, "Index...", indexName, 240, 170, 50, 15},
};

bool isSentenceEnd(char c) {
    return c != '\0' && std::strchr("?!*:\n\t.", c) != nullptr;
}

bool isCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

bool isSmall(char c) {
    return c >= 'a' && c <= 'z';
}

struct Span {
    int from;
    int to;
};

// Reads a text character by character and collects its capitalised words inside sentences:
// a capital outside every reference and the small letters after it, two characters at
// least. The first word of a sentence never counts, nor a word the text ends with.
class CapitalWords {
public:
    explicit CapitalWords(std::function<bool(int)> inReference)
        : inReference(std::move(inReference)) {}
    void take(char c, int p);

    std::vector<Span> words;

private:
    void endCandidate(char c, int p);

    enum { SentenceStart, InSentence, InCandidate } state = SentenceStart;
    int start = 0;
    std::function<bool(int)> inReference;
};

void CapitalWords::take(char c, int p) {
    if (state == InCandidate) {
        if (!isSmall(c))
            endCandidate(c, p);
    } else if (state == InSentence && isCapital(c) && !inReference(p)) {
        start = p;
        state = InCandidate;
    } else if (state == InSentence) {
        state = isSentenceEnd(c) ? SentenceStart : InSentence;
    } else if (isCapital(c) || isSmall(c)) {
        state = InSentence;
    }
}

void CapitalWords::endCandidate(char c, int p) {
    if (p - start >= 2)
        words.push_back({start, p});
    state = isSentenceEnd(c) ? SentenceStart : InSentence;
}

// Where "Courier New" resolves to a font whose letters differ in width, the platform's own
// fixed font takes its place: the help's texts line up in columns. Qt does not report every
// monospaced font as fixed pitch, so the letters are measured.
bool isMonospaced(const QFont& font) {
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance('i') == metrics.horizontalAdvance('W');
}

QFont textFont() {
    QFont font("Courier New", 10);
    font.setStyleHint(QFont::TypeWriter);
    if (isMonospaced(font))
        return font;
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(10);
    return fixed;
}

QTextCharFormat underlined() {
    QTextCharFormat format;
    format.setFontUnderline(true);
    return format;
}

QTextCharFormat italic() {
    QTextCharFormat format;
    format.setFontItalic(true);
    return format;
}

} // namespace

TextPlaces::TextPlaces(const char* text) {
    for (int p = 0; text[p]; ++p)
        if (text[p] == '\r' && text[p + 1] == '\n')
            crLfs.push_back(p);
}

int TextPlaces::toDocument(int textPosition) const {
    const auto before = std::lower_bound(crLfs.begin(), crLfs.end(), textPosition);
    return textPosition - int(before - crLfs.begin());
}

// The k-th CR LF, counted from 0, is the break at document position crLfs[k] - k.
int TextPlaces::toText(int documentPosition) const {
    int k = 0;
    while (k < int(crLfs.size()) && crLfs[k] - k < documentPosition)
        ++k;
    return documentPosition + k;
}

helpDlg1::helpDlg1(HelpMgr& manager)
    : HelpWindow(manager, false, "Help Topic", {357, 191}, controls) {
    initialiseView(built<QTextEdit>(*this, textName));
    onClick(closeName, [this] { reject(); });
    onClick(nextName, [this] { ShowTopic(HelpMgr::currentTopic + 1); });
    onClick(previousName, [this] { previous(); });
    onClick(firstName, [this] { ShowTopic(0); });
    onClick(indexName, [this] { owner.Open("Index"); });
    ShowTopic(0);
}

// The keyboard moves a caret through the text, so that references are reached without a
// mouse too.
void helpDlg1::initialiseView(QTextEdit& text) {
    text.setFont(textFont());
    paintHelpColours(text);
    text.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text.installEventFilter(this);
    text.viewport()->setMouseTracking(true);
    text.viewport()->installEventFilter(this);
    connect(&text, &QTextEdit::selectionChanged, this, &helpDlg1::followSelection,
            Qt::QueuedConnection);
    connect(&text, &QTextEdit::cursorPositionChanged, this, &helpDlg1::markReferenceAtCaret);
}

void helpDlg1::ShowTopic(int i) {
    const String mark = owner.GetMark(i);
    if (mark.Length() == 0)
        return;
    HelpMgr::currentTopic = i;
    setWindowTitle(QString("Help Topic %1: %2").arg(i + 1).arg(helpText(mark.c_str())));
    head().setText(helpText(owner.GetHead(i).c_str()));
    showText(owner.GetText(i));
    MarkLinks();
    enableSteps(i);
    owner.Signal();
}

// Through the document: the view would give the new text the format at its caret, which
// is a followed reference's underline.
void helpDlg1::showText(const String& text) {
    places = TextPlaces(text.c_str());
    const QSignalBlocker quiet(view());
    view().document()->setPlainText(helpText(text.c_str()));
}

void helpDlg1::enableSteps(int i) {
    button(nextName, "No Next button in Help").setEnabled(i < owner.Topics() - 1);
    button(previousName, "No Previous button in Help").setEnabled(i > 0);
}

void helpDlg1::MarkLinks() {
    const String text = owner.GetText(HelpMgr::currentTopic);
    {
        const QSignalBlocker quiet(view());
        underlineReferences(text.c_str());
        setCapitalWordsInItalics(text.c_str());
    }
    view().moveCursor(QTextCursor::Start);
    markReferenceAtCaret();
}

void helpDlg1::underlineReferences(const char* text) {
    const std::string_view whole(text);
    for (auto ref = owner.GetTopics(HelpMgr::currentTopic); !ref.AtEnd(); ref.Step()) {
        const int from = ref.Current().position;
        const int length = owner.HeadLength(ref.Current().topic);
        *logg.stream << "Topic found in help text: '" << whole.substr(from, length) << "'\n";
        format(from, from + length, underlined());
    }
}

void helpDlg1::setCapitalWordsInItalics(const char* text) {
    CapitalWords walk([this](int p) { return LinkAt(p) >= 0; });
    for (int p = 0; text[p]; ++p)
        walk.take(text[p], p);
    for (const Span& word : walk.words)
        format(word.from, word.to, italic());
}

void helpDlg1::format(int from, int to, const QTextCharFormat& format) {
    QTextCursor range(view().document());
    range.setPosition(places.toDocument(from));
    range.setPosition(places.toDocument(to), QTextCursor::KeepAnchor);
    range.mergeCharFormat(format);
}

int helpDlg1::LinkAt(int p) const {
    const HelpMgr::xrefData* reference = referenceAt(p);
    return reference ? reference->topic : -1;
}

const HelpMgr::xrefData* helpDlg1::referenceAt(int p) const {
    for (auto ref = owner.GetTopics(HelpMgr::currentTopic); !ref.AtEnd(); ref.Step())
        if (covers(ref.Current(), p))
            return &ref.Current();
    return nullptr;
}

bool helpDlg1::covers(const HelpMgr::xrefData& reference, int p) const {
    return reference.position <= p && p < reference.position + owner.HeadLength(reference.topic);
}

void helpDlg1::EnableIndexButton(bool enable) {
    button(indexName, "No Index button in Help").setEnabled(enable);
}

// A selection made with the mouse is followed once the button is let go, so that the
// mouse does not go on selecting in the topic it leads to.
bool helpDlg1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == &view())
        return onKey(static_cast<const QKeyEvent&>(*event));
    if (event->type() == QEvent::MouseMove)
        showPointerOver(static_cast<QMouseEvent*>(event)->position().toPoint());
    else if (event->type() == QEvent::MouseButtonRelease)
        QMetaObject::invokeMethod(this, &helpDlg1::followSelection, Qt::QueuedConnection);
    return HelpWindow::eventFilter(watched, event);
}

// Tab and Backtab go from reference to reference and Enter follows the one at the caret;
// past the last reference, and elsewhere, the keys do what they do in any dialog.
bool helpDlg1::onKey(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Tab:
        return stepReference(true);
    case Qt::Key_Backtab:
        return stepReference(false);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return follow(caret());
    default:
        return false;
    }
}

void helpDlg1::followSelection() {
    const QTextCursor selection = view().textCursor();
    if (HelpMgr::currentTopic < 0 || !selection.hasSelection() ||
        QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    follow(places.toText(selection.selectionStart()));
}

bool helpDlg1::follow(int p) {
    const int topic = LinkAt(p);
    if (topic < 0)
        return false;
    back = HelpMgr::currentTopic;
    ShowTopic(topic);
    return true;
}

// Forward to the first reference that starts after the caret; back to the last that starts
// before the reference the caret is in, or before the caret.
bool helpDlg1::stepReference(bool forward) {
    const int p = caret();
    const HelpMgr::xrefData* here = referenceAt(p);
    const int limit = here ? here->position : p;
    std::optional<int> to;
    for (auto ref = owner.GetTopics(HelpMgr::currentTopic); !ref.AtEnd(); ref.Step()) {
        const int start = ref.Current().position;
        if (forward && start > p && (!to || start < *to))
            to = start;
        else if (!forward && start < limit && (!to || start > *to))
            to = start;
    }
    if (to)
        placeCaret(*to);
    return to.has_value();
}

int helpDlg1::caret() const {
    return places.toText(view().textCursor().position());
}

void helpDlg1::placeCaret(int p) {
    QTextCursor cursor = view().textCursor();
    cursor.setPosition(places.toDocument(p));
    view().setTextCursor(cursor);
}

// The reference the caret is in shows as selected text does, without being a selection,
// which would follow it.
void helpDlg1::markReferenceAtCaret() {
    QList<QTextEdit::ExtraSelection> marks;
    if (const HelpMgr::xrefData* reference = referenceAt(caret())) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(view().document());
        mark.cursor.setPosition(places.toDocument(reference->position));
        mark.cursor.setPosition(
            places.toDocument(reference->position + owner.HeadLength(reference->topic)),
            QTextCursor::KeepAnchor);
        mark.format.setBackground(view().palette().highlight());
        mark.format.setForeground(view().palette().highlightedText());
        marks.push_back(mark);
    }
    view().setExtraSelections(marks);
}

void helpDlg1::previous() {
    ShowTopic(back >= 0 ? back : HelpMgr::currentTopic - 1);
    back = -1;
}

void helpDlg1::showPointerOver(QPoint point) {
    const int p = places.toText(view().cursorForPosition(point).position());
    view().viewport()->setCursor(LinkAt(p) >= 0 ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

QTextEdit& helpDlg1::view() const {
    return control<QTextEdit>(*this, textName, "No Rich-edit in Help");
}

QLabel& helpDlg1::head() const {
    return control<QLabel>(*this, headName, "Static control missing");
}

QPushButton& helpDlg1::button(const char* name, const char* missing) const {
    return control<QPushButton>(*this, name, missing);
}
