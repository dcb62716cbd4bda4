#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>
#include <QTextLayout>

// The glyphs of texts as the painter shapes them, kept by font: shaping a text costs far more
// than drawing its glyphs, and a picture draws the same texts again and again. One layout per
// font shapes them all, which costs less than a layout made for each text.
class ShapedTexts {
public:
    // A text's glyphs, and where its line and its ink lie, from the line's upper left corner.
    struct Glyphs {
        QList<QGlyphRun> runs;
        qreal ascent = 0;
        qreal descent = 0;
        qreal advance = 0;
        QRectF ink;
    };

    // Texts are shaped in font from now on.
    void select(const QFont& font);
    // The glyphs of line in the selected font.
    const Glyphs& of(const QString& line);

private:
    struct InFont {
        explicit InFont(const QFont& font) : font(font), layout(QString(), font) {}

        QFont font;
        QTextLayout layout;
        QHash<QString, Glyphs> texts;
    };

    std::vector<std::unique_ptr<InFont>> fonts;
    InFont* current = nullptr;
};
