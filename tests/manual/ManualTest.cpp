/*
 * Renders Manual values as plain help with helpText and as roff source with manPage, and compares
 * the results with the expected text. One small sample goes through both, so that the same content
 * shows where the two differ. The last tests walk through everyManual instead, so a program listed
 * there is checked without a change here.
 */
#include "manual/Manuals.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// Columns as a terminal counts them: a UTF-8 character takes one.
std::size_t columns(const std::string& line) {
    // The bytes of a UTF-8 character after its first have the form 10xxxxxx, which the mask 0xC0
    // turns into 0x80. Leaving them out counts characters: the two bytes C3 A9 add 1.
    std::size_t count = 0;
    for (const char c : line)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The indented paragraph must keep its run of blanks. The false at the end of Files keeps that
// part out of the help, and the two options cover a term with its text beside it and one too long
// for that.
const Manual sample{
    "sample",
    "show a sample",
    {"sample [-x] FILE"},
    "First paragraph, long enough to be filled into more than one line of the help text of "
    "this sample program.\n"
    "\n"
    "  sample -x kept   as written\n",
    {
        {"Options",
         "A text after the terms.",
         {{"-x", "what x does"}, {"--a-very-long-option=VALUE", "its text on the next line"}}},
        {"Files", ".dotfile and \\backslash, --not-in-help", {}, false},
    }};

TEST(Manual, TheHelpFillsParagraphsAndTermsAndLeavesOutThePartsForThePageOnly) {
    // The first filled line ends at 77 columns, since the next word would bring it to 82.
    EXPECT_EQ(helpText(sample),
              "Usage: sample [-x] FILE\n"
              "\n"
              "First paragraph, long enough to be filled into more than one line of the help\n"
              "text of this sample program.\n"
              "\n"
              "  sample -x kept   as written\n"
              "\n"
              "Options:\n"
              "  -x                  what x does\n"
              "  --a-very-long-option=VALUE\n"
              "                      its text on the next line\n"
              "\n"
              "A text after the terms.\n");
}

// roff reads a line that begins with a dot as a request, and a backslash as an escape.
TEST(Manual, ThePageEscapesWhatRoffWouldReadAsItsOwn) {
    const std::string page = manPage(sample);
    // Hyphens that begin an option become \-, while those inside its name stay plain. The \&
    // before the dot prints nothing and just keeps the dot from being first on its line.
    for (const char* expected : {
             ".TH SAMPLE 1 ",
             ".SH NAME\nsample \\- show a sample\n",
             ".SH SYNOPSIS\n\\fBsample\\fR [\\-x] FILE\n",
             ".PP\n.nf\n  sample \\-x kept   as written\n.fi\n",
             ".TP\n\\fB\\-x\\fR\nwhat x does\n",
             ".TP\n\\fB\\-\\-a-very-long-option=VALUE\\fR\n",
             ".PP\nA text after the terms.\n",
             ".SH FILES\n\\&.dotfile and \\ebackslash, \\-\\-not-in-help\n",
             ".SH COPYRIGHT\n",
         })
        EXPECT_NE(page.find(expected), std::string::npos) << expected << "\nin\n" << page;
    EXPECT_EQ(page.find("first-paragraph"), std::string::npos);
}

TEST(Manual, PlaceholdersAreItalicAndWhatIsTypedBold) {
    const Manual terms{"t", "t", {"t"}, "", {{"Commands", "", {{"search FILE [--case]", "x"}}}}};
    // Within one term the words are set apart: the one in capitals turns italic, and the option
    // stays bold together with its brackets.
    EXPECT_NE(manPage(terms).find("\\fBsearch\\fR \\fIFILE\\fR \\fB[\\-\\-case]\\fR\n"),
              std::string::npos)
        << manPage(terms);
}

TEST(Manual, EveryProgramsHelpFitsIn79Columns) {
    for (const Manual* manual : everyManual()) {
        SCOPED_TRACE(manual->program);
        std::istringstream help(helpText(*manual));
        for (std::string line; std::getline(help, line);)
            EXPECT_LE(columns(line), 79u) << line;
        // A no-break space counts as one column like any other character, so the width check above
        // would let it pass.
        EXPECT_EQ(helpText(*manual).find("\u00A0"), std::string::npos) << "a no-break space";
    }
}

TEST(Manual, TheVersionComesFromTheProject) {
    // A search with rfind from position 0 can match at the start alone, so the result 0 means that
    // the text begins with this line. What follows it is left open.
    for (const Manual* manual : everyManual())
        EXPECT_EQ(
            versionText(*manual).rfind(manual->program + " (Korvi) " KORVI_PROJECT_VERSION "\n", 0),
            0u);
}

} // namespace
