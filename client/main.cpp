#include "client/KorviClientApp.h"
#include "client/LogFolder.h"

#include <cstdlib>

int main(int argc, char* argv[]) {
    openLogsIn(chooseLogFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")));
    CKorviClientApp app(argc, argv);
    app.InitInstance();
    return 0;
}
