// tomeo-pack: checks plain help texts, scrambles them into help files and shows what Tomeo
// reads in them.
#include "HelpText.h"
#include "PackFiles.h"
#include "Reading.h"
#include "View.h"
#include "core/Bytes.h"
#include "korvi/Tomeo.h"
#include "manual/Manuals.h"
#include "saving/ReplaceFile.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

enum Status { Success = 0, Refused = 1, UsageError = 2 };

using Args = std::vector<std::string>;

Status refuse(const std::string& what) {
    std::cerr << "tomeo-pack: " << what << std::endl;
    return Refused;
}

Status usageError(const std::string& what) {
    std::cerr << "tomeo-pack: " << what << "\n" << helpText(tomeoPackManual());
    return UsageError;
}

// Loads a help file into mainHelp; on refusal its message has gone to standard error.
bool loadHelp(const std::string& path) {
    HelpMgr::SetFile(""); // a file of the same name as the last one is read again
    HelpMgr::SetFile(path.c_str());
    return HelpMgr::mainHelp.Load();
}

bool loadText(const std::string& plain) {
    const HelpFileInMemory file(plain);
    return loadHelp(file.path());
}

// What Tomeo's reading of a well laid out text shows: it is loaded with its line ends joined,
// and then as it will be packed.
Problems readingProblemsOf(const HelpText& text) {
    const Problems refused{{Problem::Error, 0, "Tomeo refuses the text"}};
    const JoinedText joined = text.joined();
    if (!loadText(joined.text))
        return refused;
    const References joinedReferences = referencesOf(HelpMgr::mainHelp);
    if (!loadText(text.packed()))
        return refused;
    return readingProblems(text, HelpMgr::mainHelp, joined, joinedReferences);
}

// Every problem of a text, by line: those of its layout, then those of Tomeo's reading.
Problems problemsOf(const HelpText& text) {
    Problems problems = text.layoutProblems();
    if (hasErrors(problems))
        return problems;
    const Problems reading = readingProblemsOf(text);
    problems.insert(problems.end(), reading.begin(), reading.end());
    std::stable_sort(problems.begin(), problems.end(),
                     [](const Problem& a, const Problem& b) { return a.line < b.line; });
    return problems;
}

// Prints the problems as FILE:LINE: kind: text; answers whether there was no error.
bool report(const std::string& file, const Problems& problems) {
    for (const Problem& problem : problems)
        std::cerr << file << (problem.line ? ":" + std::to_string(problem.line) : "") << ": "
                  << (problem.kind == Problem::Error ? "error" : "warning") << ": " << problem.what
                  << "\n";
    return !hasErrors(problems);
}

// The help file takes the old one's place only once Tomeo has read the same bytes, so a
// refused pack leaves every file as it was.
Status pack(const Args& args) {
    const std::string &source = args[0], &target = args[1];
    std::string plain;
    if (!readBytes(source, plain))
        return refuse(cannotRead(source));
    if (sameFile(source, target))
        return refuse("'" + target + "' is the text itself; nothing written");
    const HelpText text(plain);
    if (!report(source, problemsOf(text)))
        return refuse("'" + source + "' has errors; nothing written");
    const std::string reason = replaceFile(target, scrambled(text.packed()));
    if (!reason.empty())
        return refuse("cannot write '" + target + "': " + reason + "; nothing written");
    return Success;
}

Status check(const Args& args) {
    std::string plain;
    if (!readBytes(args[0], plain))
        return refuse(cannotRead(args[0]));
    return report(args[0], problemsOf(HelpText(plain))) ? Success : Refused;
}

// A plain text holds line feeds and number signs; scrambled, they are bytes 0xF6 and 0xDD.
bool looksScrambled(const std::string& bytes) {
    const auto count = [&bytes](char c) { return std::count(bytes.begin(), bytes.end(), c); };
    return count('\xF6') + count('\xDD') >= count('\n') + count('#');
}

// The plain text of a help file; Tomeo reads it up to a zero byte.
bool unscrambled(const std::string& path, std::string& text, std::string& why) {
    if (!readBytes(path, text)) {
        why = cannotRead(path);
        return false;
    }
    if (!looksScrambled(text)) {
        why = "'" + path + "' is not scrambled: it is a plain text; pack it first";
        return false;
    }
    text = scrambled(text);
    return true;
}

// The whole text, also past a zero byte, which is reported: a help file with one is refused.
Status unpack(const Args& args) {
    std::string text, why;
    if (!unscrambled(args[0], text, why))
        return refuse(why);
    std::cout << text << std::flush;
    if (const int64_t line = zeroByteLine(text)) {
        report(args[0], {{Problem::Error, int(line), zeroByteProblem}});
        return Refused;
    }
    return Success;
}

Status scramble(const Args& args) {
    std::string bytes;
    if (!readBytes(args[0], bytes))
        return refuse(cannotRead(args[0]));
    std::cout << scrambled(bytes) << std::flush;
    return Success;
}

// Loads a help file for the commands that read it; a refused one gets the author's reasons.
Status loadForAuthor(const std::string& path) {
    std::string text, why;
    if (!unscrambled(path, text, why))
        return refuse(why);
    if (loadHelp(path))
        return Success;
    report(path, HelpText(text).layoutProblems());
    return Refused;
}

Status dump(const Args& args) {
    if (const Status loaded = loadForAuthor(args[0]))
        return loaded;
    const HelpMgr& help = HelpMgr::mainHelp;
    std::cout << "topics " << help.Topics() << "\n";
    for (int i = 0; i < help.Topics(); ++i) {
        std::cout << i << " " << help.GetMark(i) << " " << help.GetHead(i) << "\n";
        for (HelpMgr::RefIter ref = help.GetTopics(i); !ref.AtEnd(); ref.Step())
            std::cout << "  xref " << ref.Current().topic << " at " << ref.Current().position
                      << "\n";
    }
    return Success;
}

bool readNumber(const std::string& text, int& number) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end;
}

// Tomeo answers 0 both for no find and for a find at the text's start; the author is told which.
std::string searchAnswer(int found) {
    if (found < 0)
        return "not found";
    return found > 0 ? std::to_string(found)
                     : "0 (the start of the text, where Tomeo's search finds nothing)";
}

Status search(const Args& args) {
    int topic = 0;
    if (!readNumber(args[1], topic))
        return usageError("'" + args[1] + "' is no topic number");
    if (args.size() == 4 && args[3] != "--case")
        return usageError("unknown option '" + args[3] + "'");
    if (const Status loaded = loadForAuthor(args[0]))
        return loaded;
    if (topic < 0 || topic >= HelpMgr::mainHelp.Topics())
        return usageError("'" + args[0] + "' has no topic " + args[1]);
    std::cout << searchAnswer(HelpMgr::mainHelp.Find(topic, args[2].c_str(), args.size() == 4))
              << "\n";
    return Success;
}

struct Command {
    const char* name;
    size_t leastArgs;
    size_t mostArgs;
    Status (*run)(const Args&);
};

// One command a line, so that a new one is one more line.
// clang-format off
const Command commands[] = {
    {"pack", 2, 2, pack},
    {"check", 1, 1, check},
    {"unpack", 1, 1, unpack},
    {"scramble", 1, 1, scramble},
    {"dump", 1, 1, dump},
    {"search", 3, 4, search},
    {"view", 1, 2, [](const Args& args) { return Status(viewHelp(args)); }},
};
// clang-format on

Status runCommand(const std::string& name, const Args& args) {
    for (const Command& command : commands) {
        if (name != command.name)
            continue;
        if (args.size() < command.leastArgs || args.size() > command.mostArgs)
            return usageError("wrong number of arguments for " + name);
        return command.run(args);
    }
    return usageError("unknown command '" + name + "'");
}

} // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> answered = answerHelpOrVersion(tomeoPackManual(), argc, argv))
        return *answered;
    StderrMessenger messages;
    SetMessenger(&messages);
    if (argc < 2)
        return usageError("no command");
    // What the system refuses where no command expects it ends the run as a refusal that
    // says why, not as an abort.
    try {
        return runCommand(argv[1], Args(argv + 2, argv + argc));
    } catch (const std::exception& error) {
        return refuse(error.what());
    }
}
