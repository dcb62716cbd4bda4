// tomeo-pack: scrambles plain help texts into help files and shows what Tomeo reads in them.
#include "View.h"
#include "korvi/Tomeo.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

const char* const usage =
    "usage: tomeo-pack pack TEXTFILE HLPFILE     scramble a plain help text into a help file\n"
    "                                            (line ends become CR LF)\n"
    "       tomeo-pack unpack HLPFILE            write the plain text to standard output\n"
    "       tomeo-pack dump HLPFILE              list the topics and their cross-references\n"
    "       tomeo-pack search HLPFILE I PATTERN [--case]\n"
    "                                            print where PATTERN begins a word of topic I;\n"
    "                                            without --case give PATTERN in lower case\n"
    "       tomeo-pack view HLPFILE [MARK|Index] show the help windows on the topic MARK\n"
    "                                            until the last one is closed\n"
    "       tomeo-pack --help                    show this text\n";

enum Status { Success = 0, Refused = 1, UsageError = 2 };

using Args = std::vector<std::string>;

Status refuse(const std::string& what) {
    std::cerr << "tomeo-pack: " << what << std::endl;
    return Refused;
}

Status usageError(const std::string& what) {
    std::cerr << "tomeo-pack: " << what << "\n" << usage;
    return UsageError;
}

// The text of a file as Tomeo reads it, optionally unscrambled; it ends at a zero byte.
bool readWhole(const std::string& path, bool unscramble, std::string& text) {
    memFile file(path.c_str());
    file.readFile();
    if (!file.Buffer())
        return false;
    if (unscramble)
        file.Cipher();
    text.assign(file.Buffer());
    return true;
}

bool writeWhole(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::out | std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    return !out.fail();
}

std::string withCrLf(const std::string& text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            result += '\r';
        result += text[i];
    }
    return result;
}

// Loads the help file into mainHelp; on refusal its message has gone to standard error.
bool loadHelp(const std::string& path) {
    HelpMgr::SetFile(path.c_str());
    return HelpMgr::mainHelp.Load();
}

// The plain text goes out first and is then scrambled by Tomeo's own Cipher, so that packing
// and reading can never disagree.
Status pack(const Args& args) {
    std::string text;
    if (!readWhole(args[0], false, text))
        return refuse("cannot read '" + args[0] + "'");
    const std::string& help = args[1];
    if (!writeWhole(help, withCrLf(text)) || !readWhole(help, true, text) ||
        !writeWhole(help, text))
        return refuse("cannot write '" + help + "'");
    if (loadHelp(help))
        return Success;
    std::remove(help.c_str());
    return refuse("'" + args[0] + "' is no help text; nothing written");
}

Status unpack(const Args& args) {
    std::string text;
    if (!readWhole(args[0], true, text))
        return refuse("cannot read '" + args[0] + "'");
    std::cout << text << std::flush;
    return Success;
}

Status dump(const Args& args) {
    if (!loadHelp(args[0]))
        return Refused;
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

Status search(const Args& args) {
    int topic = 0;
    if (!readNumber(args[1], topic))
        return usageError("'" + args[1] + "' is no topic number");
    if (args.size() == 4 && args[3] != "--case")
        return usageError("unknown option '" + args[3] + "'");
    if (!loadHelp(args[0]))
        return Refused;
    if (topic < 0 || topic >= HelpMgr::mainHelp.Topics())
        return usageError("'" + args[0] + "' has no topic " + args[1]);
    std::cout << HelpMgr::mainHelp.Search(topic, args[2].c_str(), args.size() == 4) << "\n";
    return Success;
}

struct Command {
    const char* name;
    size_t leastArgs;
    size_t mostArgs;
    Status (*run)(const Args&);
};

const Command commands[] = {
    {"pack", 2, 2, pack},
    {"unpack", 1, 1, unpack},
    {"dump", 1, 1, dump},
    {"search", 3, 4, search},
    {"view", 1, 2, [](const Args& args) { return Status(viewHelp(args)); }},
};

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
    StderrMessenger messages;
    SetMessenger(&messages);
    if (argc < 2)
        return usageError("no command");
    if (std::strcmp(argv[1], "--help") == 0) {
        std::cout << usage;
        return Success;
    }
    return runCommand(argv[1], Args(argv + 2, argv + argc));
}
