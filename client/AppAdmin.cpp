/*
 * Carries the engine's responses to the handlers of the current application, and the client's
 * statements to the engine. Begin clears the engine, selects an application by its place in the
 * list and runs the first pass; later passes enter through HandleResponse, which Initiate hands to
 * the engine, so Initiate must come first. Applications and their Subs list themselves when
 * constructed and unlist themselves when destroyed.
 */
#include "client/AppAdmin.h"

#include "client/ClientEngine.h"
#include "client/ClientLog.h"
#include "core/Bytes.h"

#include <cassert>
#include <ostream>
#include <string>

namespace {

// Takes the element out of a list that does not own it.
void removeFrom(List& list, const ListData* element) {
    for (List::EditIter at(list); !at.AtEnd(); at.Step())
        if (at.Current() == element)
            return at.Remove(false);
}

// The client has no manager of the canvas window's kind.
bool noManager() {
    return false;
}

} // namespace

Appl::Appl(const String& name) : applName(name) {
    AppAdmin::instance().applications.Append(this);
}

Appl::~Appl() {
    // Each listed Sub keeps a plain pointer to its owner and follows it in its own destructor.
    assert(handlers.Count() == 0 && "an application outlives its Subs");
    AppAdmin& admin = AppAdmin::instance();
    removeFrom(admin.applications, this);
    if (admin.currentAppl == this)
        admin.currentAppl = nullptr;
}

// Subs are prepended, so of two with one name the later is found, and the earlier again once that
// one is gone.
Sub* Appl::Find(const String& name) const {
    for (ListData* element : handlers)
        if (static_cast<Sub*>(element)->name == name)
            return static_cast<Sub*>(element);
    return nullptr;
}

Sub::Sub(const String& name, Handler handler) : name(name), handler(handler) {
    // The owner is the application constructed last, not the current one. A Sub without a handler
    // is never listed, so dispatch can call what Find returns unchecked.
    owner = handler ? AppAdmin::instance().latest() : nullptr;
    if (owner)
        owner->handlers.Prepend(this);
}

Sub::~Sub() {
    if (owner)
        removeFrom(owner->handlers, this);
}

AppAdmin& AppAdmin::instance() {
    // Made on first use, so an Appl that is a static object can register whatever the order of
    // initialisation.
    static AppAdmin admin;
    return admin;
}

void AppAdmin::Initiate(ClientEngine* engine) {
    korvi = engine;
    korvi->SetResp(HandleResponse);
    korvi->SetMgr(noManager);
    korvi->Log("Client admininistrator initiated");
}

void AppAdmin::Begin(int32_t n) {
    assert(korvi && "Begin after Initiate");
    korvi->Clear();
    select(n);
    const String title = currentAppl ? currentAppl->name() : String("untitled");
    clientLog() << "\n------- Application begins: " << title << std::endl;
    korvi->SetTitle(title);
    korvi->Log("Client application begins: " + title);
    respond();
}

// A negative n selects no application; one past the end keeps the former choice: with two
// applications, n = 2 steps to the end and changes nothing.
void AppAdmin::select(int32_t n) {
    if (n < 0) {
        currentAppl = nullptr;
        return;
    }
    List::Iter at(applications);
    for (int32_t i = 0; i < n && !at.AtEnd(); ++i)
        at.Step();
    if (!at.AtEnd())
        currentAppl = static_cast<Appl*>(at.Current());
}

// Handlers of a pass run before the end of its path, whose reading runs all they queued.
void AppAdmin::respond() {
    if (!korvi)
        return;
    // Each response is taken as a name with its successor as argument: root, board, 3j5 gives
    // (root, board), (board, 3j5), (3j5, empty).
    String first = korvi->ResponseQ();
    while (first.Length() > 0) {
        const String next = korvi->ResponseQ();
        dispatch(first, next);
        first = next;
    }
    // Read even after a good run, so that old results don't mix with later ones.
    const String answer = readResults(*korvi);
    if (!korvi->RunOK())
        logRefusal(korvi->RefusedRequest(), answer);
}

void AppAdmin::dispatch(const String& name, const String& argument) const {
    if (!currentAppl)
        return;
    if (const Sub* sub = currentAppl->Find(name))
        sub->handler(argument);
}

Appl* AppAdmin::latest() const {
    Appl* last = nullptr;
    for (ListData* element : applications)
        last = static_cast<Appl*>(element);
    return last;
}

void HandleResponse() {
    AppAdmin::instance().respond();
}

void Submit(const String& statement, bool query) {
    ClientEngine* korvi = AppAdmin::instance().engine();
    if (!korvi)
        return;
    // A queued statement's refusal is logged by respond after the run; a query's is logged here,
    // while a good query's results stay for the caller to read.
    if (!query)
        korvi->RequestQ(statement);
    else if (!korvi->Query(statement))
        logRefusal(statement, readResults(*korvi));
}

String readResults(ClientEngine& korvi) {
    std::string results;
    for (String text = korvi.ResultQ(); text.Length() > 0; text = korvi.ResultQ())
        results += shownBytes(text.c_str());
    return results.c_str();
}

// A run that failed the structure test refused no statement of its own.
void logRefusal(const String& what, const String& answer) {
    if (what.Length() > 0)
        clientLog() << "Refused: " << shownBytes(what.c_str()) << "\n  ";
    clientLog() << answer << std::endl;
}

void PostPick(const VX& v, float seconds) {
    if (ClientEngine* korvi = AppAdmin::instance().engine())
        korvi->Post(v, seconds);
}

void OpenSquare() {
    if (ClientEngine* korvi = AppAdmin::instance().engine())
        korvi->SquareCanvas();
}

void AskBeforeClosing(bool (*query)()) {
    if (ClientEngine* korvi = AppAdmin::instance().engine())
        korvi->SetCloseQuery(query);
}
