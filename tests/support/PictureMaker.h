/*
 * Builds picture statements as text, piece by piece, from one seeded random generator. A statement
 * picks a subpicture and one to three items; an item mostly draws a key number, writes its keyword
 * and calls the method that the table of rows holds for that number. These methods join smaller
 * pieces such as vertices, numbers, words and quoted texts. Choices go through one drawing method,
 * so an added, removed or reordered draw changes the text that follows it for the same seed. The
 * name counter also carries on from call to call.
 */
#pragma once

#include "engine/model/ItemKinds.h"
#include "engine/model/KeyNumbers.h"

#include <array>
#include <random>
#include <string>
#include <vector>

using Statements = std::vector<std::string>;

// Statements that make a random picture: a few subpictures given items of every keyword, with
// numbers from ten-thousandths to hundreds of digits, tricky texts, renames, removals, copies
// and erasures. The same seed gives the same statements.
class PictureMaker {
public:
    // Numbers of every size, or mostly those that land on a canvas of a few hundred pixels.
    enum class Numbers { any, onCanvas };

    explicit PictureMaker(unsigned seed, Numbers numbers = Numbers::any)
        : random(seed), numbers(numbers) {}

    // A second call carries on from where the generator stands, so it gives a further batch, not
    // the first one again.
    Statements statements() { return statements(4, 12); }
    Statements statements(int least, int most) {
        Statements made;
        const int count = between(least, most);
        for (int i = 0; i < count; ++i)
            made.push_back(statement());
        return made;
    }

    // Both ends are included and low must not exceed high. The standard leaves the distribution's
    // algorithm to the library, so a seed's text can differ between standard libraries.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    // True once in oneIn draws on average; oneIn must be at least 1, and 1 is always true.
    bool chance(int oneIn) { return between(1, oneIn) == 1; }

private:
    using Arguments = std::string (PictureMaker::*)();
    // Lookups go by the row's place in the table and read only arguments; key states the number
    // that place stands for.
    struct Row {
        int key;
        Arguments arguments; // null for the numbers no keyword has
    };

    std::string statement() {
        const std::string subject = oneOf(subpictures);
        // An erase stands alone in its statement, with no item list after it.
        if (chance(8))
            return subject + " erase;";
        std::string text = subject + " " + item();
        for (int more = between(0, 2); more > 0; --more)
            text += ", " + item();
        return text + ";";
    }

    // Four of the thirteen draws are the special forms below; 4 to 12 match no case and fall
    // through to a keyword with arguments.
    std::string item() {
        switch (between(0, 12)) {
        case 0:
            return "clear";
        case 1:
            // The subject and this name are drawn independently, so a subpicture may be told to
            // copy itself.
            return "copy " + oneOf(subpictures) + (chance(2) ? " " + keyword() : "");
        case 2:
            return "unlink " + oneOf(subpictures);
        case 3:
            return keyword() + " nil";
        }
        const int key = keyNumber();
        const std::string word = keywordOf(key).c_str();
        // The key is tested first, so keys below firstPrimitive use up no draw here.
        const std::string plus = key >= firstPrimitive && chance(3) ? "+ " : "";
        return plus + word + " " + (this->*rows[key].arguments)();
    }

    int keyNumber() {
        // Row 0 has no arguments, so starting there makes the loop draw at least once; it draws
        // again on 10, 17 and 19.
        int key = 0;
        while (rows[key].arguments == nullptr)
            key = between(1, keywordCount - 1);
        return key;
    }
    std::string keyword() { return keywordOf(keyNumber()).c_str(); }

    // --- Arguments by keyword ---

    std::string newName() { return "n" + std::to_string(++names); }
    std::string words() { return repeated(&PictureMaker::word, 1, 3, " "); }
    std::string drag() { return oneOf(dragModes) + (chance(2) ? " " + word() : ""); }
    std::string position() { return vertex(); }
    // Gives, for example, "30d" or "1j2", and half the time a second vertex after it.
    std::string orientation() { return (chance(3) ? number() + "d" : vertex()) + maybeVertex(); }
    std::string scale() { return chance(3) ? number() : vertex(); }
    std::string vertexPair() { return vertex() + maybeVertex(); }
    std::string font() {
        return literal() + (chance(2) ? " " + std::to_string(between(1, 99999)) : "");
    }
    std::string colour() { return colourValue() + (chance(3) ? " blend" : ""); }
    std::string lineStyle() { return oneOf(lineStyles); }
    std::string fill() {
        const std::string pattern = chance(2) ? std::to_string(between(0, 100)) : oneOf(fillStyles);
        return pattern + (chance(2) ? " " + colourValue() : "");
    }
    std::string state() { return word(); }
    std::string links() { return repeated(&PictureMaker::subpicture, 1, 3, " "); }
    std::string poster() { return std::to_string(between(1, 1000000)) + " " + word(); }
    std::string vertices() { return repeated(&PictureMaker::vertex, 1, 3, " "); }
    std::string texts() {
        // The vertex is optional and brings its own leading space, so two spaces follow the
        // keyword either way.
        return maybeVertex() + " " + repeated(&PictureMaker::literal, 1, 3, " ");
    }
    std::string image() { return maybeVertex() + " " + literal(); }
    // Nests two repeats: one to three groups of one to three vertices, as in "1j2 3 / 4j5".
    std::string figures() { return repeated(&PictureMaker::vertices, 1, 3, " / "); }
    std::string keyCharacters() { return literal(); }
    std::string solid() {
        std::string text = vertex();
        if (chance(2))
            text += " " + std::to_string(between(0, 12));
        if (chance(2))
            text += " " + std::to_string(between(0, 12));
        return text;
    }
    // Marks of up to 9999 cells: letters, empty cells, colours by number and by name, rows.
    std::string marks() {
        // One in ten is large: 120 runs of 83 letters make 9960 cells.
        if (chance(10))
            return repeated(&PictureMaker::letters, 1, 120, " ");
        return repeated(&PictureMaker::mark, 1, 8, " ");
    }

    // --- Pieces ---

    std::string mark() {
        switch (between(0, 3)) {
        case 0:
            return "/";
        case 1:
            return colourValue();
        case 2:
            return "none";
        }
        // Dropping the opening quote of letters() lets the X run join it inside one literal: "XXX"
        // and "'WN'" give "'XXXWN'".
        return "'" + std::string(between(1, 9), 'X') + letters().substr(1);
    }
    std::string letters() {
        std::string text(between(1, 83), ' ');
        for (char& c : text)
            c = "WNBRPGCYwXx"[between(0, 10)];
        return "'" + text + "'";
    }
    std::string colourValue() {
        if (chance(2))
            return oneOf(colourNames);
        return std::to_string(between(0, 255)) + " " + std::to_string(between(0, 255)) + " " +
               std::to_string(between(0, 255));
    }
    // A quarter have one number, three eighths two and three eighths three, as in
    // "12j-3.5k0.0007".
    std::string vertex() {
        std::string text = number();
        if (chance(4))
            return text;
        text += "j" + number();
        return chance(2) ? text : text + "k" + number();
    }
    std::string maybeVertex() { return chance(2) ? " " + vertex() : ""; }
    // Whole numbers, three decimals, ten-thousandths, long fractions, hundreds of digits
    // before or after the point, negative zero.
    std::string number() {
        const std::string sign = chance(3) ? "-" : "";
        // On canvas, nineteen in twenty numbers come from the first two cases, so they stay within
        // 500 either way; the twentieth may be of any size.
        switch (numbers == Numbers::onCanvas && !chance(20) ? between(0, 1) : between(0, 6)) {
        case 0:
            return sign + std::to_string(between(0, 500));
        case 1:
            return sign + std::to_string(between(0, 99)) + "." + digits(between(1, 3));
        case 2:
            return sign + "0.000" + digits(1);
        case 3:
            return sign + std::to_string(between(0, 9)) + "." + digits(between(4, 20));
        case 4:
            // Up to 320 zeros come before the digits, which reaches below the smallest normal
            // double, about 2.2e-308.
            return sign + "0." + std::string(between(3, 320), '0') + digits(between(1, 17));
        case 5:
            // The first digit is never zero, so the number has 16 to 301 real digits and still
            // fits a double.
            return sign + std::to_string(between(1, 9)) + digits(between(15, 300));
        }
        return "-0";
    }
    std::string digits(int count) {
        std::string text(count, '0');
        for (char& c : text)
            c = static_cast<char>('0' + between(0, 9));
        return text;
    }
    std::string word() { return oneOf(wordPool); }
    std::string subpicture() { return oneOf(subpictures); }
    std::string literal() { return oneOf(literals); }

    // The first piece is made before the loop, so least must be 1 or more; pieces may repeat.
    std::string repeated(Arguments piece, int least, int most, const std::string& separator) {
        std::string text = (this->*piece)();
        for (int n = between(least, most) - 1; n > 0; --n)
            text += separator + (this->*piece)();
        return text;
    }
    // The list must not be empty, or the range would be 0 to -1.
    std::string oneOf(const std::vector<std::string>& choices) {
        return choices[between(0, static_cast<int>(choices.size()) - 1)];
    }

    // Row n makes the arguments of key number n.
    static constexpr std::array<Row, keywordCount> rows{{
        {0, nullptr},
        {keyName, &PictureMaker::newName},
        {keyVis, &PictureMaker::words},
        {keyDet, &PictureMaker::words},
        {keyDrag, &PictureMaker::drag},
        {keyPos, &PictureMaker::position},
        {keyOrient, &PictureMaker::orientation},
        {keyScale, &PictureMaker::scale},
        {keySkew, &PictureMaker::vertexPair},
        {keyPersp, &PictureMaker::vertexPair},
        {10, nullptr},
        {keyFont, &PictureMaker::font},
        {keyColour, &PictureMaker::colour},
        {keyStyle, &PictureMaker::lineStyle},
        {keyRender, &PictureMaker::fill},
        {keyWindow, &PictureMaker::vertexPair},
        {keyState, &PictureMaker::state},
        {17, nullptr},
        {keyLink, &PictureMaker::links},
        {19, nullptr},
        {keyPoster, &PictureMaker::poster},
        {keyLocate, &PictureMaker::position},
        {keyCircle, &PictureMaker::vertices},
        {keyBox, &PictureMaker::vertices},
        {keyText, &PictureMaker::texts},
        {keyMenu, &PictureMaker::texts},
        {keyImage, &PictureMaker::image},
        {keyFigure, &PictureMaker::figures},
        {keyKey, &PictureMaker::keyCharacters},
        {keyArray, &PictureMaker::marks},
        {keyPrism, &PictureMaker::solid},
        {keyPyram, &PictureMaker::solid},
        {keyBasket, &PictureMaker::solid},
    }};
    // Keeps table and key numbers in step: item() indexes by key number, so a shifted row would
    // give a keyword another one's arguments.
    static_assert(coversEveryKeyInOrder(rows), "arguments for every key number");

    const std::vector<std::string> subpictures{"root", "A", "B", "C", "nil", "subpic"};
    const std::vector<std::string> wordPool{"on", "edit", "nil", "busy", "x9", "subpic"};
    const std::vector<std::string> dragModes{"none", "pos", "scale", "xscale", "yscale", "orient"};
    const std::vector<std::string> lineStyles{"none",  "solid", "dot",     "dash", "dotdash",
                                              "point", "cross", "diamond", "bold"};
    const std::vector<std::string> fillStyles{"none", "solid", "cross", "vert", "horiz"};
    const std::vector<std::string> colourNames{"black",    "red",        "white",
                                               "darkgrey", "paleyellow", "none"};
    // Once C++ has read the escapes, the fourth is 'both "\'"' and the fifth is "\\", two
    // backslashes in double quotes.
    const std::vector<std::string> literals{"'Step'",         "\"it's\"", "'say \"hi\"'",
                                            "'both \"\\'\"'", "\"\\\\\"", "''",
                                            "'#/*x'",         "'Run 10'"};

    std::mt19937 random;
    Numbers numbers;
    // Raised before use, so names start at n1 and one maker never gives the same new name twice.
    int names = 0;
};
