#include "client/KorviClientApp.h"

#include "client/AppAdmin.h"
#include "client/KVIfcEngine.h"
#include "korvi/KVIfc.h"

#include <QIcon>

namespace {

// The desktop entry's name without ".desktop", which is also the icon's name.
const char* const applicationId = "org.korvi.KorviClient";

} // namespace

// The installed icon of the desktop's theme where there is one, so that both look the same.
CKorviClientApp::CKorviClientApp(int& argc, char** argv) : QApplication(argc, argv) {
    setDesktopFileName(applicationId);
    setWindowIcon(QIcon::fromTheme(applicationId, QIcon(":/client/org.korvi.KorviClient.svg")));
}

// The engine lives as long as the program runs: until the canvas window is left.
bool CKorviClientApp::InitInstance() {
    KVIfc korvi;
    KVIfcEngine engine(korvi);
    RunClient(engine);
    return false;
}

void RunClient(ClientEngine& korvi) {
    korvi.Log("KorviClient created");
    AppAdmin& admin = AppAdmin::instance();
    admin.Initiate(&korvi);
    korvi.Log("KorviClient main has initiated AppAdmin");
    admin.Begin(0);
    korvi.DoCanvas();
}
