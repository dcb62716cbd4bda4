#include "client/KorviClientApp.h"

#include "client/AppAdmin.h"
#include "client/ClientLog.h"
#include "client/KVIfcEngine.h"
#include "korvi/KVIfc.h"

// The engine lives as long as the program runs: until the canvas window is left.
bool CKorviClientApp::InitInstance() {
    clientLog(); // made empty now, not at the first line written to it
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
