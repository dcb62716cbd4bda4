#pragma once

#include "core/String.h"

// What the interface asks of the open canvas dialog.
class CanvasWindow {
public:
    virtual ~CanvasWindow() = default;
    // Ends the dialog as if the user had cancelled it.
    virtual void close() = 0;
    // Posts the delayed pick: after milliseconds, a pick at the posted event number.
    virtual void postDelayedPick(int number, int milliseconds) = 0;
    // Loads the popup menu of the named subpicture's menu; false when it has none.
    virtual bool loadPopup(const String& name) = 0;
    // Shows the title and chooses the help file named after it.
    virtual void setTitle(const String& name) = 0;
};
