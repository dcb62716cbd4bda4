#pragma once

#include <span>

#include <QSize>

class QDialog;
class QString;
class QWidget;

// One control of a dialog template: what makes it, its text, the name it is found by (its
// object name), and its place and size in dialog units.
struct TemplateControl {
    QWidget* (*make)(QDialog& dialog, const QString& text);
    const char* text;
    const char* name;
    int x, y, width, height;
};

// Gives the dialog the template's size and makes its controls in the template's order, which
// is the order of the focus chain, each at its place: all in units of the dialog font. A
// static text keeps all of its text where the platform font is wider than the template's.
void buildFromTemplate(QDialog& dialog, QSize size, std::span<const TemplateControl> controls);

// Makers for the rows of templates.
QWidget* pushButton(QDialog& dialog, const QString& text);
// Pressed by Enter wherever the focus is in the dialog, but on another button.
QWidget* defaultButton(QDialog& dialog, const QString& text);
QWidget* staticText(QDialog& dialog, const QString& text);
QWidget* editField(QDialog& dialog, const QString& text);
// Behind the controls it frames, which its template lists before it.
QWidget* groupBox(QDialog& dialog, const QString& text);
