#include "engine/EngineLog.h"
#include "engine/model/PictureSpace.h"
#include "engine/presentation/Canvas.h"
#include "engine/presentation/Faces.h"
#include "engine/presentation/ItemPresenters.h"
#include "engine/presentation/PixMapDrawing.h"
#include "engine/presentation/PresentState.h"
#include "engine/presentation/ResponsePath.h"
#include "engine/presentation/Walk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>

namespace {

constexpr ColourValue white = rgb(255, 255, 255);

// Grid lines at from + ((origin − from) rem step) + k·step below to. Lines off the canvas
// (below 0 or beyond extent) are not drawn, which bounds the count by the canvas size.
template <typename Draw>
void forGridLines(int64_t origin, int64_t from, int64_t to, int64_t step, int64_t extent,
                  Draw draw) {
    if (step <= 0)
        return;
    int64_t u = (origin - from) % step + from;
    if (u < 0)
        u += (-u + step - 1) / step * step;
    for (const int64_t end = std::min(to, extent + 1); u < end; u += step)
        draw(static_cast<int32_t>(u));
}

// Whole pixels per grid division; not positive when the divisions do not fit.
int64_t gridStep(int32_t from, int32_t to, int32_t divisions) {
    return divisions != 0 ? std::llabs(int64_t{to} - from) / divisions : 0;
}

// nx columns and ny rows of whole pixels over the window, one line through the origin.
void drawGrid(Canvas& canvas, const PresentState& s, VX divisions) {
    const VRect w = s.window;
    const VX extent = canvas.clientSize();
    forGridLines(s.pos.x, w.x1, w.x2, gridStep(w.x1, w.x2, divisions.x), extent.x, [&](int32_t u) {
        canvas.drawLine(VX{u, w.y1}, VX{u, w.y2});
    });
    forGridLines(s.pos.y, w.y1, w.y2, gridStep(w.y1, w.y2, divisions.y), extent.y, [&](int32_t v) {
        canvas.drawLine(VX{w.x1, v}, VX{w.x2, v});
    });
}

// Where the lines of a text lie on the canvas: one font high each, below the first line's
// upper left corner at the anchor. Drawing and picking place them alike.
class TextLines {
public:
    TextLines(const Text& text, const PresentState& s, const Canvas& canvas)
        : top(s.toCanvas(text.anchor)),
          lineHeight(canvas.lineHeight(s.font().face, s.font().size)) {}

    // The lower left corner of line i.
    VX corner(int64_t i) const {
        return VX{top.x, pixelOf(static_cast<double>(top.y - (i + 1) * lineHeight))};
    }
    // Right of the left edge, over the lines.
    Reach reach(int64_t lines) const {
        if (lines == 0)
            return Reach::nowhere();
        return Reach::between(VX{top.x, corner(lines - 1).y}, VX{INT32_MAX, top.y});
    }

    const VX top;
    const int32_t lineHeight;
};

// A hit dx pixels into line i of a text, width pixels wide: the character column and the
// line number; for a menu, the line's first word.
Hit lineHit(const Text& text, const String& line, int64_t i, int64_t dx, int64_t width) {
    if (text.keyNumber() == keyMenu)
        return Hit{"menu", firstWord(line)};
    return Hit{"text", textOf(VX{static_cast<int32_t>(line.Length() * dx / width),
                                 static_cast<int32_t>(i)})};
}

// Where an image lies on the canvas: the newest pixel map of its name, with its lower left
// corner at the anchor. None without a map loaded whole.
struct ImagePlace {
    static std::optional<ImagePlace> of(const Image& item, const PresentState& s) {
        const NPixMap* map = s.picture().findPixMap(item.value);
        if (map == nullptr || map->error() != PixMapError::none)
            return std::nullopt;
        return ImagePlace{*map, s.toCanvas(item.anchor)};
    }
    // The upper left corner.
    VX top() const { return VX{at.x, pixelOf(static_cast<double>(int64_t{at.y} + map.size().y))}; }
    VRect area() const {
        return VRect{at.x, at.y, clampPixel(int64_t{at.x} + map.size().x), top().y};
    }
    Reach reach() const {
        const VRect a = area();
        return Reach::between(VX{std::min(a.x1, a.x2), std::min(a.y1, a.y2)},
                              VX{std::max(a.x1, a.x2), std::max(a.y1, a.y2)});
    }

    const NPixMap& map;
    VX at;
};

// The array's cells over the window: columns × rows, each one pixel larger than its step so
// that neighbours meet. Row 0 is the lowest.
class ArrayGrid {
public:
    ArrayGrid(const VRect& window, VX dim)
        : window(window), dim(dim), cellWidth(step(window.x1, window.x2, dim.x)),
          cellHeight(step(window.y1, window.y2, dim.y)), wide(pixelOf(cellWidth) + int64_t{1}),
          high(pixelOf(cellHeight) + int64_t{1}) {}

    bool empty() const { return dim.x == 0 || dim.y == 0; }
    // The cell under a canvas point: the products in integers, the quotients in floating
    // point, cut toward zero.
    VX cellAt(VX p) const {
        return VX{along(dim.x, int64_t{p.x} - window.x1, int64_t{window.x2} - window.x1),
                  along(dim.y, int64_t{p.y} - window.y1, int64_t{window.y2} - window.y1)};
    }
    VRect cell(const COLmark& mark) const {
        const VX across = column(mark.x), up = row(mark.y);
        return VRect{across.x, up.x, across.y, up.y};
    }
    // The edges of the first columns and rows, computed once for the cells that lie there.
    CellGrid edges(int32_t columns, int32_t rows) const {
        CellGrid grid;
        grid.columns.reserve(static_cast<std::size_t>(std::max(columns, 0)));
        grid.rows.reserve(static_cast<std::size_t>(std::max(rows, 0)));
        for (int32_t c = 0; c < columns; ++c)
            grid.columns.push_back(column(c));
        for (int32_t r = 0; r < rows; ++r)
            grid.rows.push_back(row(r));
        return grid;
    }

private:
    VX column(int32_t c) const { return edgesFrom(window.x1, c * cellWidth, wide); }
    VX row(int32_t r) const { return edgesFrom(window.y1, r * cellHeight, high); }
    static VX edgesFrom(int32_t origin, double offset, int64_t size) {
        const int64_t low = origin + int64_t{pixelOf(offset)};
        return VX{clampPixel(low), clampPixel(low + size)};
    }
    static int32_t along(int32_t cells, int64_t offset, int64_t side) {
        return pixelOf(static_cast<double>(cells * offset) / static_cast<double>(std::llabs(side)));
    }
    static double step(int32_t from, int32_t to, int32_t cells) {
        return cells != 0 ? std::abs(static_cast<double>(int64_t{to} - from)) / cells : 0;
    }

    VRect window;
    VX dim;
    double cellWidth;
    double cellHeight;
    int64_t wide; // pixels of a cell, one more than its step
    int64_t high;
};

// Cells within the array's size are drawn by pixel rows over edges computed once; marks placed
// elsewhere (which statements never make) cell by cell, keeping the order of all. Cells in
// the grid's order, as statements make them, are looked at once before they are drawn: an
// array of thousands of cells is read from memory at the speed of drawing it.
void drawCells(Canvas& canvas, const ArrayGrid& grid, const Array& array) {
    const CellGrid edges = grid.edges(array.grid().x, array.grid().y);
    const std::size_t columns = edges.columns.size(), rows = edges.rows.size();
    const std::span<const COLmark> all(array.value.begin(), array.value.end());
    if (array.order.inGrid)
        return canvas.fillCells(edges, all, array.order, array.value.storage());
    const auto inGrid = [columns, rows](const COLmark& m) {
        return m.x >= 0 && m.y >= 0 && std::size_t(m.x) < columns && std::size_t(m.y) < rows;
    };
    const COLmark* first = array.value.begin();
    const COLmark* const end = array.value.end();
    for (const COLmark* mark = first; mark != end; ++mark) {
        if (inGrid(*mark))
            continue;
        canvas.fillCells(edges, std::span(first, mark));
        if (mark->colour != colourNone)
            canvas.fillRect(mark->colour, grid.cell(*mark));
        first = mark + 1;
    }
    canvas.fillCells(edges, std::span(first, end));
}

// A figure's vertices on the canvas; drawn as points with a marker or when it has one vertex.
struct FigureShape {
    FigureShape(const ValueSet<VXXF>& vertices, const PresentState& s) {
        for (const VXXF& v : vertices)
            points.add(s.transform(v), s);
        pointMode = s.marker != nullptr || points.left.size() == 1;
    }
    bool closed() const {
        return points.left.front().x == points.left.back().x &&
               points.left.front().y == points.left.back().y;
    }
    // The points near the pick, or the segments by the number of their first point.
    MergedHits hits(VX pick) const {
        MergedHits found;
        const std::vector<VX>& p = points.left;
        if (pointMode) {
            for (std::size_t i = 0; i < p.size(); ++i)
                if (nearPoint(p[i], pick))
                    found.add(static_cast<int64_t>(i));
            return found;
        }
        for (std::size_t i = 1; i < p.size(); ++i)
            if (nearSegment(p[i], p[i - 1], pick))
                found.add(static_cast<int64_t>(i - 1));
        return found;
    }
    // Stereo figures are never hit.
    Reach reach(const PresentState& s) const {
        return s.stereo() ? Reach::nowhere() : Reach::around(points.left, nearMargin);
    }

    StereoPoints points;
    bool pointMode;
};

void drawPoint(Canvas& canvas, VX p, const PresentState& s) {
    if (s.marker != nullptr) {
        const int32_t b = s.marker->width() / 2;
        canvas.drawMatrix(VX{p.x - b, p.y + b}, *s.marker);
        return;
    }
    canvas.drawPixel(p);
    if (s.style.symbol == 'B')
        canvas.drawPixel(VX{p.x + 1, p.y + 1});
}

void traceFigure(const StereoPoints& points) {
    std::ostream& log = engineLog();
    log << "Canvas showing figure\n";
    for (const VX& p : points.left)
        log << "\tpoint " << textOf(p) << std::endl;
}

} // namespace

// Every positional pick hits it, drawn or not.
Reach drawLocate(const Locate& item, const PresentState& state) {
    Canvas* canvas = state.canvas();
    if (item.value.x < 0 || canvas == nullptr)
        return Reach::anywhere();
    if (traceOn)
        engineLog() << "Canvas showing locator: " << textOf(state.window) << " grid "
                    << textOf(item.value) << std::endl;
    canvas->outline(true);
    canvas->drawRect(state.window);
    canvas->outline(false);
    drawGrid(*canvas, state, item.value);
    return Reach::anywhere();
}

// Every positional pick answers with its point in picture units.
std::optional<Hit> hitLocate(const Locate&, const PresentState& state) {
    if (!state.positionalPick())
        return std::nullopt;
    const VX pick = state.pick();
    return Hit{"locate", textOf(state.toPicture(VX3{pick.x, pick.y, 0}))};
}

Reach drawText(const Text& item, const PresentState& state) {
    if (traceOn)
        engineLog() << "Canvas showing text " << item.value.AsText() << " at "
                    << textOf(state.toCanvas(item.anchor)) << std::endl;
    Canvas* canvas = state.canvas();
    if (canvas == nullptr)
        return Reach::nowhere();
    const TextLines lines(item, state, *canvas);
    const bool menu = item.keyNumber() == keyMenu;
    int64_t i = 0;
    for (const String& line : item.value) {
        const bool current = menu && firstWord(line) == state.state();
        canvas->setTextColours(colourNone, current ? white : colourNone);
        canvas->drawText(lines.corner(i++), line);
    }
    canvas->setTextColours(colourNone, colourNone);
    return lines.reach(i);
}

// The line under the pick, placed as the drawing places it, strictly inside its text box.
// The lines are one font high and do not overlap: only the first whose band holds the pick
// can be hit, and every one starts at the first line's left edge.
std::optional<Hit> hitText(const Text& item, const PresentState& state) {
    const Canvas* canvas = state.canvas();
    if (!state.positionalPick() || canvas == nullptr)
        return std::nullopt;
    const TextLines lines(item, state, *canvas);
    const VX pick = state.pick();
    if (pick.x <= lines.top.x || pick.y >= lines.top.y)
        return std::nullopt;
    int64_t i = 0;
    for (const String& line : item.value) {
        const VX corner = lines.corner(i);
        if (corner.y < pick.y && pick.y < int64_t{corner.y} + lines.lineHeight) {
            const int64_t dx = int64_t{pick.x} - corner.x;
            const int64_t width = canvas->textExtent(line, state.font().face, state.font().size).x;
            if (dx >= width)
                return std::nullopt;
            return lineHit(item, line, i, dx, width);
        }
        ++i;
    }
    return std::nullopt;
}

Reach drawImage(const Image& item, const PresentState& state) {
    const std::optional<ImagePlace> place = ImagePlace::of(item, state);
    if (!place)
        return Reach::nowhere();
    if (traceOn)
        engineLog() << "Canvas showing image '" << item.value << "' at " << textOf(place->at)
                    << " with error 0" << std::endl;
    if (Canvas* canvas = state.canvas())
        drawPixMap(*canvas, place->map, place->top());
    return place->reach();
}

// A pick reports its offset from the lower left corner.
std::optional<Hit> hitImage(const Image& item, const PresentState& state) {
    const std::optional<ImagePlace> place = ImagePlace::of(item, state);
    const VX pick = state.pick();
    if (!place || !state.positionalPick() || !Inside(place->area(), pick))
        return std::nullopt;
    return Hit{"image", textOf(VX{pick.x - place->at.x, pick.y - place->at.y})};
}

// Every positional pick that reaches it hits a cell.
Reach drawArray(const Array& item, const PresentState& state) {
    if (traceOn)
        engineLog() << "Canvas showing array " << item.value.AsText() << std::endl;
    const ArrayGrid grid(state.window, item.dim);
    Canvas* canvas = state.canvas();
    if (canvas == nullptr || grid.empty())
        return Reach::anywhere();
    // Drawing changes nothing here but the text background, which drawn cells leave
    // transparent.
    if (canvas->idle()) {
        if (item.order.anyColoured())
            canvas->setTextColours(colourNone, colourNone);
        return Reach::anywhere();
    }
    drawCells(*canvas, grid, item);
    return Reach::anywhere();
}

// Every positional pick that reaches an array hits a cell: the window has already tested it.
std::optional<Hit> hitArray(const Array& item, const PresentState& state) {
    if (!state.positionalPick())
        return std::nullopt;
    return Hit{"array", textOf(ArrayGrid(state.window, item.dim).cellAt(state.pick()))};
}

// Stereo draws every point and line twice, once for each eye.
Reach drawFigure(const Figure& item, const PresentState& state) {
    Canvas* canvas = state.canvas();
    if (item.value.First() == nullptr || canvas == nullptr)
        return Reach::nowhere();
    const FigureShape shape(item.value, state);
    if (traceOn)
        traceFigure(shape.points);
    if (!shape.pointMode) {
        drawPolygons(*canvas, shape.points, shape.closed());
        return shape.reach(state);
    }
    for (const std::vector<VX>* image : {&shape.points.left, &shape.points.right})
        for (const VX& p : *image)
            drawPoint(*canvas, p, state);
    return shape.reach(state);
}

std::optional<Hit> hitFigure(const Figure& item, const PresentState& state) {
    if (item.value.First() == nullptr || !state.positionalPick() || state.stereo())
        return std::nullopt;
    return FigureShape(item.value, state).hits(state.pick()).answer("figure");
}

Reach drawKey(const Key& item, const PresentState&) {
    if (traceOn)
        engineLog() << "Canvas showing key '" << item.value << "'\n";
    return Reach::nowhere();
}

// A typed key that is one of the key's characters, searched from the last one; both are
// compared as signed 8-bit codes.
std::optional<Hit> hitKey(const Key& item, const PresentState& state) {
    if (state.walk().pick.kind() != Pick::Kind::key)
        return std::nullopt;
    const int8_t typed = static_cast<int8_t>(state.pick().y);
    const char* keys = item.value.c_str();
    for (int i = item.value.Length() - 1; i >= 0; --i)
        if (static_cast<int8_t>(keys[i]) == typed)
            return Hit{"key", String(1, keys[i])};
    return std::nullopt;
}

Reach drawPoster(const Poster& item, const PresentState&) {
    if (traceOn)
        engineLog() << "Canvas showing poster '" << textOf(item.value) << "'\n";
    return Reach::nowhere();
}

// Only the posted event of the poster's number hits it.
std::optional<Hit> hitPoster(const Poster& item, const PresentState& state) {
    const Pick pick = state.walk().pick;
    if (pick.kind() != Pick::Kind::posted || pick.point().y != item.value.number)
        return std::nullopt;
    return Hit{"poster", item.value.name};
}
