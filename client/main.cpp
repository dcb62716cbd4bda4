#include "client/KorviClientApp.h"

int main(int argc, char* argv[]) {
    CKorviClientApp app(argc, argv);
    app.InitInstance();
    return 0;
}
