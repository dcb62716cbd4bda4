#include "engine/presentation/ShapedTexts.h"

#include <algorithm>

namespace {

// Fonts whose texts are kept, the last selected first; and texts kept per font, forgotten
// all at once beyond this many.
constexpr std::size_t maxFonts = 8;
constexpr qsizetype maxTexts = 256;

} // namespace

void ShapedTexts::select(const QFont& font) {
    if (current != nullptr && current->font == font)
        return;
    auto found = std::find_if(fonts.begin(), fonts.end(),
                              [&](const std::unique_ptr<InFont>& f) { return f->font == font; });
    if (found == fonts.end()) {
        if (fonts.size() == maxFonts)
            fonts.pop_back();
        fonts.insert(fonts.begin(), std::make_unique<InFont>(font));
    } else {
        std::rotate(fonts.begin(), found, found + 1);
    }
    current = fonts.front().get();
}

const ShapedTexts::Glyphs& ShapedTexts::of(const QString& line) {
    QHash<QString, Glyphs>& texts = current->texts;
    if (auto found = texts.constFind(line); found != texts.constEnd())
        return *found;
    if (texts.size() >= maxTexts)
        texts.clear();
    QTextLayout& layout = current->layout;
    layout.setText(line);
    layout.beginLayout();
    const QTextLine laid = layout.createLine();
    layout.endLayout();
    Glyphs glyphs{layout.glyphRuns(), laid.ascent(), laid.descent(), laid.naturalTextWidth(),
                  QRectF()};
    for (const QGlyphRun& run : glyphs.runs)
        glyphs.ink |= run.boundingRect();
    return *texts.insert(line, glyphs);
}
