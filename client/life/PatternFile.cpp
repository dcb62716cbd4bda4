/*
 * Imports a pattern file as a game for the board, choosing the reader by the file's extension.
 * ImportPattern checks the path, opens the file and calls the reader from the formats table; that
 * reader skips a byte order mark and runs its parser inside readPattern. Parsers report bad input
 * by throwing Malformed, which readPattern turns into a PatternImport holding only a message. Live
 * cells go through a Placement, which must know the pattern's size first: run-length files state
 * it in their header, while plain-text files are walked twice, once to measure and once to place.
 */
#include "client/life/PatternFile.h"

#include "client/life/LifeRule.h"
#include "client/life/PatternText.h"
#include "client/life/RegularFile.h"
#include "client/life/Wording.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// The refusal in headerLine spells this number out, so the two must change together.
constexpr std::size_t maxHeaderLength = 1000;

// The run-length format, read in one pass: the header gives the size.
class RleReader {
public:
    RleReader(std::istream& in, int32_t side, PatternImport& result)
        : in(in), side(side), result(result) {}

    // The order matters: the header sets the width and height that Placement is built from, and
    // headerLine collects the name on its way to the header.
    void read() {
        readHeader(headerLine());
        Placement placement(width, height, side, result);
        readRuns(placement);
        result.game.name = name.c_str();
    }

private:
    struct Field {
        const char* key;
        void (RleReader::*read)(const std::string& value);
    };
    static const Field fields[];

    // Skips '#' lines, taking the name from "#N", and blank lines.
    std::string headerLine() {
        std::string text;
        while (readLine(in, line + 1, text, maxLineLength)) {
            ++line;
            // The first "#N" line that yields a name wins; later ones are skipped like other
            // comments.
            if (text.starts_with("#N") && name.empty())
                name = nameFrom(std::string_view(text).substr(2));
            if (text.starts_with('#') || trimmed(text).empty())
                continue;
            // Tested after the comment lines are skipped, so a long '#' line does not count as a
            // long header.
            if (text.size() > maxHeaderLength)
                refuse(line, "the header is longer than 1000 characters.");
            return text;
        }
        refuse(line + 1, "the file ends before the header 'x = width, y = height'.");
    }

    // The rule is the header's last field and takes the rest of the line, since the size of
    // its grid holds a comma ("rule = B3/S23:T72,48").
    void readHeader(const std::string& header) {
        for (std::string_view rest = header;;) {
            // In "x = 3, y = 3, rule = B3/S23:T72,48" the first two passes stop at a comma; the
            // third sees the rule and takes everything left, including the comma in "72,48". A
            // comma at the end of the header leaves an empty field, which readField refuses.
            const std::size_t comma = isRule(rest) ? std::string_view::npos : rest.find(',');
            readField(rest.substr(0, comma));
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
        // Both start at -1 and number() never returns a negative value, so a negative one here
        // means that the field was not given.
        if (width < 0 || height < 0)
            refuse(line, "the header 'x = width, y = height' lacks the " +
                             std::string(width < 0 ? "width." : "height."));
    }

    void readField(std::string_view field);

    static bool isRule(std::string_view field) {
        return trimmed(field.substr(0, field.find('='))) == "rule";
    }

    void readWidth(const std::string& value) { width = number(value, "width"); }
    void readHeight(const std::string& value) { height = number(value, "height"); }

    void readRule(const std::string& value) {
        if (const std::string problem = ruleProblem(value, side); !problem.empty())
            refuse(line, problem);
    }

    int64_t number(const std::string& value, const char* what) const {
        // At most 10 digits keeps std::stoll within its range, so it cannot throw; the comparison
        // with maxNumber then refuses values such as 9999999999.
        const bool digits = !value.empty() && value.size() <= 10 &&
                            value.find_first_not_of("0123456789") == std::string::npos;
        if (!digits || std::stoll(value) > maxNumber)
            refuse(line, std::string("the ") + what + " " + inQuotes(value) +
                             " is not a number from 0 to 2147483647.");
        return std::stoll(value);
    }

    void readRuns(Placement& placement) {
        // The header line was consumed whole, so the runs start on the line after it.
        ++line;
        char c = 0;
        while (in.get(c))
            if (!take(c, placement))
                return;
        // Reached only when the stream ran out: the end mark returns from the loop, and whatever
        // follows it is not read.
        refuse(line, "the file ends before the end mark '!'.");
    }

    // Answers false at the end mark. Blanks and line ends may stand between a count and what
    // it counts, since writers break long lines wherever they reach their width.
    bool take(char c, Placement& placement) {
        if (c >= '0' && c <= '9')
            return addDigit(c);
        if (c == '\0')
            refuse(line, zeroByte);
        if (c == '\n')
            ++line;
        if (std::string_view(" \t\r\n").find(c) != std::string_view::npos)
            return true;
        // A count still pending must meet a tag. This test comes before count is reset, so the
        // message can name the number.
        if (count >= 0 && std::string_view("bo$!").find(c) == std::string_view::npos)
            refuse(line,
                   "the count " + std::to_string(count) + " is not followed by b, o, $ or !.");
        // A tag without a count stands for one, so "bo$" is one dead cell, one live cell and one
        // row end. An explicit 0 is kept as 0 and adds nothing.
        const int64_t n = count < 0 ? 1 : count;
        count = -1;
        if (c == '!')
            return false;
        if (c == 'b' || c == 'o')
            addCells(c == 'o', n, placement);
        else if (c == '$')
            nextRows(n);
        else
            refuse(line, shown(c) + " is none of b, o, $ and !.");
        return true;
    }

    bool addDigit(char c) {
        // The max turns the -1 of "none read" into 0 before the first digit: for "24" count goes
        // from -1 to 2 to 24. Checking the limit after each digit keeps the product far below the
        // int64_t range.
        count = std::max<int64_t>(count, 0) * 10 + (c - '0');
        if (count > maxNumber)
            refuse(line, "a count larger than 2147483647.");
        return true;
    }

    void addCells(bool live, int64_t n, Placement& placement) {
        // nextRows lets row equal height, so a '$' after the last row is accepted; cells in that
        // position are refused here.
        if (row >= height)
            refuse(line, "more rows than the header's y = " + std::to_string(height) + ".");
        if (column + n > width)
            refuse(line, "row " + std::to_string(row + 1) +
                             " is wider than the header's x = " + std::to_string(width) + ".");
        // Dead cells only move the column. A row may end before the full width, and the cells not
        // mentioned stay dead.
        if (live)
            placement.addRun(row, column, n);
        column += n;
    }

    void nextRows(int64_t n) {
        row += n;
        column = 0;
        if (row > height)
            refuse(line, "more rows than the header's y = " + std::to_string(height) + ".");
    }

    // The reader keeps references to the stream and the result, so both must outlive it.
    std::istream& in;
    int32_t side;
    PatternImport& result;
    // The number of the line last read or being read, from 1; refusals quote it.
    int64_t line = 0;
    std::string name;
    int64_t width = -1, height = -1;
    int64_t row = 0, column = 0;
    int64_t count = -1; // none read
};

const RleReader::Field RleReader::fields[] = {
    {"x", &RleReader::readWidth},
    {"y", &RleReader::readHeight},
    {"rule", &RleReader::readRule},
};

// Keys are matched exactly, in lower case, once the blanks around them are trimmed. A field
// without '=' matches none, even if its text is a known key. When a size field is repeated, the
// last one holds.
void RleReader::readField(std::string_view field) {
    const std::size_t equals = field.find('=');
    const std::string key = trimmed(field.substr(0, equals));
    for (const Field& known : fields)
        if (equals != std::string_view::npos && key == known.key)
            return (this->*known.read)(trimmed(field.substr(equals + 1)));
    refuse(line, inQuotes(trimmed(field)) + " is not a header field x = , y = or rule = .");
}

// The size and name of a plain-text pattern. Empty lines after the last row are no rows.
struct CellsShape {
    int64_t width = 0, height = 0;
    std::string name;
};

// Consumes the whole line, which walkCells has only peeked at; without that its loop would meet
// the same '!' again.
void readComment(std::istream& in, int64_t line, CellsShape& shape) {
    std::string text;
    readLine(in, line, text, maxLineLength);
    if (text.starts_with("!Name:") && shape.name.empty())
        shape.name = nameFrom(std::string_view(text).substr(6));
}

// Reads the pattern's lines; calls onLive(row, column) for each live cell.
template <typename OnLive>
CellsShape walkCells(std::istream& in, OnLive onLive) {
    CellsShape shape;
    int64_t line = 0;
    for (int64_t row = 0; in.peek() != EOF;) {
        ++line;
        if (in.peek() == '!') {
            readComment(in, line, shape);
            continue;
        }
        const int64_t length =
            walkRow(in, line, 'O', [&, row](int64_t column) { onLive(row, column); });
        ++row;
        shape.width = std::max(shape.width, length);
        // Height moves up only at a row with a length, so empty lines count once a later row
        // follows them: "O", "", "O" gives 3, while "O", "", "" gives 1.
        shape.height = length > 0 ? row : shape.height;
    }
    return shape;
}

void readCells(std::istream& in, int32_t side, PatternImport& result) {
    // Taken after the byte order mark was skipped, so the second walk starts at the same byte as
    // the first and counts the same rows.
    const std::istream::pos_type start = in.tellg();
    const CellsShape shape = walkCells(in, [](int64_t, int64_t) {});
    if (shape.height == 0)
        throw Malformed{"The file holds no rows of cells."};
    readAgainFrom(in, start);
    Placement placement(shape.width, shape.height, side, result);
    walkCells(in, [&](int64_t row, int64_t column) { placement.addRun(row, column, 1); });
    result.game.name = shape.name.c_str();
}

PatternImport refused(const std::string& message) {
    return PatternImport{Game{}, 0, message.c_str()};
}

// "17,352 cells of 'LWSS breeder'", all the pattern's live cells.
std::string cellsOfPattern(const PatternImport& imported) {
    return withThousands(imported.game.cells.Count() + imported.droppedCells).c_str() +
           std::string(" cells of ") + inQuotes(imported.game.name.c_str());
}

std::string fitOnTheBoard(int32_t side) {
    return std::string(" fit on the ") + boardName(side).c_str() + " board.";
}

// Runs a reader, which has skipped a byte order mark; a malformed file, or one of whose
// cells none fits, leaves no game, only the message.
template <typename Reader>
PatternImport readPattern(Reader reader, const String& fileName, int32_t side) {
    PatternImport result;
    try {
        reader(result);
    } catch (const Malformed& malformed) {
        return refused(malformed.message);
    }
    // The file's name must be filled in before the next check, whose message quotes the game's
    // name.
    if (result.game.name.Length() == 0)
        result.game.name = fileName;
    // A pattern without any live cells has dropped none either, so it passes as an empty game.
    if (result.game.cells.Count() == 0 && result.droppedCells > 0)
        return refused("None of the " + cellsOfPattern(result) + fitOnTheBoard(side));
    return result;
}

struct Format {
    const char* extension;
    PatternImport (*read)(std::istream&, const String&, int32_t);
};

// The one list of formats: formatOf, the refusal's wording and PatternGlobs all read it, so a new
// row reaches each of them. Extensions stand in lower case with their dot, since formatOf lowers
// the file's extension before comparing.
constexpr Format formats[] = {
    {".rle", ReadRlePattern},
    {".cells", ReadCellsPattern},
    {".lif", ReadLifPattern},
    {".life", ReadLifPattern},
};

const Format* formatOf(const std::filesystem::path& file) {
    const std::string extension = lowered(file.extension().string());
    for (const Format& format : formats)
        if (extension == format.extension)
            return &format;
    return nullptr;
}

// ".rle, .cells, .lif and .life"
std::string extensionsInWords() {
    std::string words = formats[0].extension;
    for (std::size_t i = 1; i < std::size(formats); ++i)
        words += (i + 1 < std::size(formats) ? ", " : " and ") + std::string(formats[i].extension);
    return words;
}

} // namespace

PatternImport ReadRlePattern(std::istream& in, const String& fileName, int32_t boardSize) {
    skipByteOrderMark(in);
    return readPattern([&](PatternImport& result) { RleReader(in, boardSize, result).read(); },
                       fileName, boardSize);
}

PatternImport ReadCellsPattern(std::istream& in, const String& fileName, int32_t boardSize) {
    skipByteOrderMark(in);
    return readPattern([&](PatternImport& result) { readCells(in, boardSize, result); }, fileName,
                       boardSize);
}

PatternImport ReadLifPattern(std::istream& in, const String& fileName, int32_t boardSize) {
    skipByteOrderMark(in);
    return readPattern([&](PatternImport& result) { readLif(in, boardSize, result); }, fileName,
                       boardSize);
}

PatternImport ImportPattern(const String& path, int32_t boardSize) {
    const std::string quoted = std::string("'") + path.c_str() + "'";
    // These checks come before the file is opened, since opening a pipe, for instance, can wait
    // for a writer.
    if (const char* kind = specialFileKind(path))
        return refused(quoted + " is " + kind + ", not a pattern file.");
    if (isTooLarge(path))
        return refused(quoted + " is larger than " + maxFileSize().c_str() +
                       ", the most a pattern file may hold.");
    const std::filesystem::path file(path.c_str());
    const Format* format = formatOf(file);
    if (!format)
        return refused(quoted + " is not a pattern file: its extension is none of " +
                       extensionsInWords() + ".");
    // Binary mode hands over the bytes as they are, where text mode on Windows would translate
    // line ends; the readers skip or trim a '\r' themselves.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return refused(quoted + " could not be opened: " + std::strerror(errno) + ".");
    // The name without folder and extension serves when the pattern names none: "glider.rle" gives
    // "glider".
    return format->read(in, file.stem().string().c_str(), boardSize);
}

// Empty when every cell fits, so there is nothing to ask. With 1,200 cells kept and 16,152 dropped
// it begins "Only 1,200 of 17,352 cells of", since cellsOfPattern adds the two.
String partImportQuestion(const PatternImport& imported, int32_t boardSize) {
    if (imported.droppedCells == 0)
        return String();
    return ("Only " + withThousands(imported.game.cells.Count()) + " of " +
            cellsOfPattern(imported).c_str() + fitOnTheBoard(boardSize).c_str() +
            " Import the part that fits?");
}

// Judges by the extension alone; the file need not exist.
bool IsPatternPath(const String& path) {
    return formatOf(path.c_str()) != nullptr;
}

// Gives "*.rle *.cells *.lif *.life": the blank is put before each pattern but the first, which
// the still empty string reveals.
String PatternGlobs() {
    std::string globs;
    for (const Format& format : formats)
        globs += (globs.empty() ? "*" : " *") + std::string(format.extension);
    return globs.c_str();
}
