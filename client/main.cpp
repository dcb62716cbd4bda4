#include "client/ClientLog.h"
#include "client/KorviClientApp.h"

#include <cstdlib>

int main(int argc, char* argv[]) {
    openLogs(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    CKorviClientApp app(argc, argv);
    app.InitInstance();
    return 0;
}
