#include "platform/DialogUnits.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

namespace {

// Rounded to the nearest pixel, as a template's units are mapped on its home platform.
int scaled(int units, int pixelsPerBase, int unitsPerBase) {
    return (units * pixelsPerBase + unitsPerBase / 2) / unitsPerBase;
}

// A template's width unit is a quarter of the average width of the letters, measured over the
// alphabet as the templates' home platform measures it; a font's own average width is often
// narrower than its text, and buttons would cut their captions.
int averageLetterWidth(const QFontMetrics& metrics) {
    const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    return (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
}

} // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    charWidth = averageLetterWidth(metrics);
    charHeight = metrics.height();
}

int DialogUnits::x(int units) const {
    return scaled(units, charWidth, 4);
}

int DialogUnits::y(int units) const {
    return scaled(units, charHeight, 8);
}

QSize DialogUnits::size(int width, int height) const {
    return QSize(x(width), y(height));
}

QRect DialogUnits::rect(int left, int top, int width, int height) const {
    return QRect(QPoint(x(left), y(top)), size(width, height));
}

void DialogUnits::place(QWidget& control, int left, int top, int width, int height) const {
    control.setGeometry(rect(left, top, width, height));
}

QFont dialogFont() {
    return QApplication::font("QDialog");
}
