/*
 * Adapts a KVIfc to the abstract interface that the client's code is written against, so that this
 * code needs no KVIfc of its own.
 */
#pragma once

#include "client/ClientEngine.h"

class KVIfc;

// The client's engine: every operation goes to the interface of the engine.
class KVIfcEngine : public ClientEngine {
public:
    explicit KVIfcEngine(KVIfc& korvi) : korvi(korvi) {}

    void SetResp(void (*handler)()) override;
    void SetMgr(bool (*handler)()) override;
    void SetCloseQuery(bool (*handler)()) override;
    void Log(const String& text) override;
    void SetTitle(const String& title) override;
    void Clear() override;
    void DoCanvas() override;
    void SquareCanvas() override;
    String ResponseQ() override;
    void RequestQ(const String& statement) override;
    bool Query(const String& statement) override;
    String ResultQ() override;
    bool RunOK() override;
    String RefusedRequest() override;
    void Post(const VX& v, float seconds) override;

private:
    // Not owned. It has to outlive this object, so InitInstance declares the KVIfc before the
    // adapter.
    KVIfc& korvi;
};
