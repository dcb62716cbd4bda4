#include "client/gamemgr/CGameMgr.h"
#include "client/gamemgr/FileChooser.h"
#include "client/life/GameFile.h"
#include "korvi/Messenger.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <QPushButton>

namespace {

constexpr int32_t side = 40;
constexpr size_t tenMegabytes = 10 << 20;

std::string benchFile(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

// One game of 10 MB of cells around the board, most of them off it or repeated: the file
// that froze the Game Manager.
std::string cellsFile() {
    const std::string path = benchFile("korvi_bench_cells.txt");
    std::mt19937 random(23);
    std::uniform_int_distribution<int> at(-20, side + 20);
    std::string text = "Game 4:soup";
    while (text.size() < tenMegabytes)
        text += " " + std::to_string(at(random)) + "j" + std::to_string(at(random));
    std::ofstream(path, std::ios::binary) << text << "\n";
    return path;
}

// The largest set a game file holds: maxGames games that each fill the board, 2.2 MB.
std::string fullSetFile() {
    const std::string path = benchFile("korvi_bench_full_set.txt");
    Game full;
    for (int32_t x = 0; x < side; ++x)
        for (int32_t y = 0; y < side; ++y)
            full.cells.Add(VX{x, y});
    std::ostringstream text;
    for (int game = 0; game < maxGames; ++game) {
        full.name = ("board " + std::to_string(game)).c_str();
        WriteGame(full, text);
    }
    std::ofstream(path, std::ios::binary) << text.str();
    return path;
}

class OneFile : public FileChooser {
public:
    explicit OneFile(const std::string& path) : path(path.c_str()) {}
    String openPath(QWidget&) override { return path; }
    String savePath(QWidget&) override { return String(); }

private:
    String path;
};

class Quiet : public Messenger {
public:
    MsgAnswer Show(MsgKind, const String&) override { return MsgAnswer::Ok; }
};

// The Game Manager's Open..., from the button to the games listed, on a file of each kind.
void game_manager_open(benchmark::State& state, const std::string& path) {
    Quiet quiet;
    Messenger* before = SetMessenger(&quiet);
    OneFile file(path);
    std::ostream log(nullptr);
    Game current;
    CGameMgr manager(current, side, file, log);
    auto* open = manager.findChild<QPushButton*>("open");
    for (auto _ : state) {
        gameSetModified = false;
        open->click();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) *
                            int64_t(std::filesystem::file_size(path)));
    gameSet = GameSet();
    SetMessenger(before);
}
BENCHMARK_CAPTURE(game_manager_open, cells_10mb, cellsFile())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(game_manager_open, full_set, fullSetFile())->Unit(benchmark::kMillisecond);

} // namespace
