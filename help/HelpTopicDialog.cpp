#include "HelpTopicDialog.h"

#include "korvi/Tomeo.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>

#include <QGuiApplication>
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

void helpDlg1::initialiseView(QTextEdit& text) {
    QFont font("Courier New", 10);
    font.setStyleHint(QFont::TypeWriter);
    text.setFont(font);
    paintHelpColours(text);
    text.viewport()->setMouseTracking(true);
    text.viewport()->installEventFilter(this);
    connect(&text, &QTextEdit::selectionChanged, this, &helpDlg1::followSelection,
            Qt::QueuedConnection);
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
    for (auto ref = owner.GetTopics(HelpMgr::currentTopic); !ref.AtEnd(); ref.Step()) {
        const HelpMgr::xrefData& reference = ref.Current();
        if (reference.position <= p && p < reference.position + owner.HeadLength(reference.topic))
            return reference.topic;
    }
    return -1;
}

void helpDlg1::EnableIndexButton(bool enable) {
    button(indexName, "No Index button in Help").setEnabled(enable);
}

// A selection made with the mouse is followed once the button is let go, so that the
// mouse does not go on selecting in the topic it leads to.
bool helpDlg1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove)
        showPointerOver(static_cast<QMouseEvent*>(event)->position().toPoint());
    else if (event->type() == QEvent::MouseButtonRelease)
        QMetaObject::invokeMethod(this, &helpDlg1::followSelection, Qt::QueuedConnection);
    return HelpWindow::eventFilter(watched, event);
}

void helpDlg1::followSelection() {
    const QTextCursor selection = view().textCursor();
    if (HelpMgr::currentTopic < 0 || !selection.hasSelection() ||
        QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    const int topic = LinkAt(places.toText(selection.selectionStart()));
    if (topic < 0)
        return;
    back = HelpMgr::currentTopic;
    ShowTopic(topic);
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
