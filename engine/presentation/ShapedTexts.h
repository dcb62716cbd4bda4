#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <QTextLayout>

// The glyphs of texts of printable ASCII as the painter shapes them, kept by font: shaping a
// text costs far more than drawing its glyphs, and a picture draws the same texts again and
// again. One layout per font shapes them all, which costs less than a layout made for each
// text.
//
// A new text is composed instead of shaped when shaping would give each of its letters its
// plain glyph at the advance the font gives it, kerning included: composing costs a tenth of
// shaping, and texts that change, such as counters, are mostly made of such letters. Shaping
// is taken to do so for a text when it does for each of its letters alone and for each pair
// of them side by side, which is found once per font by shaping them: a ligature, or kerning
// that the font's kerning table does not give, shows in a pair. A font that changed a glyph
// by a letter two away (a contextual alternate) would be drawn with the plain glyph there;
// none of the fonts tried does so in printable ASCII.
class ShapedTexts {
public:
    // A text's glyphs, and what they cover, from the line's upper left corner: the box of each
    // run of them, which an opaque background fills, and every glyph's ink.
    struct Glyphs {
        QList<QGlyphRun> runs;
        qreal ascent = 0;
        qreal descent = 0;
        QRectF covered;
    };

    // Texts are shaped in font from now on.
    void select(const QFont& font);
    // The glyphs of line, of printable ASCII only, in the selected font.
    const Glyphs& of(const QString& line);

private:
    // What shaping does to a letter or a pair of letters.
    enum class Shaping : uint8_t { unknown, plain, more };
    // Printable ASCII and, for a letter alone, the end of the text.
    static constexpr std::size_t letters = 96;

    struct InFont {
        explicit InFont(const QFont& font);

        QFont font;
        QTextLayout layout;
        QRawFont raw;
        // Each letter's glyph and the ink of that glyph from its origin: composing a text asks
        // the raw font for its advances only.
        std::array<quint32, letters> glyphs{};
        std::array<QRectF, letters> ink;
        QHash<QString, Glyphs> texts;
        std::array<Shaping, letters * letters> pairs{};
    };

    Glyphs shaped(const QString& line);
    Glyphs composed(const QString& line) const;
    bool composable(const QString& line);
    // Whether shaping leaves first, followed by second (or by nothing), plain.
    bool plain(char16_t first, char16_t second);

    std::vector<std::unique_ptr<InFont>> fonts;
    InFont* current = nullptr;
};
