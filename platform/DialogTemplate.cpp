/*
 * Builds a dialog from a table of rows: each row's maker creates a control as a child of the
 * dialog, which then owns it, and the loop names and places it.
 */
#include "platform/DialogTemplate.h"

#include "platform/DialogUnits.h"

#include <algorithm>

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

void widenToText(QWidget& control) {
    // Labels only grow, and only in width; other controls keep their template size.
    if (auto* text = qobject_cast<QLabel*>(&control))
        text->resize(std::max(text->width(), text->sizeHint().width()), text->height());
}

} // namespace

void buildFromTemplate(QDialog& dialog, QSize size, std::span<const TemplateControl> controls) {
    const DialogUnits units(dialogFont());
    dialog.resize(units.size(size.width(), size.height()));
    for (const TemplateControl& control : controls) {
        QWidget* made = control.make(dialog, QObject::tr(control.text));
        made->setObjectName(control.name);
        units.place(*made, control.x, control.y, control.width, control.height);
        // Must follow place, which sets the whole geometry and would undo the widening.
        widenToText(*made);
    }
}

QWidget* pushButton(QDialog& dialog, const QString& text) {
    return new QPushButton(text, &dialog);
}

QWidget* defaultButton(QDialog& dialog, const QString& text) {
    auto* button = new QPushButton(text, &dialog);
    button->setDefault(true);
    return button;
}

QWidget* staticText(QDialog& dialog, const QString& text) {
    return new QLabel(text, &dialog);
}

// The row's text is ignored, so the field starts empty.
QWidget* editField(QDialog& dialog, const QString&) {
    return new QLineEdit(&dialog);
}

QWidget* groupBox(QDialog& dialog, const QString& text) {
    auto* box = new QGroupBox(text, &dialog);
    // Later siblings are stacked on top, so without this the box would cover its controls.
    box->lower();
    return box;
}
