#include "korvi/KVIfc.h"

#include "engine/EngineLog.h"
#include "engine/interaction/CanvasWindow.h"
#include "engine/model/PictureSpace.h"
#include "engine/presentation/Walk.h"
#include "korvi/Tomeo.h"

#include <algorithm>
#include <cmath>

namespace {

// Engine-wide: the title outlives the dialogs that show it.
String canvasTitle;

// seconds × 1000, cut toward zero and held to what a delay can be.
int delayInMilliseconds(float seconds) {
    const double ms = std::trunc(static_cast<double>(seconds) * 1000);
    return std::isnan(ms) ? 0 : static_cast<int>(std::clamp(ms, 0.0, 2147483647.0));
}

} // namespace

KVIfc::KVIfc() {
    SetLog(engineLog());
    engineLog() << "Korvi interface created\n";
    space = new PictureSpace;
}

KVIfc::~KVIfc() {
    delete space;
}

PictureSpace& engineOf(KVIfc& ifc) {
    return *ifc.space;
}

void KVIfc::SetResp(void (*handler)()) {
    responseHandler = handler;
}

void KVIfc::SetMgr(bool (*handler)()) {
    managerHandler = handler;
}

void KVIfc::Clear() {
    space->ipl("root");
    RequestQ("root window 50j50;");
    RequestQ("root colour 200 200 255;");
    space->runRequests();
    if (canvasDlg)
        canvasDlg->loadPopup("");
}

void KVIfc::RequestQ(const String& statement) {
    if (!statement.IsBlank())
        space->requests.Add(statement);
}

bool KVIfc::Query(const String& statement) {
    return space->query(statement);
}

String KVIfc::ResultQ() {
    return space->nextResult();
}

String KVIfc::ResponseQ() {
    if (List::Node* at = space->pathPos) {
        space->pathPos = at->next;
        return ResponsePath::elementOf(at).value;
    }
    if (space->runRequests())
        presentationPhase(*space, false);
    return String();
}

bool KVIfc::RunOK() {
    return space->results.ok;
}

void KVIfc::Respond() {
    if (responseHandler)
        responseHandler();
}

bool KVIfc::RunMgr() {
    return managerHandler && managerHandler();
}

void KVIfc::Close() {
    if (canvasDlg)
        canvasDlg->close();
}

void KVIfc::Post(const VX& v, float seconds) {
    if (canvasDlg)
        canvasDlg->postDelayedPick(v.y, delayInMilliseconds(seconds));
}

void KVIfc::SetTitle(const String& title) {
    if (title.Length() > 0)
        canvasTitle = title;
    if (canvasDlg)
        canvasDlg->setTitle(canvasTitle);
}

bool KVIfc::LoadPopup(const String& name) {
    return canvasDlg && canvasDlg->loadPopup(name);
}

void KVIfc::LoadImageA(const String& path) {
    loadPixMap(space->pixmaps, path);
}

void KVIfc::ListSubpix() {
    space->listSubpictures();
}

void KVIfc::ListImages() {
    space->listImages();
}

void KVIfc::Save(std::ostream& out) {
    space->save(out);
}

void KVIfc::Log(const String& text) {
    engineLog() << text << std::endl;
}
