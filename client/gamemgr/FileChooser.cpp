/*
 * Sets up a modal Qt file dialog for opening or for saving; both methods pass their filters to one
 * helper, which runs the dialog and turns the choice into a path.
 */
#include "client/gamemgr/FileChooser.h"

#include "client/life/PatternFile.h"

#include <QFileDialog>
#include <QStringList>

namespace {

const char* const gameFiles = "Life game files (*.txt)";

// Overwriting an existing file is confirmed by the dialog itself when saving.
String chosenPath(QFileDialog& dialog, QFileDialog::AcceptMode mode, const QStringList& filters) {
    dialog.setAcceptMode(mode);
    // AnyFile lets the player name a file that does not exist yet; opening needs one that does.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix("txt");
    // Without a choice the path is empty, which saveGameSet takes as a cancelled save.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return String();
    return String(dialog.selectedFiles().first().toLocal8Bit().constData());
}

} // namespace

String FileDialogs::openPath(QWidget& parent) {
    QFileDialog dialog(&parent);
    const QString patternFiles = QString("Life patterns (%1)").arg(PatternGlobs().c_str());
    return chosenPath(dialog, QFileDialog::AcceptOpen, {gameFiles, patternFiles});
}

String FileDialogs::savePath(QWidget& parent) {
    QFileDialog dialog(&parent);
    return chosenPath(dialog, QFileDialog::AcceptSave, {gameFiles});
}
