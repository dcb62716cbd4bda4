#pragma once

#include "core/List.h"
#include "core/String.h"
#include "core/Vertex.h"

#include <cstdint>

class ClientEngine;
class Sub;

// An application of the client: a name and the handlers of its responses. Applications are
// static objects of the program, each constructed before the Subs that belong to it; a Sub
// belongs to the application constructed last before it. Destroying one (after its Subs)
// takes it out of the administrator's list.
class Appl : public ListData {
public:
    explicit Appl(const String& name);
    ~Appl() override;
    Appl(const Appl&) = delete;
    Appl& operator=(const Appl&) = delete;

    // The Sub with a handler whose name equals name exactly, the one constructed last when
    // there are several; null when there is none.
    Sub* Find(const String& name) const;
    const String& name() const { return applName; }

private:
    friend class Sub;

    String applName;
    // Subs with a handler, not owned, the most recently constructed first.
    List handlers;
};

// A response name and the handler that answers it, which receives the element of the
// response path that follows the name. A Sub without handler is never dispatched to: it only
// names a subpicture for the statements built with Type::Build. Subs are static objects.
class Sub : public ListData {
public:
    using Handler = void (*)(String argument);

    Sub(const String& name, Handler handler);
    ~Sub() override;
    Sub(const Sub&) = delete;
    Sub& operator=(const Sub&) = delete;

    const String name;
    const Handler handler;

private:
    Appl* owner = nullptr;
};

// The one administrator of the client's applications, made by the first Appl: it holds the
// engine, knows every application, selects the current one and runs each response pass,
// handing every element of the response path to the current application's handler of that
// name.
class AppAdmin {
public:
    static AppAdmin& instance();

    // Keeps the engine (not owned) and registers the response pass and the manager callback
    // with it.
    void Initiate(ClientEngine* engine);
    // Clears the engine, makes application n current (none when n is negative; the previous
    // one when there are fewer), names the canvas after it and runs the first response pass.
    // Needs the engine.
    void Begin(int32_t n);
    // One response pass: the path to its end, each element looked up as a handler name, then
    // the results read; a refused statement goes to the client log with the engine's answer.
    // Nothing without an engine.
    void respond();

    ClientEngine* engine() const { return korvi; }
    Appl* current() const { return currentAppl; }
    int32_t applicationCount() const { return applications.Count(); }

private:
    friend class Appl;
    friend class Sub;

    AppAdmin() = default;
    void select(int32_t n);
    void dispatch(const String& name, const String& argument) const;
    // The application that Subs constructed now belong to; null before the first.
    Appl* latest() const;

    ClientEngine* korvi = nullptr;
    Appl* currentAppl = nullptr;
    // Every application, not owned, in construction order.
    List applications;
};

// The response callback handed to the engine: one response pass.
void HandleResponse();
// A statement for the engine: decoded at once with query set, queued otherwise. A refused
// query goes to the client log with the engine's answer, which it reads. Nothing before the
// administrator has an engine.
void Submit(const String& statement, bool query);
// Every text of the result queue, read to its end and joined; they may quote statements, whose
// bytes are shown escaped.
String readResults(ClientEngine& korvi);
// Writes to the client log that the engine refused what (a statement, its bytes shown escaped),
// and why.
void logRefusal(const String& what, const String& answer);
// A pick at the posted event number v.y after the delay, through the canvas window.
void PostPick(const VX& v, float seconds);
// The canvas window opens with a square canvas.
void OpenSquare();
// The function asked before the user closes the canvas window; its false keeps it open.
void AskBeforeClosing(bool (*query)());
