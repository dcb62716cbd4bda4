#pragma once

#include <QApplication>

class ClientEngine;

// The client program's application object. It keeps nothing of its own: its start-up makes
// the engine, hands it to the administrator, begins the first application and runs the
// canvas window.
class CKorviClientApp : public QApplication {
public:
    // Ties the program's windows to its desktop entry and its icon.
    CKorviClientApp(int& argc, char** argv);

    // Runs the whole program; answers false, since the program then ends without a window of
    // its own.
    bool InitInstance();
};

// Start-up once the engine exists: its log lines, the administrator, application 0 and the
// canvas window until the user leaves it.
void RunClient(ClientEngine& korvi);
