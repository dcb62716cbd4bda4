#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

class QWidget;

// Dialog templates give positions and sizes in dialog units: a quarter of the dialog font's
// average letter width across, an eighth of its height down. Every dialog of the project
// lays out its template through this one conversion, so its controls scale with the font.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int x(int units) const;
    int y(int units) const;
    QSize size(int width, int height) const;
    QRect rect(int x, int y, int width, int height) const;
    // Puts a control of a template at its place and size, relative to its parent.
    void place(QWidget& control, int x, int y, int width, int height) const;

private:
    int charWidth;
    int charHeight;
};

// The font that the templates' "MS Sans Serif" 8 points becomes: the platform's own dialog
// font, which QApplication gives every widget by default.
QFont dialogFont();
