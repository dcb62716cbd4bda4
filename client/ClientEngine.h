#pragma once

#include "core/String.h"
#include "core/Vertex.h"

// The engine as the client drives it: the operations of the engine's interface that the
// client calls, with their meaning there. The program's one implementation forwards each to
// KVIfc; tests put a recording one in its place.
class ClientEngine {
public:
    virtual ~ClientEngine() = default;

    // Registers the function the engine calls once per response.
    virtual void SetResp(void (*handler)()) = 0;
    // Registers the function the canvas window's manager button runs.
    virtual void SetMgr(bool (*handler)()) = 0;
    // Registers the function asked before the user closes the canvas window; its false keeps
    // the window open.
    virtual void SetCloseQuery(bool (*handler)()) = 0;
    // Writes one line to the engine log.
    virtual void Log(const String& text) = 0;
    // Names the canvas window.
    virtual void SetTitle(const String& title) = 0;
    // Empties the picture; the response path then reads "init", "end".
    virtual void Clear() = 0;
    // Runs the canvas window until the user leaves it.
    virtual void DoCanvas() = 0;
    // Has the canvas window open with a square canvas, fitted to it.
    virtual void SquareCanvas() = 0;
    // The next element of the response path; at its end the empty text, after running the
    // queued requests and presenting the picture.
    virtual String ResponseQ() = 0;
    // Queues a statement for the run at the end of the response path.
    virtual void RequestQ(const String& statement) = 0;
    // Decodes statements at once; true when they were accepted.
    virtual bool Query(const String& statement) = 0;
    // The next text of the result queue; the empty text when none is left.
    virtual String ResultQ() = 0;
    // Whether the engine's most recent run or query succeeded.
    virtual bool RunOK() = 0;
    // The statement the most recent run of the queue refused; the empty text when none.
    virtual String RefusedRequest() = 0;
    // Asks the canvas window for a pick at the posted event number v.y after the delay.
    virtual void Post(const VX& v, float seconds) = 0;
};
