#include "korvi/Tomeo.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

constexpr int topicCount = 500;
constexpr size_t textBytes = 2 * 1024 * 1024;

// Half the heads are two words, so that references of several words are looked for too.
std::string headOf(int topic) {
    return "subject" + std::to_string(topic) + (topic % 2 ? " matter" : "");
}

// Lines of plain words with the head of another topic every few words, as a help text has.
std::string topicText(std::mt19937& random, size_t bytes) {
    static const char* const words[] = {"the",    "picture", "statement", "colour", "window",
                                        "drawn",  "answers", "(such",     "as",     "keyword",
                                        "vertex", "line",    "text",      "'first'"};
    std::string text;
    std::string line;
    while (text.size() < bytes) {
        line += random() % 12 ? words[random() % std::size(words)] : headOf(random() % topicCount);
        line += ' ';
        if (line.size() > 60) {
            text += line + "\r\n";
            line.clear();
        }
    }
    return text;
}

// A scrambled help file of topicCount topics and about textBytes, written once.
std::string largeHelpFile() {
    const std::string path =
        (std::filesystem::temp_directory_path() / "korvi_bench_help.hlp").string();
    std::mt19937 random(18);
    std::string plain;
    for (int topic = 0; topic < topicCount; ++topic)
        plain += "#t" + std::to_string(topic) + " " + headOf(topic) + "\r\n" +
                 topicText(random, textBytes / topicCount);
    for (char& c : plain)
        c = char(-static_cast<unsigned char>(c));
    std::ofstream(path, std::ios::binary) << plain;
    return path;
}

// Opening the help reads the file, finds its topics and every cross-reference between them.
void help_load_2mb(benchmark::State& state) {
    static const std::string path = largeHelpFile();
    for (auto _ : state) {
        HelpMgr::SetFile(path.c_str());
        if (!HelpMgr::mainHelp.Load())
            state.SkipWithError("the help file was refused");
        benchmark::DoNotOptimize(HelpMgr::mainHelp.Topics());
        HelpMgr::SetFile(""); // closes the file, so that the next round loads it again
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(textBytes));
}
BENCHMARK(help_load_2mb)->Unit(benchmark::kMillisecond);

} // namespace
