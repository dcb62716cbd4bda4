// save-games PATH VERSION: saves a game set made for that version through WriteGameFile, as
// the Game Manager does, so that the save cases can run, kill and race it as a program. The
// message the player would see goes to standard error.
#include "client/life/GameFile.h"

#include <iostream>
#include <sstream>
#include <string>

namespace {

// Games enough that a save takes long enough to be interrupted halfway.
constexpr int gamesInASet = 300;

Game gameOf(int version, int number) {
    Game game;
    game.name = ("version " + std::to_string(version) + " game " + std::to_string(number)).c_str();
    for (int x = 0; x < 40; ++x)
        game.cells.Add(VX{x, (number + version) % 40});
    return game;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: save-games PATH VERSION\n";
        return 2;
    }
    GameSet set;
    for (int number = 0; number < gamesInASet; ++number)
        set.Add(gameOf(std::stoi(argv[2]), number));
    std::ostringstream log;
    const GameFileOutcome outcome = WriteGameFile(set, argv[1], log);
    if (outcome.ok())
        return 0;
    std::cerr << outcome.message << "\n";
    return 1;
}
