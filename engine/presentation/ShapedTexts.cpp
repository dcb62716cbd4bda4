/*
 * Turns a line of text into placed glyphs, at the least cost that gives the layout's result.
 * select brings a font's store to the front and must come before of, which looks the line up
 * there, and on a miss composes it from the font's tables or has the layout shape it. Which way is
 * taken rests on a table of letters and pairs, filled on demand by doing both and comparing.
 */
#include "engine/presentation/ShapedTexts.h"

#include <algorithm>
#include <cassert>

namespace {

// Fonts whose texts are kept, the last selected first; and texts kept per font, forgotten
// all at once beyond this many.
constexpr std::size_t maxFonts = 8;
constexpr qsizetype maxTexts = 256;

// The runs' boxes and the ink of their glyphs: a glyph may reach beyond its advance.
QRectF coveredBy(const QList<QGlyphRun>& runs) {
    QRectF covered;
    for (const QGlyphRun& run : runs) {
        covered |= run.boundingRect();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i)
            covered |= run.rawFont().boundingRect(indexes[i]).translated(positions[i]);
    }
    return covered;
}

bool same(const ShapedTexts::Glyphs& a, const ShapedTexts::Glyphs& b) {
    // A text whose glyphs came in several runs, as when another font fills in for a missing
    // letter, cannot match the single run that composed makes.
    if (a.runs.size() != 1 || b.runs.size() != 1)
        return false;
    const QGlyphRun& x = a.runs.front();
    const QGlyphRun& y = b.runs.front();
    return x.rawFont() == y.rawFont() && x.glyphIndexes() == y.glyphIndexes() &&
           x.positions() == y.positions() && x.boundingRect() == y.boundingRect() &&
           x.flags() == y.flags() && a.ascent == b.ascent && a.descent == b.descent &&
           a.covered == b.covered;
}

std::size_t letterIndex(char16_t c) {
    assert(c >= u' ' && c <= u'~');
    return static_cast<std::size_t>(c - u' ');
}

} // namespace

ShapedTexts::InFont::InFont(const QFont& font)
    : font(font), layout(QString(), font), raw(QRawFont::fromFont(font)) {
    QString printable;
    // Glyph i belongs to the character i places after the blank, the numbering letterIndex uses.
    for (char16_t c = u' '; c <= u'~'; ++c)
        printable += QChar(c);
    const QList<quint32> indexes = raw.glyphIndexesForString(printable);
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        glyphs[std::size_t(i)] = indexes[i];
        ink[std::size_t(i)] = raw.boundingRect(indexes[i]);
    }
}

void ShapedTexts::select(const QFont& font) {
    if (current != nullptr && current->font == font)
        return;
    auto found = std::find_if(fonts.begin(), fonts.end(),
                              [&](const std::unique_ptr<InFont>& f) { return f->font == font; });
    if (found == fonts.end()) {
        // The last store is the one selected longest ago. Dropping it also destroys its texts, so
        // references that of gave out for that font end here.
        if (fonts.size() == maxFonts)
            fonts.pop_back();
        fonts.insert(fonts.begin(), std::make_unique<InFont>(font));
    } else {
        // Moves the found store to the front and the ones before it back by one: selecting C in A
        // B C D leaves C A B D.
        std::rotate(fonts.begin(), found, found + 1);
    }
    current = fonts.front().get();
}

const ShapedTexts::Glyphs& ShapedTexts::of(const QString& line) {
    QHash<QString, Glyphs>& texts = current->texts;
    if (auto found = texts.constFind(line); found != texts.constEnd())
        return *found;
    Glyphs glyphs = composable(line) ? composed(line) : shaped(line);
    // Clearing comes before the insertion so that the new text survives it. The returned reference
    // points into the hash, so it holds only until a later call adds a text or drops the font.
    if (texts.size() >= maxTexts)
        texts.clear();
    return *texts.insert(line, std::move(glyphs));
}

ShapedTexts::Glyphs ShapedTexts::shaped(const QString& line) {
    QTextLayout& layout = current->layout;
    layout.setText(line);
    layout.beginLayout();
    const QTextLine laid = layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return Glyphs{runs, laid.ascent(), laid.descent(), coveredBy(runs)};
}

// As a layout places them: one run of glyphs side by side on the line's baseline.
ShapedTexts::Glyphs ShapedTexts::composed(const QString& line) const {
    const QRawFont& raw = current->raw;
    QList<quint32> indexes;
    indexes.reserve(line.size());
    for (const QChar c : line)
        indexes.append(current->glyphs[letterIndex(c.unicode())]);
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(indexes, QRawFont::KernedAdvances);
    const qreal ascent = raw.ascent(), descent = raw.descent();
    QList<QPointF> positions;
    positions.reserve(indexes.size());
    qreal x = 0;
    // Each advance already includes the kerning towards the next glyph, so a running sum places
    // them: advances 6 and 5 give x = 0 and 6 and a box 11 wide. y is the ascent because positions
    // count from the line's top.
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        positions.append(QPointF(x, ascent));
        x += advances[i].x();
    }
    const QRectF box(0, 0, x, ascent + descent);
    QRectF covered = box;
    // The stored ink is relative to the glyph's origin. A slanted letter may widen covered beyond
    // the box, which keeps to the advances.
    for (qsizetype i = 0; i < line.size(); ++i)
        covered |= current->ink[letterIndex(line[i].unicode())].translated(positions[i]);
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    run.setBoundingRect(box);
    return Glyphs{{run}, ascent, descent, covered};
}

bool ShapedTexts::composable(const QString& line) {
    if (line.isEmpty())
        return false;
    // "AB" asks for A alone, A before B, and B alone; a single answer other than plain sends the
    // whole line to the layout.
    for (qsizetype i = 0; i < line.size(); ++i)
        if (!plain(line[i].unicode(), 0) ||
            (i + 1 < line.size() && !plain(line[i].unicode(), line[i + 1].unicode())))
            return false;
    return true;
}

bool ShapedTexts::plain(char16_t first, char16_t second) {
    // Letters number 0 to 94, which leaves column 95 for the end of the text: A before B is entry
    // 33 × 96 + 34 = 3202, A alone 3263.
    const std::size_t column = second == 0 ? letters - 1 : letterIndex(second);
    Shaping& known = current->pairs[letterIndex(first) * letters + column];
    if (known == Shaping::unknown) {
        QString letters(1, QChar(first));
        if (second != 0)
            letters += QChar(second);
        // Both ways are run once per entry and font. shaped overwrites the font's one layout,
        // which does no harm because its glyphs are returned by value.
        known = same(shaped(letters), composed(letters)) ? Shaping::plain : Shaping::more;
    }
    return known == Shaping::plain;
}
