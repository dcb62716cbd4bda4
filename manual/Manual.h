#pragma once

#include <optional>
#include <string>
#include <vector>

// What a program tells about itself, written once: its --help text and its manual page are
// both made from it, so the two cannot tell different things.

// An option, a command or an argument, and what it does.
struct Term {
    std::string term;
    std::string text;
};

// A titled part of the manual: paragraphs (divided by blank lines; a paragraph whose lines
// all begin with two blanks is kept as it is written), then terms.
struct Part {
    std::string title;
    std::string text;
    std::vector<Term> terms;
    // Whether --help shows the part too; the manual page shows every part.
    bool inHelp = true;
};

struct Manual {
    std::string program;
    // What the program is, in a few words after its name: "run statements of ...".
    std::string summary;
    // The ways to call it, each starting with the program's name.
    std::vector<std::string> synopsis;
    // Paragraphs, as a part's text.
    std::string description;
    std::vector<Part> parts;
};

// "Usage:" and the synopsis, the description and the parts shown in help, in 79 columns.
std::string helpText(const Manual& manual);

// "korvi (Korvi) 0.1.0", the copyright and the licence, GNU-style.
std::string versionText(const Manual& manual);

// The manual page in section 1, in the man macros of roff.
std::string manPage(const Manual& manual);

// --help or --version anywhere among the arguments (before a "--"): prints its text on the
// standard output and answers the exit status 0; nothing otherwise.
std::optional<int> answerHelpOrVersion(const Manual& manual, int argc, char* argv[]);
