#pragma once

#include "HelpWindow.h"

#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

// The index window: the heads of the topics whose texts hold a word beginning with the
// search text, each line opening its topic in the topic window.
class helpDlg2 : public HelpWindow {
public:
    explicit helpDlg2(HelpMgr& manager);

    // Lists the topics found for the search text, every topic for a blank one, and selects
    // the first line.
    void FillList();
    // Selects the first line of topic; the selection stays when no line shows it.
    void SelectTopic(int topic);

private:
    void searchEdited(const QString& text);
    void viewSelected();
    QListWidget& list() const;

    QLineEdit& search;
    QPushButton& find;
    QPushButton& view;
    std::vector<int> items; // the topic of each line
};
