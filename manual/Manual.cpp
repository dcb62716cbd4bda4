/*
 * Turns one Manual into three texts: help for the terminal, version lines and a roff page. Help
 * and page both cut their texts with linesOf, paragraphsOf and wordsOf. From there the help is
 * filled to a fixed width here, while the page only gets escapes and requests and leaves the
 * filling to roff. Nothing is kept between calls, and only answerHelpOrVersion prints.
 */
#include "manual/Manual.h"

#include <cctype>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string_view>

namespace {

const char* const licence = "License MIT: you may use, copy, change and share it; there is NO "
                            "WARRANTY.";
constexpr std::size_t helpWidth = 79;
// Written between words that must stay on one line, such as "# run ok".
constexpr std::string_view noBreakSpace = "\u00A0";
// Where a term's text begins in the help: two blanks, the term and room after it.
constexpr std::size_t termColumn = 22;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Paragraphs divided by blank lines, each as its lines.
std::vector<std::vector<std::string>> paragraphsOf(const std::string& text) {
    // One empty paragraph is there from the start, so back() is valid, and several blank lines in
    // a row open just one new paragraph.
    std::vector<std::vector<std::string>> paragraphs(1);
    for (const std::string& line : linesOf(text)) {
        if (!line.empty())
            paragraphs.back().push_back(line);
        else if (!paragraphs.back().empty())
            paragraphs.emplace_back();
    }
    // A blank last line or an empty text leaves an empty paragraph behind. It must go, as
    // isVerbatim would answer true for it.
    if (paragraphs.back().empty())
        paragraphs.pop_back();
    return paragraphs;
}

bool isVerbatim(const std::vector<std::string>& paragraph) {
    for (const std::string& line : paragraph)
        if (!line.starts_with("  "))
            return false;
    return true;
}

std::vector<std::string> wordsOf(const std::vector<std::string>& lines) {
    std::vector<std::string> words;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        // In the default C locale a no-break space does not end a word for >>, so what it joins
        // stays one word that filled cannot part.
        for (std::string word; in >> word;)
            words.push_back(word);
    }
    return words;
}

// The words filled into lines of at most helpWidth columns, the first after line's text,
// the others after indent blanks; a word longer than a line stands alone.
std::string filled(const std::vector<std::string>& words, std::string line, std::size_t indent) {
    std::string text;
    // False at the start of a line: the first word gets no blank before it, since line already
    // ends where the text begins, and it is never moved down, however long it is.
    bool started = false;
    for (const std::string& word : words) {
        // The 1 is the blank before the word: after 70 columns a word of 8 still fits (79), one of
        // 9 starts a new line.
        if (started && line.size() + 1 + word.size() > helpWidth) {
            text += line + "\n";
            line = std::string(indent, ' ');
            started = false;
        }
        line += (started ? " " : "") + word;
        started = true;
    }
    return text + line + "\n";
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains from is not
    // replaced again. An empty from would never end.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string helpParagraphs(const std::string& text) {
    std::string help;
    for (const std::vector<std::string>& paragraph : paragraphsOf(text)) {
        help += help.empty() ? "" : "\n";
        if (isVerbatim(paragraph))
            for (const std::string& line : paragraph)
                help += line + "\n";
        else
            help += filled(wordsOf(paragraph), "", 0);
    }
    return help;
}

std::string helpTerm(const Term& term) {
    const std::string head = "  " + term.term;
    const std::vector<std::string> words = wordsOf(linesOf(term.text));
    // At least two blanks must divide term and text. "  --help, -h" has 12 columns and is padded
    // with 10; "  pack TEXTFILE HLPFILE" has 23, so its text starts on the next line. The test
    // also keeps the unsigned subtraction below from wrapping.
    if (head.size() + 2 > termColumn)
        return head + "\n" + filled(words, std::string(termColumn, ' '), termColumn);
    return filled(words, head + std::string(termColumn - head.size(), ' '), termColumn);
}

// The terms come before the text, with a blank line between them only when the part has both.
std::string helpPart(const Part& part) {
    std::string help = "\n" + part.title + ":\n";
    for (const Term& term : part.terms)
        help += helpTerm(term);
    if (!part.text.empty())
        help += (part.terms.empty() ? "" : "\n") + helpParagraphs(part.text);
    return help;
}

// Text for roff: a backslash is written \e, and a hyphen that begins a word (an option) is
// a minus sign, as the terminal shows it and a search finds it.
std::string roff(const std::string& text) {
    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The start of the text counts as a blank, so an option there gets its minus signs. In
        // "--case" the second hyphen follows the first and is escaped too; the one in
        // "cross-references" stays a hyphen.
        const char before = i == 0 ? ' ' : text[i - 1];
        if (text[i] == '\\')
            escaped += "\\e";
        else if (text.compare(i, noBreakSpace.size(), noBreakSpace) == 0) {
            escaped += "\\ ";
            // Skips all bytes of the no-break space but the last, which the loop's own step
            // passes.
            i += noBreakSpace.size() - 1;
        } else if (text[i] == '-' && std::strchr(" [(|\"',-", before) != nullptr)
            escaped += "\\-";
        else
            escaped += text[i];
    }
    return escaped;
}

// An input line for roff, which reads a line that begins with a dot or an apostrophe as a
// request.
std::string roffLine(const std::string& text) {
    const std::string escaped = roff(text);
    // The guard \& prints nothing. It is added after roff(), which would otherwise escape its
    // backslash.
    return (escaped.starts_with('.') || escaped.starts_with('\'') ? "\\&" : "") + escaped + "\n";
}

// A word with a capital and no small letter: "FILE..." is one, while "[MARK|Index]" and "0" are
// not.
bool isPlaceholder(const std::string& word) {
    bool upper = false;
    for (const char c : word) {
        if (std::islower(static_cast<unsigned char>(c)))
            return false;
        upper = upper || std::isupper(static_cast<unsigned char>(c));
    }
    return upper;
}

// What is typed as it stands in bold, what stands for something else in italics.
std::string roffTerm(const std::string& term) {
    // Each word is escaped by itself, so the font changes around it stay intact. They also keep
    // the line from beginning with a dot or an apostrophe.
    std::string line;
    std::istringstream in(term);
    for (std::string word; in >> word;)
        line += (line.empty() ? "" : " ") + std::string(isPlaceholder(word) ? "\\fI" : "\\fB") +
                roff(word) + "\\fR";
    return line + "\n";
}

std::string roffParagraphs(const std::string& text) {
    std::string page;
    for (const std::vector<std::string>& paragraph : paragraphsOf(text)) {
        page += page.empty() ? "" : ".PP\n";
        if (!isVerbatim(paragraph)) {
            // The paragraph becomes one input line, because roff would break the output at a line
            // that begins with a blank.
            std::string joined;
            for (const std::string& word : wordsOf(paragraph))
                joined += (joined.empty() ? "" : " ") + word;
            page += roffLine(joined);
            continue;
        }
        page += ".nf\n";
        for (const std::string& line : paragraph)
            page += roffLine(line);
        page += ".fi\n";
    }
    return page;
}

std::string upper(std::string text) {
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// .TP takes the next input line as the term and what follows as its indented text, so roffTerm
// must give exactly one line.
std::string roffPart(const Part& part) {
    std::string page = ".SH " + upper(part.title) + "\n";
    for (const Term& term : part.terms)
        page += ".TP\n" + roffTerm(term.term) + roffParagraphs(term.text);
    // After terms, .PP ends their indentation and brings the text back to the margin.
    if (!part.text.empty())
        page += (part.terms.empty() ? "" : ".PP\n") + roffParagraphs(part.text);
    return page;
}

} // namespace

std::string helpText(const Manual& manual) {
    std::string help;
    for (const std::string& way : manual.synopsis) {
        // Both heads are seven columns wide, so the ways stand under each other. Further lines
        // start below the first word after the program's name: at 7 + 10 + 1 = 18 for
        // "tomeo-pack".
        const std::string head = help.empty() ? "Usage: " : "  or:  ";
        help += filled(wordsOf({way}), head, head.size() + manual.program.size() + 1);
    }
    help += "\n" + helpParagraphs(manual.description);
    for (const Part& part : manual.parts)
        if (part.inHelp)
            help += helpPart(part);
    // Only now, with every line filled, may the no-break spaces become blanks; earlier they would
    // be places to break a line.
    return replaced(help, noBreakSpace, " ");
}

std::string versionText(const Manual& manual) {
    return manual.program + " (Korvi) " KORVI_VERSION "\n" KORVI_COPYRIGHT "\n" + licence + "\n";
}

std::string manPage(const Manual& manual) {
    std::string page = ".TH " + upper(manual.program) +
                       " 1 \"\" \"Korvi " KORVI_VERSION "\" \"User Commands\"\n.SH NAME\n" +
                       roff(manual.program) + " \\- " + roff(manual.summary) + "\n.SH SYNOPSIS\n";
    // The name is cut off by its length alone, to set it in bold, so each way must begin with it;
    // substr throws for a way shorter than the name.
    for (const std::string& way : manual.synopsis)
        page += "\\fB" + roff(manual.program) + "\\fR" + roff(way.substr(manual.program.size())) +
                "\n.br\n";
    page += ".SH DESCRIPTION\n" + roffParagraphs(manual.description);
    for (const Part& part : manual.parts)
        page += roffPart(part);
    return page + ".SH COPYRIGHT\n" + roffLine(KORVI_COPYRIGHT ". " + std::string(licence));
}

// The first match decides, and only a whole argument matches. The options of the program are not
// known here, so a "-h" meant as another option's value counts too. The caller has to end the
// program with the status; an empty answer means to carry on.
std::optional<int> answerHelpOrVersion(const Manual& manual, int argc, char* argv[]) {
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h" || arg == "--version") {
            std::cout << (arg == "--version" ? versionText(manual) : helpText(manual));
            return 0;
        }
    }
    return std::nullopt;
}
