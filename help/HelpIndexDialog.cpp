/*
 * Shows the heads of the help topics that match a search string and opens the one the user picks.
 * FillList rebuilds the list widget and items in step, so a row number indexes items to give its
 * topic; selecting and viewing both depend on that. Typing only relabels the find button and makes
 * it the default; the list changes when that button is pressed.
 */
#include "HelpIndexDialog.h"

#include "korvi/Tomeo.h"

#include <algorithm>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The names the template's controls are found by.
constexpr const char* closeName = "close";
constexpr const char* viewName = "view";
constexpr const char* findName = "find";
constexpr const char* searchName = "search";
constexpr const char* listName = "list";

const TemplateControl controls[] = {
    {pushButton, "&Close", closeName, 125, 140, 50, 14},
    {defaultButton, "&View", viewName, 5, 140, 50, 14},
    {pushButton, "&Find all", findName, 65, 140, 50, 14},
    {staticText, "Search string", "label", 5, 5, 45, 10},
    {editField, "", searchName, 55, 5, 65, 12},
    {listBox, "", listName, 5, 25, 170, 105},
};

// Lowered as Search lowers the texts it searches: the letters A to Z only.
String lowered(const QString& text) {
    QByteArray bytes = text.toLatin1();
    for (char& c : bytes)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return String(bytes.constData());
}

} // namespace

helpDlg2::helpDlg2(HelpMgr& manager)
    : HelpWindow(manager, true, "Help Index", {182, 160}, controls),
      search(built<QLineEdit>(*this, searchName)), find(built<QPushButton>(*this, findName)),
      view(built<QPushButton>(*this, viewName)) {
    items.reserve(owner.Topics());
    onClick(closeName, [this] { reject(); });
    onClick(findName, [this] { FillList(); });
    onClick(viewName, [this] { viewSelected(); });
    connect(&search, &QLineEdit::textChanged, this, &helpDlg2::searchEdited);
    // Enter follows the user's last action: picking a line makes it view, editing the search text
    // makes it find.
    connect(&list(), &QListWidget::itemSelectionChanged, this, [this] { view.setDefault(true); });
    connect(&list(), &QListWidget::itemDoubleClicked, this, &helpDlg2::viewSelected);
    FillList();
    // Needs the filled items, so it comes after FillList, whose choice of the first line it
    // replaces.
    SelectTopic(HelpMgr::currentTopic);
}

void helpDlg2::FillList() {
    const String text = lowered(search.text());
    QListWidget& lines = list();
    lines.clear();
    items.clear();
    for (int i = 0; i < owner.Topics(); ++i) {
        if (!text.IsBlank() && owner.Search(i, text.c_str(), false) == 0)
            continue;
        items.push_back(i);
        lines.addItem(helpText(owner.GetHead(i).c_str()));
    }
    lines.setCurrentRow(0);
    lines.setFocus();
}

void helpDlg2::SelectTopic(int topic) {
    // With items {2, 5, 9}, topic 5 is found at index 1 and selects row 1.
    const auto line = std::find(items.begin(), items.end(), topic);
    if (line != items.end())
        list().setCurrentRow(int(line - items.begin()));
}

void helpDlg2::searchEdited(const QString& text) {
    find.setText(lowered(text).IsBlank() ? "&Find all" : "&Find");
    find.setDefault(true);
}

void helpDlg2::viewSelected() {
    const QListWidgetItem* line = list().currentItem();
    // A line can be current without being selected, and an empty list has no current line; neither
    // opens anything.
    if (line && line->isSelected())
        owner.Open(items[list().row(line)]);
}

QListWidget& helpDlg2::list() const {
    return control<QListWidget>(*this, listName, "No listbox in Help");
}
