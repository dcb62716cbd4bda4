#include "client/LogFolder.h"

namespace {

using PreinitFunction = void (*)(int, char**, char**);

void chooseLogFolder(int, char**, char** environment) {
    moveToLogFolderIfNeeded(environment);
}

// The engine library opens its log when it is loaded, before any initialiser of this program
// runs; only a program's preinit functions run earlier than the libraries' initialisers.
[[gnu::used, gnu::section(".preinit_array")]] PreinitFunction chooseLogFolderFirst =
    &chooseLogFolder;

} // namespace
