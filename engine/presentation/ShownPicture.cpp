#include "engine/presentation/ShownPicture.h"

#include "engine/model/PictureSpace.h"
#include "engine/presentation/ItemPresenters.h"
#include "engine/presentation/PresentState.h"
#include "engine/presentation/Regions.h"
#include "engine/presentation/Walk.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace {

QRect cellArea(Span column, Span row) {
    return QRect(QPoint(column.low, row.low), QPoint(column.high - 1, row.high - 1));
}

// Beyond this many cells, an array's damage is that of its tiles: the grid is divided into
// tileSide × tileSide tiles, and each damages the rectangle around its own changed cells.
constexpr std::size_t mostCells = 64;
constexpr std::size_t tileSide = 8;
// Beyond this many rectangles a region of damage costs more to draw in, and to make, than the
// rectangle around it.
constexpr int mostRectangles = 256;
// A rectangle of damage costs drawing in and copying about as much as this many pixels more:
// gaps up to that size between rectangles side by side are damaged too.
constexpr int64_t rectanglePixels = 2048;

// The columns and rows of a tile's changed cells, from first to last.
struct TileBounds {
    std::size_t firstColumn = SIZE_MAX, lastColumn = 0, firstRow = SIZE_MAX, lastRow = 0;

    void add(std::size_t first, std::size_t last, std::size_t row) {
        firstColumn = std::min(firstColumn, first);
        lastColumn = std::max(lastColumn, last);
        firstRow = std::min(firstRow, row);
        lastRow = std::max(lastRow, row);
    }
    // The rectangle around those cells, and any between them.
    QRect rect(const DrawnCells& grid) const {
        if (firstColumn > lastColumn)
            return QRect();
        return cellArea(spanOf(grid.columns, firstColumn, lastColumn),
                        spanOf(grid.rows, firstRow, lastRow));
    }
    static Span spanOf(const std::vector<Span>& spans, std::size_t first, std::size_t last) {
        Span all = spans[first];
        for (std::size_t i = first + 1; i <= last; ++i)
            all = Span{std::min(all.low, spans[i].low), std::max(all.high, spans[i].high)};
        return all;
    }
};
using Tiles = std::array<TileBounds, tileSide * tileSide>;

// Tiles that leave little of the rectangle around them out cost more to draw in, one by one,
// than that rectangle.
QRegion joinedTiles(const Tiles& tiles, const DrawnCells& grid) {
    QRect around;
    int64_t covered = 0;
    std::vector<QRect> areas;
    for (const TileBounds& tile : tiles) {
        const QRect area = tile.rect(grid);
        around |= area;
        covered += int64_t{area.width()} * area.height();
        areas.push_back(area);
    }
    if (2 * covered > int64_t{around.width()} * around.height())
        return QRegion(around);
    return regionOf(areas);
}

// The tile of each of count columns or rows.
std::vector<std::size_t> tilesAlong(std::size_t count) {
    std::vector<std::size_t> tiles(count);
    for (std::size_t i = 0; i < count; ++i)
        tiles[i] = i * tileSide / count;
    return tiles;
}

// The changed cells of a grid, cell by cell while they are few, and by tiles.
class ChangedCells {
public:
    explicit ChangedCells(const DrawnCells& grid)
        : grid(grid), columnTiles(tilesAlong(grid.columns.size())),
          rowTiles(tilesAlong(grid.rows.size())) {}

    // The changed cells of a row, their columns from first to last.
    void addRow(std::size_t row, std::span<const std::size_t> columns) {
        const Span down = grid.rows[row];
        for (std::size_t k = 0; k < columns.size() && cells.size() <= mostCells; ++k)
            cells.push_back(cellArea(grid.columns[columns[k]], down));
        // A tile grows once for all its cells in the row.
        TileBounds* const tileRow = &tiles[rowTiles[row] * tileSide];
        for (std::size_t k = 0, last = 0; k < columns.size(); k = last + 1) {
            const std::size_t tile = columnTiles[columns[k]];
            for (last = k; last + 1 < columns.size() && columnTiles[columns[last + 1]] == tile;)
                ++last;
            tileRow[tile].add(columns[k], columns[last], row);
        }
    }
    void add(std::size_t column, std::size_t row) { addRow(row, {&column, 1}); }
    QRegion region() const {
        return cells.size() > mostCells ? joinedTiles(tiles, grid) : regionOf(cells);
    }

private:
    const DrawnCells& grid;
    const std::vector<std::size_t> columnTiles, rowTiles;
    std::vector<QRect> cells;
    Tiles tiles;
};

// The cells whose colour differs between two fillings of the same grid in the same order;
// none when the grids or the cells' places differ. Of cells in the grid's order, the places
// are known and only the colours are compared.
std::optional<QRegion> differingCells(const DrawnCells& a, const DrawnCells& b) {
    if (a.columns != b.columns || a.rows != b.rows || a.cells.size() != b.cells.size() ||
        a.inGrid != b.inGrid)
        return std::nullopt;
    if (a.cells.data() == b.cells.data())
        return QRegion();
    ChangedCells changed(a);
    const COLmark* const was = a.cells.data();
    const COLmark* const is = b.cells.data();
    const std::size_t count = a.cells.size(), columns = a.columns.size();
    if (a.inGrid) {
        // A row's changed columns are listed without a branch first: whether a cell changed
        // is as good as random, and a branch on it would be mispredicted often.
        std::vector<std::size_t> changedColumns(columns);
        for (std::size_t i = 0, row = 0; i < count; ++row) {
            std::size_t listed = 0;
            for (std::size_t column = 0; column < columns; ++column, ++i) {
                changedColumns[listed] = column;
                listed += was[i].colour != is[i].colour;
            }
            changed.addRow(row, std::span(changedColumns).first(listed));
        }
        return changed.region();
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (was[i].x != is[i].x || was[i].y != is[i].y)
            return std::nullopt;
        if (was[i].colour != is[i].colour)
            changed.add(std::size_t(was[i].x), std::size_t(was[i].y));
    }
    return changed.region();
}

} // namespace

QRegion ShownPicture::present(const PictureSpace& picture, Canvas& on) {
    canvas = &on;
    const Setting current = settingOf(picture, on);
    const bool comparable = known && current == setting;
    const uint64_t presented = picture.revision();
    damage = QRegion();
    if (comparable && presented == revision) {
        whole = false;
        canvas = nullptr;
        return damage;
    }
    whole = !comparable || mostChanged;
    if (!whole) {
        walk(picture, Phase::measuring);
        damage |= vanished();
        whole = whole || drewUnopened;
        damage = withSmallGapsFilled(damage, rectanglePixels);
        if (damage.rectCount() > mostRectangles)
            damage = damage.boundingRect();
    }
    if (whole) {
        damage = QRegion();
        comparing = comparable;
        walk(picture, Phase::recording);
        if (comparing)
            damage |= vanished();
        comparing = false;
    } else {
        on.restrict(&damage);
        walk(picture, Phase::drawing);
        on.restrict(nullptr);
    }
    last.swap(now);
    lastVisits.swap(nowVisits);
    setting = current;
    revision = presented;
    // Without an opened canvas a presentation draws over what was there, whatever it was.
    known = !drewUnopened;
    mostChanged = comparable && coversMost(damage);
    const QRegion changedPixels = whole ? QRegion(wholeImage()) : damage;
    canvas = nullptr;
    return changedPixels;
}

void ShownPicture::walk(const PictureSpace& picture, Phase walked) {
    phase = walked;
    next = 0;
    opening = false;
    drewUnopened = false;
    if (phase != Phase::drawing) {
        now.clear();
        nowVisits.clear();
        openVisits.clear();
    }
    canvas->setDry(phase == Phase::measuring);
    presentationPhase(picture, canvas, this);
    canvas->setDry(false);
}

void ShownPicture::opened(uint64_t look) {
    opening = true;
    const Drawn drawn{look, 0, wholeImage(), nullptr, Reach::nowhere()};
    const bool same = previous() != nullptr && previous()->sameAs(drawn);
    if (phase == Phase::measuring)
        whole = whole || !same;
    if (comparing && !same)
        damage = wholeImage();
    if (phase != Phase::drawing)
        now.push_back(drawn);
    ++next;
}

std::size_t ShownPicture::enter() {
    if (phase == Phase::drawing)
        return 0;
    openVisits.push_back(nowVisits.size());
    nowVisits.push_back(Visit{Reach::nowhere(), 0, 0});
    return openVisits.back();
}

void ShownPicture::leave(std::size_t visit) {
    if (phase == Phase::drawing)
        return;
    openVisits.pop_back();
    Visit& left = nowVisits[visit];
    left.endVisit = nowVisits.size();
    left.endDrawn = now.size();
    if (!openVisits.empty())
        nowVisits[openVisits.back()].reach |= left.reach;
}

void ShownPicture::reached() {
    if (!openVisits.empty())
        nowVisits[openVisits.back()].reach |= now.back().reach;
}

void ShownPicture::draw(const ItemPresenter& kind, const SubItem& item, const PresentState& state) {
    drewUnopened = drewUnopened || !opening;
    if (phase == Phase::recording) {
        now.push_back(tracked(kind, item, state));
        reached();
        if (comparing)
            compare();
    } else if (phase == Phase::measuring) {
        measure(kind, item, state);
        reached();
    } else {
        // Primitives that draw nowhere near the damage draw dry: they still leave the canvas
        // settings that those after them draw with.
        const bool meets = next >= now.size() || damage.intersects(now[next].area);
        canvas->setDry(!meets);
        kind.draw(item, state);
        canvas->setDry(false);
    }
    ++next;
}

// What a primitive recorded anew changed since the last presentation.
void ShownPicture::compare() {
    const Drawn* before = previous();
    if (before == nullptr || !before->sameAs(now.back()))
        damage |= changed(before, now.back());
}

const ShownPicture::Drawn* ShownPicture::previous() const {
    return next < last.size() ? &last[next] : nullptr;
}

// Where the primitives drew that the last presentation had beyond this one's.
QRegion ShownPicture::vanished() const {
    QRegion region;
    for (std::size_t i = now.size(); i < last.size(); ++i)
        region |= last[i].area;
    return region;
}

bool ShownPicture::coversMost(const QRegion& region) const {
    int64_t area = 0;
    for (const QRect& r : region)
        area += int64_t{r.width()} * r.height();
    const QRect image = wholeImage();
    return 2 * area > int64_t{image.width()} * image.height();
}

// The canvas is dry: a primitive drawn as before only passes its settings on.
void ShownPicture::measure(const ItemPresenter& kind, const SubItem& item,
                           const PresentState& state) {
    const Drawn* before = previous();
    if (before != nullptr &&
        before->sameAs(Drawn{state.look, item.stamp(), QRect(), nullptr, Reach::nowhere()})) {
        kind.draw(item, state);
        now.push_back(*before);
        return;
    }
    now.push_back(tracked(kind, item, state));
    damage |= changed(before, now.back());
}

ShownPicture::Drawn ShownPicture::tracked(const ItemPresenter& kind, const SubItem& item,
                                          const PresentState& state) {
    Tracked where;
    canvas->track(&where);
    const Reach reach = kind.draw(item, state);
    canvas->track(nullptr);
    return Drawn{state.look, item.stamp(), where.touched,
                 where.operations == 1 ? where.cells : nullptr, reach};
}

// An array drawn again over the same grid in the same state changed only where its cells did.
QRegion ShownPicture::changed(const Drawn* before, const Drawn& drawn) const {
    if (before == nullptr)
        return drawn.area;
    if (before->look == drawn.look && before->area == drawn.area && before->cells && drawn.cells)
        if (const std::optional<QRegion> cells = differingCells(*before->cells, *drawn.cells))
            return *cells & drawn.area;
    return QRegion(before->area) | drawn.area;
}

bool ShownPicture::shows(const PictureSpace& picture, uint64_t pictureRevision,
                         const Canvas& on) const {
    return known && settingOf(picture, on) == setting && pictureRevision == revision;
}

ShownPicture::Setting ShownPicture::settingOf(const PictureSpace& picture, const Canvas& on) {
    return Setting{on.clientSize().x, on.clientSize().y, picture.pixmaps.Stamp()};
}

QRect ShownPicture::wholeImage() const {
    const VX size = canvas->clientSize();
    return QRect(0, 0, size.x, size.y);
}

bool PickReach::beyond(std::size_t visit) const {
    return visit < shown.lastVisits.size() && !shown.lastVisits[visit].reach.holds(pick);
}

void PickReach::leave(std::size_t visit) {
    if (visit >= shown.lastVisits.size())
        return;
    nextVisit = shown.lastVisits[visit].endVisit;
    nextDrawn = shown.lastVisits[visit].endDrawn;
}

bool PickReach::beyondNextPrimitive() {
    const std::size_t drawn = nextDrawn++;
    return drawn < shown.last.size() && !shown.last[drawn].reach.holds(pick);
}
