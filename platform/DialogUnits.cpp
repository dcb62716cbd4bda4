#include "platform/DialogUnits.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

namespace {

// Rounded to the nearest pixel, as a template's units are mapped on its home platform.
int scaled(int units, int pixelsPerBase, int unitsPerBase) {
    return (units * pixelsPerBase + unitsPerBase / 2) / unitsPerBase;
}

} // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    charWidth = metrics.averageCharWidth();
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
