#include "client/ClientLog.h"
#include "korvi/KVIfc.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    clientLog();
    KVIfc korvi;
    korvi.Log("KorviClient created");
    return 0;
}
