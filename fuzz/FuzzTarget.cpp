#include "fuzz/FuzzTarget.h"

#include "engine/EngineLog.h"

#include <cstdlib>
#include <memory>

#include <QGuiApplication>

namespace {

// Qt gets an argument list of its own: libFuzzer's flags are none of its business.
int qtArgc = 1;
char qtName[] = "korvi-fuzz";
char* qtArgv[] = {qtName, nullptr};

} // namespace

void startFuzzTarget() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static const std::unique_ptr<QGuiApplication> app =
        std::make_unique<QGuiApplication>(qtArgc, qtArgv);
    engineLog().close();
    engineLog().open("/dev/null");
}
