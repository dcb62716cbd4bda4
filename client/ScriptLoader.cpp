#include "client/ScriptLoader.h"

#include "client/AppAdmin.h"
#include "client/ClientEngine.h"
#include "client/ClientLog.h"
#include "core/Bytes.h"
#include "korvi/Messenger.h"
#include "korvi/Tomeo.h"

#include <cassert>
#include <cstring>
#include <ostream>
#include <string>

namespace {

constexpr const char* scriptHeader = "Korvi script file";

// The header's 17 characters begin the line, exactly; a shorter line never matches.
bool isScriptHeader(const char* line) {
    return line && std::strncmp(line, scriptHeader, std::strlen(scriptHeader)) == 0;
}

// The rest of the file, one statement a line, as one text.
String statementsOf(memFile& file) {
    std::string statements;
    for (const char* line = file.getLine(); line; line = file.getLine())
        statements.append(line).push_back('\n');
    return String(statements.c_str());
}

// What keeps a script that was read from being run; empty when nothing does.
String unreadable(const memFile& file) {
    if (file.TooLarge())
        return "is larger than " + memFile::MaxSize() + ", the most a Korvi input file may hold";
    if (const int64_t line = file.ZeroByteLine())
        return "holds a zero byte on line " + String(int(line));
    return String();
}

// The engine's answers quote the script, bytes that a message shows escaped.
String resultsOf(ClientEngine& korvi) {
    std::string results;
    for (String text = korvi.ResultQ(); text.Length() > 0; text = korvi.ResultQ())
        results += shownBytes(text.c_str());
    return results.c_str();
}

// The statements run together with one decoder, as a run of the request queue would, so that
// the verdict read afterwards is the script's own and not that of an earlier run.
void runScript(const String& statements, const String& path) {
    ClientEngine* korvi = AppAdmin::instance().engine();
    assert(korvi && "LoadScript after AppAdmin::Initiate");
    korvi->Query(statements);
    const String results = resultsOf(*korvi);
    if (!korvi->RunOK())
        ShowMessage(MsgKind::Error, "Invalid script detected in file '" + path + "'.\n" + results);
}

} // namespace

void LoadScript(const String& path) {
    memFile file(path);
    file.readFile();
    if (const String problem = unreadable(file); problem.Length() > 0) {
        ShowMessage(MsgKind::Error, "File '" + path + "' " + problem + "; it was not run.");
        return;
    }
    if (!isScriptHeader(file.getLine())) {
        ShowMessage(MsgKind::Error,
                    String("File '%' is not a Korvi input file").ReplaceFirst('%', path));
        return;
    }
    clientLog() << "Korvi Script file '" << path << "' opened" << std::endl;
    runScript(statementsOf(file), path);
}
