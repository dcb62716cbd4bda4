/*
 * Passes a client's calls on to one engine, and to the canvas dialog while one is open. The dialog
 * pointer is set only during DoCanvas, so calls that need a window do nothing, or answer false,
 * outside it. The handlers a client sets are plain function pointers, and each may be left unset.
 */
#include "korvi/KVIfc.h"

#include "engine/EngineLog.h"
#include "engine/interaction/Engine.h"
#include "engine/interface/KanvasDlg.h"
#include "engine/interface/PostedPick.h"
#include "korvi/Tomeo.h"

KVIfc::KVIfc() {
    SetLog(engineLog());
    engineLog() << "Korvi interface created\n";
    engine = std::make_unique<Engine>();
}

KVIfc::~KVIfc() = default;

void KVIfc::SetLogFolder(const String& folder) {
    engineLog().setFolder(folder.c_str());
}

void KVIfc::SetResp(void (*handler)()) {
    responseHandler = handler;
}

void KVIfc::SetMgr(bool (*handler)()) {
    managerHandler = handler;
}

void KVIfc::SetCloseQuery(bool (*handler)()) {
    closeQuery = handler;
}

void KVIfc::Clear() {
    engine->clear();
    if (canvasDlg)
        canvasDlg->loadPopup("");
}

void KVIfc::RequestQ(const String& statement) {
    engine->queueRequest(statement);
}

bool KVIfc::Query(const String& statement) {
    return engine->query(statement);
}

String KVIfc::ResultQ() {
    return engine->nextResult();
}

String KVIfc::ResponseQ() {
    return engine->nextResponse();
}

bool KVIfc::RunOK() {
    return engine->runOK();
}

String KVIfc::RefusedRequest() {
    return engine->refusedRequestText();
}

void KVIfc::Respond() {
    if (responseHandler)
        responseHandler();
}

bool KVIfc::RunMgr() {
    // Without a handler the answer is false.
    return managerHandler && managerHandler();
}

bool KVIfc::QueryClose() {
    // Without a handler closing is allowed, the opposite default to RunMgr.
    return !closeQuery || closeQuery();
}

void KVIfc::DoCanvas() {
    KanvasDlg dialog(*this, *engine);
    // The dialog lives on this stack frame, so the pointer is valid only while run() is in its
    // event loop and is cleared straight after.
    canvasDlg = &dialog;
    engineLog() << "Canvas dialog created and begins event loop\n";
    dialog.run(squareCanvas);
    canvasDlg = nullptr;
}

void KVIfc::SquareCanvas() {
    // Read when DoCanvas starts the dialog, so it has no effect on one already open.
    squareCanvas = true;
}

void KVIfc::Close() {
    if (canvasDlg)
        canvasDlg->end();
}

void KVIfc::Post(const VX& v, float seconds) {
    // Only the y of the vertex is used, as the event number.
    if (canvasDlg)
        canvasDlg->postDelayedPick(v.y, delayInMilliseconds(seconds));
}

void KVIfc::SetTitle(const String& title) {
    // An empty title keeps the earlier one, which is then shown again.
    if (title.Length() > 0)
        canvasTitle = title;
    if (canvasDlg)
        canvasDlg->setTitle(canvasTitle);
}

bool KVIfc::LoadPopup(const String& name) {
    return canvasDlg && canvasDlg->loadPopup(name);
}

void KVIfc::LoadImageA(const String& path) {
    engine->loadImage(path);
}

void KVIfc::ListSubpix() {
    engine->listSubpictures();
}

void KVIfc::ListImages() {
    engine->listImages();
}

void KVIfc::Save(std::ostream& out) {
    engine->save(out);
}

void KVIfc::Log(const String& text) {
    engineLog() << text << std::endl;
}
