/*
 * Forwards each call of the client's engine interface to the KVIfc object given to the constructor
 * and returns its answer unchanged. Nothing is checked, stored or reordered on the way.
 */
#include "client/KVIfcEngine.h"

#include "korvi/KVIfc.h"

// The handler is a plain function pointer with no context argument, so it has to find its state
// through globals such as AppAdmin::instance().
void KVIfcEngine::SetResp(void (*handler)()) {
    korvi.SetResp(handler);
}

void KVIfcEngine::SetMgr(bool (*handler)()) {
    korvi.SetMgr(handler);
}

void KVIfcEngine::SetCloseQuery(bool (*handler)()) {
    korvi.SetCloseQuery(handler);
}

void KVIfcEngine::Log(const String& text) {
    korvi.Log(text);
}

void KVIfcEngine::SetTitle(const String& title) {
    korvi.SetTitle(title);
}

void KVIfcEngine::Clear() {
    korvi.Clear();
}

void KVIfcEngine::DoCanvas() {
    korvi.DoCanvas();
}

String KVIfcEngine::ResponseQ() {
    return korvi.ResponseQ();
}

void KVIfcEngine::RequestQ(const String& statement) {
    korvi.RequestQ(statement);
}

bool KVIfcEngine::Query(const String& statement) {
    return korvi.Query(statement);
}

String KVIfcEngine::ResultQ() {
    return korvi.ResultQ();
}

bool KVIfcEngine::RunOK() {
    return korvi.RunOK();
}

String KVIfcEngine::RefusedRequest() {
    return korvi.RefusedRequest();
}

void KVIfcEngine::SquareCanvas() {
    korvi.SquareCanvas();
}

void KVIfcEngine::Post(const VX& v, float seconds) {
    korvi.Post(v, seconds);
}
