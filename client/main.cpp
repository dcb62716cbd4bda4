/*
 * Runs the client: it answers --help or --version, or else builds the application object, reads
 * the arguments, opens the logs, passes on the file to begin with and calls InitInstance.
 */
#include "client/ClientLog.h"
#include "client/KorviClientApp.h"
#include "client/LifeGame.h"
#include "client/StartArguments.h"
#include "manual/Manuals.h"

#include <cstdlib>
#include <iostream>
#include <optional>

// --help and --version are answered before the toolkit starts, so that they need no display.
int main(int argc, char* argv[]) {
    if (const std::optional<int> answered = answerHelpOrVersion(korviClientManual(), argc, argv))
        return *answered;
    CKorviClientApp app(argc, argv);
    const StartArguments start = readStartArguments({argv + 1, argv + argc});
    if (!start.error.empty()) {
        std::cerr << "KorviClient: " << start.error << "; see KorviClient --help\n";
        // Bad arguments end the program before a log is opened.
        return 2;
    }
    openLogs(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    BeginWithFile(start.file.c_str());
    app.InitInstance();
    return 0;
}
