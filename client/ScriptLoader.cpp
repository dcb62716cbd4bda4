#include "client/ScriptLoader.h"

#include "client/AppAdmin.h"
#include "client/ClientEngine.h"
#include "client/ClientLog.h"
#include "core/Bytes.h"
#include "core/ScriptText.h"
#include "korvi/Messenger.h"
#include "korvi/Tomeo.h"

#include <cassert>
#include <ostream>
#include <string>

namespace {

// The bytes read; none when the file could not be.
std::string_view bytesOf(const memFile& file) {
    return file.Buffer() ? std::string_view(file.Buffer(), size_t(file.Length()))
                         : std::string_view();
}

// One statement a line, as one text.
String statementsOf(const ScriptText& script) {
    std::string statements;
    for (const ScriptLine& line : script.lines)
        statements.append(line.text).push_back('\n');
    return String(statements.c_str());
}

// What keeps a script that was read from being run; empty when nothing does.
String unreadable(const memFile& file, const ScriptText& script) {
    if (file.TooLarge())
        return "is larger than " + memFile::MaxSize() + ", the most a Korvi input file may hold";
    if (script.zeroByteLine != 0)
        return "holds a zero byte on line " + String(int(script.zeroByteLine));
    return String();
}

// A last line without its line end is not run, but not silently either.
void warnOfUnfinished(const ScriptText& script, const String& path) {
    if (script.unfinished)
        ShowMessage(MsgKind::Warning, "The last line of file '" + path +
                                          "' has no line end and was not run:\n" +
                                          shownBytes(script.unfinished->text).c_str());
}

// The statements run together with one decoder, as a run of the request queue would, so that
// the verdict read afterwards is the script's own and not that of an earlier run.
void runScript(const String& statements, const String& path) {
    ClientEngine* korvi = AppAdmin::instance().engine();
    assert(korvi && "LoadScript after AppAdmin::Initiate");
    const bool ran = korvi->Query(statements);
    const String answer = readResults(*korvi);
    if (ran)
        return;
    logRefusal("the script of file '" + path + "'", answer);
    ShowMessage(MsgKind::Error, "Invalid script detected in file '" + path + "'.\n" + answer);
}

} // namespace

void LoadScript(const String& path) {
    memFile file(path);
    file.readFile();
    const ScriptText script = readScript(bytesOf(file));
    if (const String problem = unreadable(file, script); problem.Length() > 0) {
        ShowMessage(MsgKind::Error, "File '" + path + "' " + problem + "; it was not run.");
        return;
    }
    if (!script.header) {
        ShowMessage(MsgKind::Error,
                    String("File '%' is not a Korvi input file").ReplaceFirst('%', path));
        return;
    }
    clientLog() << "Korvi Script file '" << path << "' opened" << std::endl;
    warnOfUnfinished(script, path);
    runScript(statementsOf(script), path);
}
