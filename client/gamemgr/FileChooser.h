#pragma once

#include "core/String.h"

class QWidget;

// Asks the player which file to open or to save the games in. The Game Manager takes one, so
// that tests can answer in place of the file dialogs.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // A game file or a Life pattern to open; the empty text when the player cancels.
    virtual String openPath(QWidget& parent) = 0;
    // A game file to save the games in, which the player confirmed if it exists; the empty
    // text when the player cancels.
    virtual String savePath(QWidget& parent) = 0;
};

// The toolkit's file dialogs: game files "Life game files (*.txt)", to open also "Life
// patterns (*.rle *.cells *.lif *.life)"; a name typed without extension gets .txt.
class FileDialogs : public FileChooser {
public:
    String openPath(QWidget& parent) override;
    String savePath(QWidget& parent) override;
};
