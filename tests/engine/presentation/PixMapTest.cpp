/*
 * Checks that BMP files of many kinds load with the expected error code, report their size and
 * draw the right pixels, and that a bitmap that cannot be drawn leaves the canvas alone. The small
 * files are composed byte by byte in memory and written to a scratch folder, while the suite tests
 * read ready-made files from the test data folder. A drawing test loads a PixMap from such a path,
 * draws it on a fresh Board with y upward, and compares device pixels of the canvas image, whose
 * rows count downward. Loading and drawing are judged apart: error 0 says only that the checks on
 * loading passed, and drawPixMap tells by its result whether the content could be drawn.
 */
#include "engine/model/PixMap.h"

#include "engine/presentation/Canvas.h"
#include "engine/presentation/PixMapDrawing.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include <QImage>

namespace {

namespace fs = std::filesystem;

// Comes from the build as a macro and must name the folder that holds bmpsuite and bmp-malformed.
const fs::path testData = KORVI_TESTDATA;
constexpr ColourValue red = rgb(255, 0, 0);
constexpr ColourValue green = rgb(0, 255, 0);
constexpr ColourValue blue = rgb(0, 0, 255);
constexpr ColourValue grey = rgb(50, 60, 70);
// Differs from the four colours above, so a pixel that still has it was not painted by one of the
// bitmaps built here. It must stay equal to the colour Board fills with.
constexpr QRgb background = qRgb(1, 2, 3);

// Gives the code as a plain int, so that the case tables can list numbers and a failure prints
// them.
int errorOf(const PixMap& map) {
    return static_cast<int>(map.error());
}

// A ColourValue holds red in its lowest byte, then green, then blue; QRgb has red above green
// above blue, so the bytes are taken out one by one.
QRgb qtColour(ColourValue c) {
    return qRgb(c & 255, (c >> 8) & 255, (c >> 16) & 255);
}

// Stores the lowest byte first, as BMP headers need it: put(b, 2, 1000, 4) writes E8 03 00 00. The
// string must already reach at + bytes, since nothing is appended.
void put(std::string& b, std::size_t at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        b[at + i] = static_cast<char>(v >> (8 * i));
}

// A 24-bit BMP file; pixels are given row by row from the top.
std::string bmp24(int w, int h, const std::vector<ColourValue>& pixels, bool topDown = false) {
    // Each row is padded to a multiple of four bytes: 3 pixels take 9 bytes and fill 12, while 20
    // pixels take 60 and need no padding.
    const int stride = (w * 3 + 3) / 4 * 4;
    // The zero fill supplies the padding and the header fields that are not set below, among them
    // compression 0 for plain pixels. 54 is the 14-byte file header plus the 40-byte info header.
    std::string b(54 + stride * h, '\0');
    b[0] = 'B';
    b[1] = 'M';
    put(b, 2, static_cast<uint32_t>(b.size()), 4);
    put(b, 10, 54, 4);
    put(b, 14, 40, 4);
    put(b, 18, w, 4);
    // A negative height marks rows stored from the top; the cast keeps its two's complement bits
    // for put.
    put(b, 22, static_cast<uint32_t>(topDown ? -h : h), 4);
    put(b, 26, 1, 2);
    put(b, 28, 24, 2);
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x) {
            const ColourValue c = pixels[row * w + x];
            // Without topDown the last row comes first in the file. For a 3 × 2 picture the top
            // row then starts at 54 + 1 · 12 = 66 and the bottom row at 54.
            const std::size_t at = 54 + (topDown ? row : h - 1 - row) * stride + x * 3;
            // The file wants blue, green, red, so red and blue change places and green keeps its
            // byte.
            put(b, at, (c >> 16 & 255) | (c & 0xFF00) | (c & 255) << 16, 3);
        }
    return b;
}

// Writes the file into the test's scratch folder and answers its path there.
std::string writeFile(const std::string& name, const std::string& bytes) {
    const fs::path path = scratchPath(name);
    // Names such as "one/cell.bmp" bring a folder of their own, which must exist before the stream
    // can create the file.
    fs::create_directories(path.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a caller loads it. Binary mode keeps bytes of value 10 from being expanded on
    // platforms that translate line ends.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

// An off-screen canvas with y upward, cleared to the background.
struct Board {
    Board(int w, int h) : canvas(w, h) {
        canvas.setYUp(true);
        canvas.fillRect(rgb(1, 2, 3), VRect{});
    }
    // Compares every pixel, so a single stray one is noticed; it has meaning only while nothing
    // has been drawn on the board on purpose.
    bool untouched() const {
        const QImage& image = canvas.image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != background)
                    return false;
        return true;
    }
    Canvas canvas;
};

// Codes as the cases show them: 1 for a file that cannot be read or is shorter than the 54 header
// bytes, 2 for a wrong signature or a declared size too small for the headers, 4 for a file
// shorter than it declares.
TEST(PixMap, ErrorCodes) {
    // The full file has 54 + 8 · 60 = 534 bytes; it is made to declare 1000 and is then cut to
    // 500, so it ends before its declared size.
    std::string declaresMore = bmp24(20, 8, std::vector<ColourValue>(160, red));
    put(declaresMore, 2, 1000, 4);
    declaresMore.resize(500);
    std::string declaresTooLittle = bmp24(2, 2, std::vector<ColourValue>(4, red));
    // 40 is less than the 54 bytes of the two headers, although the file itself is complete.
    put(declaresTooLittle, 2, 40, 4);
    std::string mb(60, '\0');
    mb[0] = 'M';
    mb[1] = 'B';
    struct Case {
        const char* file;
        std::string bytes;
        int error;
    };
    // The first case has 2 + 51 = 53 bytes, one less than the headers take. The 60 bytes of mb are
    // long enough, so that its signature decides.
    const Case cases[] = {
        {"short.bmp", std::string("BM") + std::string(51, '\0'), 1},
        {"mb.bmp", mb, 2},
        {"tiny.bmp", declaresTooLittle, 2},
        {"cut.bmp", declaresMore, 4},
        {"good.bmp", bmp24(2, 2, std::vector<ColourValue>(4, red)), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(PixMap(writeFile(c.file, c.bytes).c_str())), c.error) << c.file;
    EXPECT_EQ(errorOf(PixMap(scratchPath("no such file.bmp").c_str())), 1);
    EXPECT_EQ(errorOf(PixMap(".")), 1) << "a folder";
}

// The top-down file stores its height as −2, yet the size must come out as 2. A file that could
// not be read measures 0 by 0.
TEST(PixMap, SizeFromTheHeader) {
    const std::string up = writeFile("up.bmp", bmp24(3, 2, std::vector<ColourValue>(6, red)));
    const std::string down =
        writeFile("down.bmp", bmp24(3, 2, std::vector<ColourValue>(6, red), true));
    for (const std::string& file : {up, down}) {
        const VX size = PixMap(file.c_str()).size();
        EXPECT_EQ(size.x, 3) << file;
        EXPECT_EQ(size.y, 2) << file;
    }
    const VX none = PixMap(scratchPath("no such file.bmp").c_str()).size();
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
}

TEST(PixMap, DrawsWithTheUpperLeftCornerAtThePoint) {
    const std::vector<ColourValue> pixels = {red, green, blue, grey, red, green};
    const std::string up = writeFile("up.bmp", bmp24(3, 2, pixels));
    const std::string down = writeFile("down.bmp", bmp24(3, 2, pixels, true));
    for (const std::string& file : {up, down}) {
        SCOPED_TRACE(file);
        Board board(50, 40);
        ASSERT_TRUE(drawPixMap(board.canvas, PixMap(file.c_str()), VX{10, 20}));
        const QImage& image = board.canvas.image();
        // With y upward, 20 on a canvas 40 pixels high is device row 40 − 20 = 20, and the
        // picture's rows follow downward from there. Both storage orders must give the same image.
        for (int row = 0; row < 2; ++row)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(image.pixel(10 + x, 40 - 20 + row), qtColour(pixels[row * 3 + x]))
                    << file << " " << x << "," << row;
        // The neighbours to the left of and above the corner show that the picture is not shifted
        // by one.
        EXPECT_EQ(image.pixel(9, 20), background);
        EXPECT_EQ(image.pixel(10, 19), background);
    }
}

TEST(PixMap, DrawsThePartThatLandsOnTheCanvas) {
    const std::vector<ColourValue> pixels = {red, green, blue, grey, red, green};
    const String edge = writeFile("edge.bmp", bmp24(3, 2, pixels)).c_str();
    struct Seen {
        int x, y, pixel;
    };
    // With the corner at (−1, 41) the picture starts at device column −1 and row −1, so its pixel
    // in column 1 of row 1, index 1 · 3 + 1 = 4, lands on (0, 0). With (48, 1) it starts at row
    // 39, and only its first two pixels of the top row fit.
    const struct {
        VX corner;
        std::vector<Seen> seen; // device pixels and the picture's pixel (row by row) there
    } cases[] = {
        {VX{-1, 41}, {{0, 0, 4}, {1, 0, 5}}},    // across the upper left corner
        {VX{48, 1}, {{48, 39, 0}, {49, 39, 1}}}, // across the lower right corner
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(textOf(c.corner).c_str());
        Board board(50, 40);
        ASSERT_TRUE(drawPixMap(board.canvas, PixMap(edge), c.corner));
        for (const Seen& at : c.seen)
            EXPECT_EQ(board.canvas.image().pixel(at.x, at.y), qtColour(pixels[at.pixel]))
                << c.corner.x << " " << at.x << "," << at.y;
    }
    // Needs a board of its own, as untouched() would fail on one already drawn on. The result is
    // true even though no pixel lands: it tells that the bitmap was drawable, not that something
    // can be seen. The extreme corner values also test the arithmetic on coordinates.
    Board board(50, 40);
    EXPECT_TRUE(drawPixMap(board.canvas, PixMap(edge), VX{INT32_MIN, INT32_MAX}));
    EXPECT_TRUE(board.untouched()) << "far outside";
}

TEST(PixMap, NamesAreTheFilePartWithoutExtension) {
    struct Case {
        const char* path;
        const char* name;
    };
    // Slash, backslash and colon all end the folder part, and only the last dot after it starts
    // the extension: "x.y.bmp" gives "x.y", and the dot in "/a.b/c/cell" cuts nothing. A path that
    // ends in a separator has an empty name.
    const Case cases[] = {
        {"C:\\pix\\cell.bmp", "cell"},
        {"cell", "cell"},
        {"pix/cell.bmp", "cell"},
        {"/a.b/c/cell", "cell"},
        {"D:x.y.bmp", "x.y"},
        {"d:\\one/two\\cell.b", "cell"},
        {"pix/", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(pixMapName(c.path).c_str(), c.name) << c.path;
}

// The two files share a name but differ in width, so the width tells which one a lookup finds. The
// third load fails: it is logged with error 1 but adds no entry and does not hide the earlier
// ones.
TEST(PixMap, LoadingPutsTheNewestFirstAndLogsEveryLoad) {
    const std::string one =
        writeFile("one/cell.bmp", bmp24(2, 1, std::vector<ColourValue>(2, red)));
    const std::string two =
        writeFile("two/cell.bmp", bmp24(3, 2, std::vector<ColourValue>(6, red)));
    const std::string gone = scratchPath("gone/cell.bmp");
    const LogCapture log;
    ValueSet<NPixMap> pixmaps;
    loadPixMap(pixmaps, one.c_str());
    loadPixMap(pixmaps, two.c_str());
    loadPixMap(pixmaps, gone.c_str());
    EXPECT_STREQ(pixmaps.AsText().c_str(), "cell cell ");
    const NPixMap* newest = pixMapNamed(pixmaps, "cell");
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->size().x, 3);
    // Names are compared with regard to case.
    EXPECT_EQ(pixMapNamed(pixmaps, "Cell"), nullptr);
    EXPECT_EQ(log.str(), "Pixmap 'cell' loaded from file '" + one + "' with error 0\n" +
                             "Pixmap 'cell' loaded from file '" + two + "' with error 0\n" +
                             "Pixmap 'cell' loaded from file '" + gone + "' with error 1\n");
}

TEST(PixMap, CopiesKeepTheBytes) {
    const std::string file = writeFile("copy.bmp", bmp24(2, 2, {red, green, blue, grey}));
    ValueSet<NPixMap> pixmaps;
    loadPixMap(pixmaps, file.c_str());
    const ValueSet<NPixMap> shared = pixmaps;
    // Emptying the first set must not take the bitmap away from the copied set, and the copy of
    // the single map below must be drawable too.
    pixmaps.Clear();
    const NPixMap* kept = pixMapNamed(shared, "copy");
    ASSERT_NE(kept, nullptr);
    const NPixMap copy = *kept;
    Board board(10, 10);
    ASSERT_TRUE(drawPixMap(board.canvas, copy, VX{0, 10}));
    // Corner (0, 10) is the upper left of this board, so device pixel (1, 1) is the picture's last
    // one, grey.
    EXPECT_EQ(board.canvas.image().pixel(1, 1), qtColour(grey));
}

// A 4 × 2 RLE8 file with a palette of red and green and the pixel data given, which starts
// right after the palette.
std::string rle8(const std::string& pixels) {
    // 62 is 14 + 40 bytes of headers plus two palette entries of 4 bytes each.
    std::string b(62, '\0');
    b[0] = 'B';
    b[1] = 'M';
    b += pixels;
    // Has to follow the appending of the pixel data, because the declared size must include them.
    put(b, 2, static_cast<uint32_t>(b.size()), 4);
    put(b, 10, 62, 4);
    put(b, 14, 40, 4);
    put(b, 18, 4, 4);
    put(b, 22, 2, 4);
    put(b, 26, 1, 2);
    put(b, 28, 8, 2);
    put(b, 30, 1, 4); // RLE8
    put(b, 46, 2, 4); // colours used
    // Written lowest byte first this becomes 00 00 FF 00, that is blue 0, green 0, red 255: index
    // 0 is red and index 1 green.
    put(b, 54, 0xFF0000, 4);
    put(b, 58, 0x00FF00, 4);
    return b;
}

// Compressed data are bounded by the decoder alone, so no data at all must not be handed
// to it: the pixel offset then points just past the file.
TEST(PixMap, AnRleBitmapWhosePixelOffsetEqualsTheFileSizeIsNotDrawn) {
    // With no pixel data the file is 62 bytes long and its pixel offset is 62 as well. The headers
    // still load with error 0 and a width of 4; only drawable() and the draw refuse it.
    const PixMap empty(writeFile("rle-empty.bmp", rle8("")).c_str());
    EXPECT_EQ(errorOf(empty), 0);
    EXPECT_EQ(empty.size().x, 4);
    EXPECT_FALSE(empty.drawable());
    Board board(8, 8);
    EXPECT_FALSE(drawPixMap(board.canvas, empty, VX{0, 8}));
    EXPECT_TRUE(board.untouched());
    // The length 8 is needed because the bytes contain zeros, at which a plain C string would end.
    // They read: four pixels of index 0, end of line, four pixels of index 0, end of bitmap.
    const std::string twoRowsOfRed = std::string("\x04\x00\x00\x00\x04\x00\x00\x01", 8);
    const PixMap red(writeFile("rle-red.bmp", rle8(twoRowsOfRed)).c_str());
    ASSERT_TRUE(drawPixMap(board.canvas, red, VX{0, 8}));
    // The local map named red hides the colour constant here, hence the spelled-out rgb().
    EXPECT_EQ(board.canvas.image().pixel(3, 1), qtColour(rgb(255, 0, 0)));
}

// The first differing pixel, or nothing.
std::string differences(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return "size";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return std::to_string(x) + "," + std::to_string(y) + ": " +
                       std::to_string(a.pixel(x, y)) + " " + std::to_string(b.pixel(x, y));
    return "";
}

fs::path dataFolder(const char* name) {
    return testData / name;
}

std::vector<fs::path> bitmapsIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".bmp")
            files.push_back(entry.path());
    // A directory iterator gives no fixed order; sorting makes runs and their messages repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

// Draws the file's pixel map at the upper left corner; a failed draw must leave the canvas
// as it was. Returns whether it drew.
bool drawOnBoard(const PixMap& map, Board& board, const fs::path& file) {
    // The canvas height as y is the upper edge, so the picture's first row falls on device row 0.
    const bool drawn = drawPixMap(board.canvas, map, VX{0, board.canvas.image().height()});
    if (!drawn) {
        EXPECT_TRUE(board.untouched()) << file;
    }
    return drawn;
}

TEST(PixMapSuite, GoodFilesLoadAndDraw) {
    const fs::path folder = dataFolder("bmpsuite") / "g";
    for (const fs::path& file : bitmapsIn(folder)) {
        const PixMap map(file.c_str());
        EXPECT_EQ(errorOf(map), 0) << file;
        const VX size = map.size();
        EXPECT_TRUE(size.x > 100 && size.y > 30) << file;
        // The board is larger than the sizes demanded above, and a draw that reports success must
        // also have changed at least one pixel.
        Board board(160, 80);
        EXPECT_TRUE(drawOnBoard(map, board, file));
        EXPECT_FALSE(board.untouched()) << file;
    }
}

// Files that store one picture in different ways must draw the same pixels.
TEST(PixMapSuite, GoodFilesOfOnePictureDrawAlike) {
    const fs::path folder = dataFolder("bmpsuite") / "g";
    const std::vector<std::vector<const char*>> groups = {
        {"pal8.bmp", "pal8topdown.bmp", "pal8os2.bmp", "pal8rle.bmp", "pal8v4.bmp", "pal8v5.bmp"},
        {"pal4.bmp", "pal4rle.bmp"},
        {"rgb24.bmp", "rgb32.bmp", "rgb32bf.bmp", "rgb24pal.bmp"},
    };
    // The first file of a group is the reference. Each file gets a board of the reference's size,
    // so a smaller picture would leave background showing and differ.
    for (const auto& group : groups) {
        SCOPED_TRACE(group[0]);
        const PixMap first((folder / group[0]).c_str());
        Board expected(first.size().x, first.size().y);
        ASSERT_TRUE(drawOnBoard(first, expected, group[0]));
        for (const char* file : group) {
            Board board(first.size().x, first.size().y);
            ASSERT_TRUE(drawOnBoard(PixMap((folder / file).c_str()), board, file));
            EXPECT_EQ(differences(board.canvas.image(), expected.canvas.image()), "") << file;
        }
    }
}

TEST(PixMapSuite, QuestionableAndBadFilesAreHandledSafely) {
    const fs::path folder = dataFolder("bmpsuite");
    // The result of these draws is left open. What counts is that loading and drawing return, and
    // that drawOnBoard finds the canvas unchanged after a refusal.
    for (const char* sub : {"q", "b", "x"})
        for (const fs::path& file : bitmapsIn(folder / sub)) {
            const PixMap map(file.c_str());
            Board board(160, 80);
            drawOnBoard(map, board, file);
        }
    struct Case {
        const char* file;
        int error;
    };
    const Case cases[] = {{"b/shortfile.bmp", 4},
                          {"b/badfilesize.bmp", 4},
                          {"b/reallybig.bmp", 4},
                          {"x/ba-bm.bmp", 2}};
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(PixMap((folder / c.file).c_str())), c.error) << c.file;
}

TEST(PixMapSuite, MalformedFiles) {
    const fs::path folder = dataFolder("bmp-malformed");
    // Either is for files whose drawing may succeed or fail; their error code is still fixed, and
    // drawOnBoard still checks the canvas after a failed draw.
    enum Outcome { Draws, Nothing, Either };
    struct Case {
        const char* file;
        int error;
        Outcome outcome;
    };
    // Many rows pair error 0 with Nothing: loading accepts the file, and the faulty header or
    // offset is turned down only when it is to be drawn.
    const Case cases[] = {
        {"c01_offset_past_eof", 0, Nothing},
        {"c02_offset_inside_header", 0, Nothing},
        {"c03_offset_zero", 0, Nothing},
        {"c04_bpp0", 0, Nothing},
        {"c05_bpp7", 0, Nothing},
        {"c06_height_intmin", 0, Nothing},
        {"c07_width_zero", 0, Nothing},
        {"c08_height_zero", 0, Nothing},
        {"c09_dims_wrap32", 0, Nothing},
        {"c10_width_stride_overflow", 0, Nothing},
        {"c11_bfsize_smaller_than_header", 2, Nothing},
        {"c12_imgsize_huge", 0, Either},
        {"c13_header_size_8", 0, Nothing},
        {"c14_header_size_huge", 0, Nothing},
        {"c15_only_BM", 1, Nothing},
        {"c16_truncated_in_infoheader", 1, Nothing},
        {"c17_header_only_no_pixels", 4, Nothing},
        {"c18_pixels_short_by_one_row", 4, Nothing},
        {"c19_clrused_huge", 0, Either},
        {"c20_clrused_1000", 0, Either},
        {"c21_pal_index_oob", 0, Either},
        {"c22_rle8_absolute_overrun", 0, Either},
        {"c23_rle8_encoded_overrun", 0, Either},
        {"c24_rle8_delta_out_of_image", 0, Either},
        {"c25_rle8_no_end_marker", 0, Either},
        {"c26_rle8_on_24bpp", 0, Nothing},
        {"c27_bitfields_zero_masks", 0, Either},
        {"c28_bitfields_full_masks", 0, Either},
        {"c29_bitfields_masks_missing", 0, Nothing},
        {"c30_planes_zero", 0, Either},
        {"ok_rgb24_8x4", 0, Draws},
    };
    // Adding a bitmap to the folder without a row here fails the test, so no file goes unchecked.
    EXPECT_EQ(bitmapsIn(folder).size(), std::size(cases)) << "every file has its case";
    for (const Case& c : cases) {
        const fs::path file = folder / (std::string(c.file) + ".bmp");
        const PixMap map(file.c_str());
        EXPECT_EQ(errorOf(map), c.error) << c.file;
        Board board(16, 8);
        const bool drawn = drawOnBoard(map, board, file);
        if (c.outcome != Either) {
            EXPECT_EQ(drawn, c.outcome == Draws) << c.file;
        }
    }
}

} // namespace
