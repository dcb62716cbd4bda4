#pragma once

#include "HelpWindow.h"
#include "core/String.h"
#include "korvi/Tomeo.h"

#include <vector>

class QKeyEvent;
class QLabel;
class QPushButton;
class QTextCharFormat;
class QTextEdit;

// Where the characters of a topic's text are in the view's document, which keeps each CR LF
// as one paragraph break.
class TextPlaces {
public:
    TextPlaces() = default;
    explicit TextPlaces(const char* text);
    int toDocument(int textPosition) const;
    int toText(int documentPosition) const;

private:
    std::vector<int> crLfs; // the text position of each CR LF, in order
};

// The topic window: one topic of its manager's file with its cross-references underlined,
// a reference followed when a selection starts inside it or Enter is pressed on it (Tab
// steps through them), and buttons to step through the topics. Positions are offsets into
// the topic's text.
class helpDlg1 : public HelpWindow {
public:
    explicit helpDlg1(HelpMgr& manager);

    // Shows topic i and makes it the current topic, unless it is none or has an empty mark.
    void ShowTopic(int i);
    // Underlines the current topic's references and sets its capitalised words inside
    // sentences in italics.
    void MarkLinks();
    // The topic of the first reference of the current topic that covers position p; -1 when
    // none does.
    int LinkAt(int p) const;
    void EnableIndexButton(bool enable);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initialiseView(QTextEdit& text);
    void showText(const String& text);
    void enableSteps(int i);
    void underlineReferences(const char* text);
    void setCapitalWordsInItalics(const char* text);
    void format(int from, int to, const QTextCharFormat& format);
    bool onKey(const QKeyEvent& key);
    void followSelection();
    // Follows the reference at text position p; false when there is none.
    bool follow(int p);
    bool stepReference(bool forward);
    const HelpMgr::xrefData* referenceAt(int p) const;
    bool covers(const HelpMgr::xrefData& reference, int p) const;
    int caret() const;
    void placeCaret(int p);
    void markReferenceAtCaret();
    void previous();
    void showPointerOver(QPoint point);
    QTextEdit& view() const;
    QLabel& head() const;
    QPushButton& button(const char* name, const char* missing) const;

    int back = -1;
    TextPlaces places;
};
