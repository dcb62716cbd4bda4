#include "engine/presentation/Canvas.h"

#include "engine/presentation/CellSpans.h"
#include "engine/presentation/CellWriter.h"
#include "engine/presentation/Regions.h"
#include "engine/presentation/ShapedTexts.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QLine>
#include <QPainter>
#include <QPolygon>
#include <QTextLayout>

namespace {

int bounded(int64_t v) {
    constexpr int64_t limit = canvasCoordinateLimit;
    return static_cast<int>(std::clamp(v, -limit, limit));
}

QColor colourOf(ColourValue c) {
    return QColor::fromRgb(rgbOf(c));
}

struct PenStyleOf {
    int8_t symbol;
    Qt::PenStyle style;
};

constexpr PenStyleOf penStyles[] = {
    {'!', Qt::DashDotLine}, {'0', Qt::NoPen}, {':', Qt::DotLine}, {'_', Qt::DashLine}};

Qt::PenStyle penStyle(int8_t symbol) {
    for (const PenStyleOf& entry : penStyles)
        if (entry.symbol == symbol)
            return entry.style;
    return Qt::SolidLine;
}

struct FillStyleOf {
    int8_t symbol;
    Qt::BrushStyle style;
};

constexpr FillStyleOf fillStyles[] = {{'S', Qt::SolidPattern},
                                      {-100, Qt::SolidPattern},
                                      {'X', Qt::DiagCrossPattern},
                                      {'_', Qt::HorPattern},
                                      {'|', Qt::VerPattern}};

// A percentage fill blends the scaled colour into the canvas by bitwise or.
bool isPercentage(int8_t symbol) {
    return symbol >= -99 && symbol <= -1;
}

Qt::BrushStyle fillStyle(int8_t symbol) {
    if (isPercentage(symbol))
        return Qt::SolidPattern;
    for (const FillStyleOf& entry : fillStyles)
        if (entry.symbol == symbol)
            return entry.style;
    return Qt::NoBrush;
}

bool isBold(int8_t symbol) {
    return symbol == 'B' || symbol == 'b';
}

bool printableAscii(const String& text) {
    for (const char* c = text.c_str(); *c; ++c)
        if (*c < ' ' || *c > '~')
            return false;
    return true;
}

QString qtText(const String& text) {
    return QString::fromLatin1(text.c_str());
}

// Steps from a first estimate to the pixel size that fits: fonts keep their proportions, so
// a few are enough, and a font that does not scale cannot make the search run on.
constexpr int maxFittingSteps = 8;

// The largest pixel size (at least 1) at which the font's ascent + descent is at most cell.
int fittingPixelSize(QFont font, int32_t cell, const QPaintDevice* device) {
    const auto heightAt = [&](int pixels) {
        font.setPixelSize(pixels);
        return QFontMetrics(font, device).height();
    };
    const int64_t estimate = int64_t{cell} * cell / std::max(1, heightAt(cell));
    int pixels = static_cast<int>(std::clamp<int64_t>(estimate, 1, cell));
    for (int step = 0; step < maxFittingSteps && pixels > 1 && heightAt(pixels) > cell; ++step)
        --pixels;
    for (int step = 0; step < maxFittingSteps && pixels < cell && heightAt(pixels + 1) <= cell;
         ++step)
        ++pixels;
    return pixels;
}

// A font, its metrics on the image and the height of the cell each line of it fills.
struct CellFont {
    QFont font;
    QFontMetrics metrics;
    int32_t cell;
};

// What setFont is asked for: face, size and boldness.
using FontWish = std::tuple<std::string, int32_t, bool>;

VX extentIn(const QFontMetrics& metrics, int32_t cell, const String& text) {
    return VX{metrics.horizontalAdvance(qtText(text)), cell};
}

// The pixels two rectangles share: QRect's own intersection is not inline, and fills meet
// every area of damage.
QRect common(const QRect& a, const QRect& b) {
    return QRect(QPoint(std::max(a.left(), b.left()), std::max(a.top(), b.top())),
                 QPoint(std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())));
}

// What a shape drawn with a pen over area may change: the pen's pixels may stand one beyond.
QRect withPen(const QRect& area) {
    return area.isEmpty() ? area : area.adjusted(-1, -1, 1, 1);
}

} // namespace

ColourMatrix::ColourMatrix(int32_t width, int32_t height)
    : columns(std::max(width, 0)), rows(std::max(height, 0)),
      cells(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), colourNone) {}

std::size_t ColourMatrix::index(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= columns || y >= rows)
        throw std::out_of_range("Colour-matrix index error");
    return static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * columns;
}

ColourValue ColourMatrix::at(int32_t x, int32_t y) const {
    return cells[index(x, y)];
}

void ColourMatrix::set(int32_t x, int32_t y, ColourValue colour) {
    cells[index(x, y)] = colour;
}

struct Canvas::Impl {
    explicit Impl(VX size);
    ~Impl();

    // A painter on an image of the size, in a new context.
    void begin(VX size);
    void end();
    // A new context: the painter as it began, which it saved then.
    void renew();

    int64_t pixelRow(int64_t y) const { return yUp ? height - 1 - y : y; }
    int64_t edgeRow(int64_t y) const { return yUp ? height - y : y; }
    // Device rows step this way for one canvas pixel upward.
    int rowStepUp() const { return yUp ? -1 : 1; }
    QPoint device(VX p) const { return {bounded(p.x), bounded(pixelRow(p.y))}; }
    QRect deviceRect(const VRect& r) const;
    QRect wholeArea() const { return deviceRect(VRect{0, 0, width, height}); }

    std::vector<Span> columnSpans(const std::vector<VX>& columns) const;
    std::vector<Span> rowSpans(const std::vector<VX>& rows) const;
    // What cells filling every cell of a grid cover within the clip, given the union of its
    // columns and of its rows; empty when either leaves a gap.
    QRect opaqueArea(Span columns, Span rows) const;
    // Writes the pending fills, all of them but the area kept.
    void settle(const QRect& kept = QRect());
    // Tracks a fillCells, with what it drew when it is the first operation.
    void trackCells(std::vector<Span> columns, std::vector<Span> rows,
                    std::span<const COLmark> cells, std::shared_ptr<const void> storage,
                    bool inGrid);
    QRgb* rowAt(int y) const { return reinterpret_cast<QRgb*>(bits + y * bytesPerLine); }

    // Sets writable, the areas and the painter's clip from the clip and the limit.
    void applyClip();
    // What a drawing operation may change.
    void touch(const QRect& area);
    // Whether anything drawn now can change the image: not dry, and within some area.
    bool draws() const { return !dry && !areas.empty(); }

    void setMode(QPainter::CompositionMode m);
    template <typename Draw>
    void copying(Draw draw);
    // paint, by the painter, clipped to the areas that meet the bounds of what it may change.
    template <typename Bounds, typename Paint>
    void paintWithin(Bounds bounds, Paint paint);
    void writePixel(QPoint at, ColourValue colour);
    // Within the areas: a pending fill, or written at once beyond a few fills in a row.
    void writeArea(const QRect& area, ColourValue colour);
    void writePixels(const QRect& target, ColourValue colour) {
        if (colour == colourNone || target.isEmpty())
            return;
        for (int y = target.top(); y <= target.bottom(); ++y)
            fillRow(rowAt(y) + target.left(), target.width(), rgbOf(colour));
    }
    void paintRect(const VRect& r);
    void fillPolygon(std::span<const VX> points);
    // A line, and with a bold pen its second one, for drawLines.
    void addLine(VX a, VX b);
    // The lines added, in order, in one call: each is drawn as on its own.
    void drawLines();
    void setTransparent();
    // The font setFont selects, made once; none when it keeps the current one. A face's size
    // is its cell height; the system font's cell is its own ascent + descent.
    const CellFont* fontOf(const String& face, int32_t size, bool bold);
    static CellFont makeFont(const FontWish& wish, const QPaintDevice* device);
    // The font setFont(face, size, false) would select.
    const CellFont& measureIn(const String& face, int32_t size);
    // The painter's font from now on.
    void selectFont(const CellFont& font);
    // The kept glyphs of a text of printable ASCII; none for others.
    const ShapedTexts::Glyphs* glyphsOf(const String& text, const QString& line);
    // The pixels a text drawn at the baseline may change.
    QRect textArea(QPoint baseline, const QString& line, const ShapedTexts::Glyphs* glyphs);
    // drawText of the painter, with the text's glyphs when they are kept.
    void paintText(QPoint baseline, const QString& line, const ShapedTexts::Glyphs* glyphs);

    QImage image;
    QPainter painter;
    uchar* bits = nullptr;
    qsizetype bytesPerLine = 0;
    // The clip in device pixels; none: no clip.
    std::optional<QRect> clip;
    // Where drawing may land besides the clip; none: anywhere.
    std::optional<QRegion> limit;
    QRect writable; // the image within the clip
    // Where pixel writes land: writable within the limit, as rectangles that do not overlap.
    std::vector<QRect> areas;
    // The areas the painter's clip holds, and those a painting meets.
    std::vector<QRect> painterAreas, met;
    // Whether the painter's clip holds painterAreas: a new context clears it.
    bool painterClipped = false;
    Tracked* tracked = nullptr;
    bool dry = false;

    QPen pen;
    QBrush brush;
    int8_t fillSymbol = 0;
    ColourValue penColour = colourNone;
    ColourValue fillColour = colourNone;
    int8_t penSymbol = 'S';
    int32_t width = 0;
    int32_t height = 0;
    bool yUp = false;
    bool xorOn = false;

    // State of the current context.
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    QColor textColour;
    bool opaque = false;
    // The painter's font: a new context's, or one of fonts.
    const CellFont* font = nullptr;

    // Solid fills not written yet, rectangle by rectangle in the order asked for: a background,
    // then others. They wait until something else draws or the image is read; the part that
    // fillCells then covers with opaque cells is never filled.
    struct PendingFill {
        ColourValue colour;
        QRect area;
    };
    std::vector<PendingFill> pending;
    // The fills waiting; beyond a few, fills are written at once until something else draws:
    // many fills in a row are cells, which waiting would not save.
    std::size_t pendingFills = 0;
    bool fillingAtOnce = false;
    CellWriter cells;
    ShapedTexts shapes;
    // Whether shapes has the painter's font selected.
    bool shapesSelected = false;
    std::vector<QLine> lines;

    // A new context's font.
    std::optional<CellFont> contextFont;
    // What setFont made of each wish; none: that wish keeps the font.
    std::map<FontWish, std::optional<CellFont>> fonts;
};

Canvas::Impl::Impl(VX size) {
    begin(size);
}

Canvas::Impl::~Impl() {
    end();
}

void Canvas::Impl::begin(VX size) {
    width = size.x;
    height = size.y;
    const QSize pixels(std::max(width, 1), std::max(height, 1));
    if (image.size() != pixels) {
        image = QImage(pixels, QImage::Format_RGB32);
        pending.assign(1, PendingFill{rgb(255, 255, 255), image.rect()});
    }
    painter.begin(&image);
    painter.save();
    bits = image.bits();
    bytesPerLine = image.bytesPerLine();
    cells.setImage(bits, bytesPerLine);
    renew();
}

void Canvas::Impl::renew() {
    painter.restore();
    painter.save();
    painterClipped = false;
    clip.reset();
    applyClip();
    mode = QPainter::CompositionMode_SourceOver;
    textColour = Qt::black;
    opaque = false;
    if (!contextFont)
        contextFont.emplace(CellFont{painter.font(), QFontMetrics(painter.font(), &image),
                                     QFontMetrics(painter.font(), &image).height()});
    selectFont(*contextFont);
}

void Canvas::Impl::end() {
    if (!painter.isActive())
        return;
    painter.restore();
    painter.end();
}

QRect Canvas::Impl::deviceRect(const VRect& r) const {
    const int left = bounded(std::min(r.x1, r.x2));
    const int right = bounded(std::max(r.x1, r.x2));
    const int top = bounded(std::min(edgeRow(r.y1), edgeRow(r.y2)));
    const int bottom = bounded(std::max(edgeRow(r.y1), edgeRow(r.y2)));
    return QRect(left, top, right - left, bottom - top);
}

void Canvas::Impl::applyClip() {
    writable = clip ? *clip & image.rect() : image.rect();
    areas.clear();
    if (!limit) {
        if (!writable.isEmpty())
            areas.push_back(writable);
        return;
    }
    for (const QRect& area : *limit)
        if (const QRect part = common(area, writable); !part.isEmpty())
            areas.push_back(part);
}

void Canvas::Impl::touch(const QRect& area) {
    if (tracked == nullptr)
        return;
    tracked->touched |= area & writable;
    ++tracked->operations;
}

void Canvas::Impl::setMode(QPainter::CompositionMode m) {
    if (mode == m)
        return;
    mode = m;
    painter.setCompositionMode(m);
}

// Texts and bitmaps copy whatever raster operation pens and brushes use.
template <typename Draw>
void Canvas::Impl::copying(Draw draw) {
    const QPainter::CompositionMode before = mode;
    setMode(QPainter::CompositionMode_SourceOver);
    draw();
    setMode(before);
}

// The painter takes slow paths through a clip of many rectangles, even for a text that meets
// one of them: it is clipped to the areas a painting meets, when they are others than before.
template <typename Bounds, typename Paint>
void Canvas::Impl::paintWithin(Bounds bounds, Paint paint) {
    settle();
    met.clear();
    if (areas.size() <= 1) {
        met = areas;
    } else {
        const QRect reached = bounds();
        for (const QRect& area : areas)
            if (area.intersects(reached))
                met.push_back(area);
    }
    if (met.empty())
        return;
    if (!painterClipped || met != painterAreas) {
        if (met.size() == 1)
            painter.setClipRect(met.front());
        else
            painter.setClipRegion(regionOf(met));
        painterAreas.swap(met);
        painterClipped = true;
    }
    paint();
}

void Canvas::Impl::writePixel(QPoint at, ColourValue colour) {
    if (colour == colourNone)
        return;
    for (const QRect& area : areas)
        if (area.contains(at)) {
            rowAt(at.y())[at.x()] = rgbOf(colour);
            return;
        }
}

void Canvas::Impl::writeArea(const QRect& target, ColourValue colour) {
    constexpr std::size_t mostPendingFills = 16;
    if (colour == colourNone)
        return;
    if (!fillingAtOnce && pendingFills < mostPendingFills) {
        ++pendingFills;
        for (const QRect& area : areas)
            if (const QRect part = common(target, area); !part.isEmpty())
                pending.push_back(PendingFill{colour, part});
        return;
    }
    if (!fillingAtOnce) {
        settle();
        fillingAtOnce = true;
    }
    for (const QRect& area : areas)
        writePixels(common(target, area), colour);
}

std::vector<Span> Canvas::Impl::columnSpans(const std::vector<VX>& columns) const {
    std::vector<Span> spans;
    spans.reserve(columns.size());
    for (const VX& c : columns)
        spans.push_back(Span{bounded(std::min(c.x, c.y)), bounded(std::max(c.x, c.y))});
    return spans;
}

std::vector<Span> Canvas::Impl::rowSpans(const std::vector<VX>& rows) const {
    std::vector<Span> spans;
    spans.reserve(rows.size());
    for (const VX& r : rows) {
        const int64_t a = edgeRow(r.x), b = edgeRow(r.y);
        spans.push_back(Span{bounded(std::min(a, b)), bounded(std::max(a, b))});
    }
    return spans;
}

QRect Canvas::Impl::opaqueArea(Span columns, Span rows) const {
    const Span across = columns.within(writable.left(), writable.right() + 1);
    const Span down = rows.within(writable.top(), writable.bottom() + 1);
    if (across.empty() || down.empty())
        return QRect();
    return QRect(QPoint(across.low, down.low), QPoint(across.high - 1, down.high - 1));
}

// The pixels are those of filling in order first: the cells then cover the area kept.
void Canvas::Impl::settle(const QRect& kept) {
    pendingFills = 0;
    fillingAtOnce = false;
    if (kept.isEmpty()) {
        for (const PendingFill& fill : pending)
            writePixels(fill.area, fill.colour);
        pending.clear();
        return;
    }
    const QRect all = image.rect();
    const QRect around[] = {
        QRect(QPoint(0, 0), QPoint(all.right(), kept.top() - 1)),
        QRect(QPoint(0, kept.bottom() + 1), all.bottomRight()),
        QRect(QPoint(0, kept.top()), QPoint(kept.left() - 1, kept.bottom())),
        QRect(QPoint(kept.right() + 1, kept.top()), QPoint(all.right(), kept.bottom()))};
    for (const PendingFill& fill : pending)
        for (const QRect& part : around)
            writePixels(common(part, fill.area), fill.colour);
    pending.clear();
}

void Canvas::Impl::trackCells(std::vector<Span> columns, std::vector<Span> rows,
                              std::span<const COLmark> cells, std::shared_ptr<const void> storage,
                              bool inGrid) {
    const Span across = spanOfAll(columns), down = spanOfAll(rows);
    // Larger grids are damaged whole: comparing their cells costs about what drawing them does.
    constexpr std::size_t mostCellsKept = 4096;
    const bool keep = tracked->operations == 0 && cells.size() <= mostCellsKept;
    touch(QRect(QPoint(across.low, down.low), QPoint(across.high - 1, down.high - 1)));
    if (!keep)
        return;
    if (!storage) {
        auto copy = std::make_shared<const std::vector<COLmark>>(cells.begin(), cells.end());
        cells = *copy;
        storage = std::move(copy);
    }
    tracked->cells = std::make_shared<const DrawnCells>(
        DrawnCells{std::move(columns), std::move(rows), cells, std::move(storage), inGrid});
}

// A rectangle covers the pixels between its corners; Qt's outline of QRect(x, y, w, h)
// spans w + 1 columns, hence the smaller size.
void Canvas::Impl::paintRect(const VRect& r) {
    const QRect area = deviceRect(r);
    if (!area.isEmpty())
        paintWithin([&] { return area; }, [&] { painter.drawRect(area.adjusted(0, 0, -1, -1)); });
}

namespace {

// The pixels from one corner to the other, both included, in any order.
QRect spanned(QPoint a, QPoint b) {
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// The pixels the painter fills of four corners of an upright rectangle, taken round in either
// direction: those whose centres lie inside. None when the corners are not such a rectangle.
std::optional<QRect> uprightRectangle(const QPolygon& p) {
    if (p.size() != 4)
        return std::nullopt;
    const bool acrossFirst = p[0].y() == p[1].y() && p[1].x() == p[2].x() && p[2].y() == p[3].y() &&
                             p[3].x() == p[0].x();
    const bool upFirst = p[0].x() == p[1].x() && p[1].y() == p[2].y() && p[2].x() == p[3].x() &&
                         p[3].y() == p[0].y();
    if (!acrossFirst && !upFirst)
        return std::nullopt;
    return spanned(p[0], p[2]).adjusted(0, 0, -1, -1);
}

} // namespace

// An opaque solid fill of an upright rectangle, a box's face, is written directly: the
// painter's polygon fill through a clip of many rectangles costs many times more.
void Canvas::Impl::fillPolygon(std::span<const VX> points) {
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const VX& p : points)
        polygon << device(p);
    const bool solid =
        brush.style() == Qt::SolidPattern && mode == QPainter::CompositionMode_SourceOver;
    if (const std::optional<QRect> filled = uprightRectangle(polygon); solid && filled)
        return writeArea(*filled, fillColour);
    const QPen before = painter.pen();
    painter.setPen(Qt::NoPen);
    paintWithin([&] { return polygon.boundingRect(); },
                [&] { painter.drawPolygon(polygon, Qt::OddEvenFill); });
    painter.setPen(before);
}

void Canvas::Impl::addLine(VX a, VX b) {
    const QPoint from = device(a), to = device(b);
    lines.emplace_back(from, to);
    if (!isBold(penSymbol))
        return;
    const bool flat = std::abs(int64_t{b.y} - a.y) < std::abs(int64_t{b.x} - a.x);
    const QPoint step = flat ? QPoint(0, rowStepUp()) : QPoint(1, 0);
    lines.emplace_back(from + step, to + step);
}

// A solid pen's upright lines, a box's edges, are written directly: through a clip of many
// rectangles the painter's lines cost many times more. Each covers the pixels from one end to
// the other, both included, as the painter draws it.
void Canvas::Impl::drawLines() {
    QRect area;
    for (const QLine& line : lines)
        area |= QRect(line.p1(), line.p2()).normalized();
    touch(withPen(area));
    if (!draws())
        return;
    const QPen& drawing = painter.pen();
    if (drawing.style() == Qt::SolidLine && drawing.width() == 1 &&
        drawing.color().alpha() == 255 && mode == QPainter::CompositionMode_SourceOver) {
        const QColor c = drawing.color();
        const ColourValue colour = rgb(c.red(), c.green(), c.blue());
        std::erase_if(lines, [&](const QLine& line) {
            if (line.x1() != line.x2() && line.y1() != line.y2())
                return false;
            writeArea(spanned(line.p1(), line.p2()), colour);
            return true;
        });
    }
    if (lines.empty())
        return;
    paintWithin([&] { return withPen(area); },
                [&] { painter.drawLines(lines.data(), static_cast<int>(lines.size())); });
}

const ShapedTexts::Glyphs* Canvas::Impl::glyphsOf(const String& text, const QString& line) {
    if (!printableAscii(text))
        return nullptr;
    if (!std::exchange(shapesSelected, true))
        shapes.select(painter.font());
    return &shapes.of(line);
}

// With a pixel more all round for the edges that smoothing touches: the ink of the glyphs,
// and of an opaque text the box of its line, which its background fills.
QRect Canvas::Impl::textArea(QPoint baseline, const QString& line,
                             const ShapedTexts::Glyphs* glyphs) {
    QRectF area;
    if (glyphs != nullptr) {
        area = glyphs->covered.translated(baseline.x(), baseline.y() - glyphs->ascent);
    } else {
        const QFontMetrics& metrics = font->metrics;
        area = QRectF(metrics.boundingRect(line).translated(baseline)) |
               QRectF(baseline.x(), baseline.y() - metrics.ascent(),
                      metrics.horizontalAdvance(line), metrics.height());
    }
    return area.toAlignedRect().adjusted(-1, -1, 1, 1);
}

// The glyphs drawn as they are, over the boxes of their runs filled with the background when
// it is opaque, give the pixels of drawText.
void Canvas::Impl::paintText(QPoint baseline, const QString& line,
                             const ShapedTexts::Glyphs* glyphs) {
    if (glyphs == nullptr)
        return painter.drawText(baseline, line);
    const QPointF top(baseline.x(), baseline.y() - glyphs->ascent);
    if (opaque)
        for (const QGlyphRun& run : glyphs->runs)
            painter.fillRect(run.boundingRect().translated(top), painter.background());
    for (const QGlyphRun& run : glyphs->runs)
        painter.drawGlyphRun(top, run);
}

void Canvas::Impl::selectFont(const CellFont& chosen) {
    painter.setFont(chosen.font);
    font = &chosen;
    shapesSelected = false;
}

void Canvas::Impl::setTransparent() {
    if (!opaque)
        return;
    opaque = false;
    painter.setBackgroundMode(Qt::TransparentMode);
}

const CellFont* Canvas::Impl::fontOf(const String& face, int32_t size, bool bold) {
    FontWish wish{face.c_str(), face.Length() == 0 ? 0 : size, face.Length() == 0 ? false : bold};
    auto found = fonts.find(wish);
    if (found == fonts.end()) {
        std::optional<CellFont> made;
        if (face.Length() == 0 || size >= 1)
            made.emplace(makeFont(wish, &image));
        found = fonts.emplace(std::move(wish), std::move(made)).first;
    }
    return found->second ? &*found->second : nullptr;
}

CellFont Canvas::Impl::makeFont(const FontWish& wish, const QPaintDevice* device) {
    const auto& [face, size, bold] = wish;
    if (face.empty()) {
        const QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        const QFontMetrics metrics(system, device);
        return CellFont{system, metrics, metrics.height()};
    }
    QFont font(QString::fromLatin1(face.c_str()));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(fittingPixelSize(font, size, device));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return CellFont{font, QFontMetrics(font, device), size};
}

const CellFont& Canvas::Impl::measureIn(const String& face, int32_t size) {
    const CellFont* chosen = fontOf(face, size, false);
    return chosen != nullptr ? *chosen : *font;
}

Canvas::Canvas(int32_t width, int32_t height)
    : d(std::make_unique<Impl>(VX{std::max(width, 0), std::max(height, 0)})) {}

Canvas::~Canvas() = default;

// Ending and beginning a painter costs more than restoring the state it began with.
void Canvas::reset() {
    d->settle();
    d->renew();
}

void Canvas::resize(VX size) {
    d->settle();
    d->end();
    d->begin(VX{std::max(size.x, 0), std::max(size.y, 0)});
}

VX Canvas::clientSize() const {
    return VX{d->width, d->height};
}

void Canvas::setYUp(bool up) {
    d->yUp = up;
}

bool Canvas::yUp() const {
    return d->yUp;
}

void Canvas::setXor(bool on) {
    d->xorOn = on;
    if (!on) {
        selectFill(true);
        return;
    }
    d->setMode(QPainter::RasterOp_SourceXorDestination);
    d->brush = QBrush();
    d->painter.setBrush(Qt::NoBrush);
    setPen(rgb(255, 255, 255), 'S');
}

void Canvas::setClip(const VRect& r) {
    if (r.x1 == r.x2 || r.y1 == r.y2)
        d->clip.reset();
    else
        d->clip = d->deviceRect(r);
    d->applyClip();
}

void Canvas::fillRect(ColourValue colour, const VRect& r) {
    const QRect area = (r.x1 == r.x2 || r.y1 == r.y2) ? d->wholeArea() : d->deviceRect(r);
    if (colour != colourNone)
        d->touch(area);
    if (!d->dry)
        d->writeArea(area, colour);
    d->setTransparent();
}

// A whole-area fill replaces one that is still pending; none fills nothing. Within a limit
// it fills only the limit's pixels.
void Canvas::fillBackground(ColourValue colour) {
    if (colour != colourNone && !d->dry) {
        // Everything still pending lies within the limit, which the background covers.
        d->pending.clear();
        d->pendingFills = 1;
        if (!d->limit)
            d->pending.push_back(Impl::PendingFill{colour, d->image.rect()});
        else
            for (const QRect& area : *d->limit)
                if (const QRect part = common(area, d->image.rect()); !part.isEmpty())
                    d->pending.push_back(Impl::PendingFill{colour, part});
    }
    d->setTransparent();
}

void Canvas::fillCells(const CellGrid& grid, std::span<const COLmark> cells,
                       std::optional<CellOrder> order, std::shared_ptr<const void> storage) {
    if (order ? !order->anyColoured()
              : std::none_of(cells.begin(), cells.end(),
                             [](const COLmark& c) { return c.colour != colourNone; }))
        return;
    d->setTransparent();
    if (d->dry && d->tracked == nullptr)
        return;
    std::vector<Span> columns = d->columnSpans(grid.columns);
    std::vector<Span> rows = d->rowSpans(grid.rows);
    if (!d->dry) {
        if (!order)
            order = orderOf(cells, columns.size(), rows.size());
        // Only cells that all have a colour can cover their columns and rows without a gap.
        const Span across = order->fillsEveryCell ? unionWithoutGaps(columns) : Span{0, 0};
        const Span down = order->fillsEveryCell ? unionWithoutGaps(rows) : Span{0, 0};
        d->settle(d->opaqueArea(across, down));
        const CellWriter::Cells fill{columns,
                                     rows,
                                     cells,
                                     *order,
                                     order->inGrid ? spanOrder(columns) : SpanOrder::none,
                                     order->inGrid ? spanOrder(rows) : SpanOrder::none,
                                     !across.empty()};
        for (const QRect& area : d->areas)
            d->cells.write(area, fill);
    }
    if (d->tracked != nullptr)
        d->trackCells(std::move(columns), std::move(rows), cells, std::move(storage),
                      order && order->inGrid);
}

void Canvas::setPen(ColourValue colour, int8_t symbol) {
    if (colour == colourNone)
        return;
    d->penColour = colour;
    d->penSymbol = symbol;
    d->pen = QPen(colourOf(colour), 1, penStyle(symbol));
    d->painter.setPen(d->pen);
}

void Canvas::setFill(ColourValue colour, int8_t symbol) {
    d->fillColour = colour;
    d->fillSymbol = symbol;
}

void Canvas::selectFill(bool on) {
    const Qt::BrushStyle style = fillStyle(d->fillSymbol);
    if (!on || d->fillColour == colourNone || style == Qt::NoBrush) {
        d->brush = QBrush();
        d->painter.setBrush(Qt::NoBrush);
        d->setMode(QPainter::CompositionMode_SourceOver);
        return;
    }
    const bool merge = isPercentage(d->fillSymbol);
    const ColourValue colour =
        merge ? scaleColour(d->fillColour, static_cast<unsigned>(-d->fillSymbol)) : d->fillColour;
    d->brush = QBrush(colourOf(colour), style);
    d->painter.setBrush(d->brush);
    d->setMode(merge ? QPainter::RasterOp_SourceOrDestination
                     : QPainter::CompositionMode_SourceOver);
}

void Canvas::outline(bool on) {
    if (!on) {
        d->painter.setPen(d->pen);
        d->painter.setBrush(d->brush);
        return;
    }
    const bool hasColour = d->penColour != colourNone;
    d->painter.setPen(hasColour ? QPen(colourOf(d->penColour), 1) : QPen(Qt::NoPen));
    d->painter.setBrush(Qt::NoBrush);
}

void Canvas::setFont(const String& face, int32_t size, bool bold) {
    const CellFont* font = d->fontOf(face, size, bold);
    if (font != nullptr && font != d->font)
        d->selectFont(*font);
}

void Canvas::setTextColours(ColourValue foreground, ColourValue background) {
    if (foreground != colourNone)
        d->textColour = colourOf(foreground);
    if (background == colourNone) {
        d->setTransparent();
        return;
    }
    d->painter.setBackground(colourOf(background));
    d->painter.setBackgroundMode(Qt::OpaqueMode);
    d->opaque = true;
}

void Canvas::drawPixel(VX p) {
    if (d->penColour != colourNone)
        d->touch(QRect(d->device(p), QSize(1, 1)));
    if (!d->draws())
        return;
    d->settle();
    d->writePixel(d->device(p), d->penColour);
}

void Canvas::drawMatrix(VX corner, const ColourMatrix& m) {
    if (m.width() == 0 || m.height() == 0)
        return;
    const QPoint lowest(bounded(corner.x), bounded(d->pixelRow(int64_t{corner.y} - m.height())));
    const QPoint highest(bounded(int64_t{corner.x} + m.width() - 1),
                         bounded(d->pixelRow(int64_t{corner.y} - 1)));
    d->touch(QRect(lowest, highest).normalized());
    if (!d->draws())
        return;
    d->settle();
    for (int32_t r = 0; r < m.height(); ++r) {
        const int64_t y = int64_t{corner.y} - m.height() + r;
        const int row = bounded(d->pixelRow(y));
        for (int32_t c = 0; c < m.width(); ++c)
            d->writePixel(QPoint(bounded(int64_t{corner.x} + c), row), m.at(c, r));
    }
}

void Canvas::drawRect(const VRect& r) {
    d->touch(withPen(d->deviceRect(r)));
    const bool draws = d->draws();
    if (d->fillSymbol != 0 && !d->xorOn) {
        selectFill(true);
        if (draws)
            d->paintRect(r);
    }
    if (!d->xorOn)
        selectFill(false);
    if (draws)
        d->paintRect(r);
}

void Canvas::drawLine(VX a, VX b) {
    const std::pair<VX, VX> ends{a, b};
    drawLines(std::span(&ends, 1));
}

void Canvas::drawLines(std::span<const std::pair<VX, VX>> ends) {
    d->lines.clear();
    for (const auto& [a, b] : ends)
        d->addLine(a, b);
    d->drawLines();
}

void Canvas::drawPolygon(std::span<const VX> points, bool closed) {
    QRect area;
    for (const VX& p : points)
        area |= QRect(d->device(p), QSize(1, 1));
    d->touch(withPen(area));
    const bool draws = d->draws();
    if (closed && d->fillSymbol != 0 && !d->xorOn) {
        selectFill(true);
        if (draws && d->brush.style() != Qt::NoBrush)
            d->fillPolygon(points);
    }
    if (!d->xorOn)
        selectFill(false);
    d->lines.clear();
    for (std::size_t i = points.size(); i > 1; --i)
        d->addLine(points[i - 2], points[i - 1]);
    if (closed && !points.empty())
        d->addLine(points.front(), points.back());
    d->drawLines();
}

void Canvas::drawText(VX p, const String& text) {
    if (d->tracked == nullptr && !d->draws())
        return;
    const int top = bounded(d->edgeRow(p.y) - d->font->cell);
    const QPoint baseline(bounded(p.x), top + d->font->metrics.ascent());
    const QString line = qtText(text);
    const ShapedTexts::Glyphs* glyphs = d->glyphsOf(text, line);
    const QRect area = d->textArea(baseline, line, glyphs);
    d->touch(area);
    if (!d->draws())
        return;
    const QPen before = d->painter.pen();
    d->copying([&] {
        d->painter.setPen(d->textColour);
        d->paintWithin([&] { return area; }, [&] { d->paintText(baseline, line, glyphs); });
    });
    d->painter.setPen(before);
}

VX Canvas::textExtent(const String& text) const {
    return extentIn(d->font->metrics, d->font->cell, text);
}

VX Canvas::textExtent(const String& text, const String& face, int32_t size) const {
    const CellFont& font = d->measureIn(face, size);
    return extentIn(font.metrics, font.cell, text);
}

int32_t Canvas::lineHeight(const String& face, int32_t size) const {
    return d->measureIn(face, size).cell;
}

bool Canvas::drawBitmap(std::span<const unsigned char> bytes, VX corner) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return false;
    const QImage picture = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "BMP");
    if (picture.isNull())
        return false;
    // Only the part that lands on the image is converted: a file of a few bytes may hold a
    // compressed picture of millions of pixels.
    const QPoint at(bounded(corner.x), bounded(d->edgeRow(corner.y)));
    const QRect shown = QRect(at, picture.size()).intersected(d->image.rect());
    if (shown.isEmpty())
        return true;
    d->touch(shown);
    if (!d->draws())
        return true;
    QImage part = picture.copy(shown.translated(-at));
    part.convertTo(QImage::Format_RGB32);
    d->copying([&] {
        d->paintWithin([&] { return shown; }, [&] { d->painter.drawImage(shown.topLeft(), part); });
    });
    return true;
}

const QImage& Canvas::image() const {
    d->settle();
    return d->image;
}

void Canvas::track(Tracked* into) {
    d->tracked = into;
}

void Canvas::setDry(bool dry) {
    d->dry = dry;
}

bool Canvas::idle() const {
    return d->dry && d->tracked == nullptr;
}

void Canvas::restrict(const QRegion* region) {
    d->settle();
    if (region != nullptr)
        d->limit = *region;
    else
        d->limit.reset();
    d->applyClip();
}

void Canvas::setImage(const QImage& picture) {
    d->pending.clear();
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const int rows = std::min(pixels.height(), d->image.height());
    const auto bytes = static_cast<std::size_t>(std::min(pixels.bytesPerLine(), d->bytesPerLine));
    for (int y = 0; y < rows; ++y)
        std::memcpy(d->rowAt(y), pixels.constScanLine(y), bytes);
}
