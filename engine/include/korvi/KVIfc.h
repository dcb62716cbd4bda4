#pragma once

#include "core/String.h"
#include "core/Vertex.h"
#include "korvi/korvi_export.h"

#include <iosfwd>
#include <memory>

class Engine;
class KanvasDlg;

// The interface of the Korvi engine. A client hands it statements of the picture language,
// lets the engine run them, reads the result queue, and reads the response path whenever the
// user has pointed at the picture. Call Clear before anything that runs statements.
class KORVI_EXPORT KVIfc {
public:
    KVIfc();
    ~KVIfc();
    // Names the folder of the engine log "aKVM.txt" (the working folder unless named), for a
    // program whose working folder cannot take it. Call it before the first KVIfc exists:
    // the log is opened, created empty, at its first line.
    static void SetLogFolder(const String& folder);
    KVIfc(const KVIfc&) = delete;
    KVIfc& operator=(const KVIfc&) = delete;

    // The client's callback for a response, called by Respond.
    void SetResp(void (*handler)());
    // The client's manager callback, called by RunMgr.
    void SetMgr(bool (*handler)());
    // The client's callback asked before the user closes the canvas window (its Exit button,
    // the Escape key, the window's close button); when it answers false the window stays.
    // Without one the window closes. Close does not ask.
    void SetCloseQuery(bool (*handler)());
    // Empties the picture space, runs "root window 50j50;" and "root colour 200 200 255;",
    // and leaves the response path "init", "end".
    void Clear();
    // Queues a statement; blank texts are ignored.
    void RequestQ(const String& statement);
    // Decodes a statement at once, without the queue; true when it was accepted. Its answers
    // are read with ResultQ.
    bool Query(const String& statement);
    // The next text of the result queue; the empty text when none is left.
    String ResultQ();
    // The next value of the response path. At the end of the path it runs the queued
    // requests, presents the picture when they succeeded, and answers the empty text.
    String ResponseQ();
    // The outcome of the last run or query.
    bool RunOK();
    // The request the last run of the queue stopped at, as it was queued; the empty text when
    // the run read every request.
    String RefusedRequest();
    // Calls the client's response callback; nothing without one.
    void Respond();
    // Calls the client's manager callback and answers what it answers; false without one.
    bool RunMgr();
    // Calls the client's close query and answers what it answers; true without one.
    bool QueryClose();
    // Runs the canvas window modally; returns when the user leaves it or Close is called.
    void DoCanvas();
    // From the next DoCanvas on, the canvas window opens with a square canvas and fits its
    // width to it, for a picture drawn in a square window.
    void SquareCanvas();
    // Ends the open canvas dialog; nothing without one.
    void Close();
    // Asks the open canvas dialog for a pick at the posted event number v.y after the
    // given delay; nothing without a dialog.
    void Post(const VX& v, float seconds);
    // The canvas title; an empty title keeps the previous one.
    void SetTitle(const String& title);
    // Loads the popup menu of the named subpicture; false without a dialog.
    bool LoadPopup(const String& name);
    // Loads a bitmap file as the pixel map named after the file (without folder and
    // extension); the engine log tells how the load went.
    void LoadImageA(const String& path);
    // The names of all subpictures, newest first, into the result queue.
    void ListSubpix();
    // The names of all loaded pixel maps, newest first, into the result queue.
    void ListImages();
    // Every subpicture as statements that make the picture again after Clear, read a line
    // a request. The result queue answers as for a listing; when the picture cannot be written so
    // that it reads back, nothing is written, RunOK is false and the result queue says why.
    void Save(std::ostream& out);
    // Writes the text and a line end to the engine log.
    void Log(const String& text);

private:
    std::unique_ptr<Engine> engine;
    // The open canvas window while DoCanvas runs.
    KanvasDlg* canvasDlg = nullptr;
    void (*responseHandler)() = nullptr;
    bool (*managerHandler)() = nullptr;
    bool (*closeQuery)() = nullptr;
    // The title outlives the dialogs that show it.
    String canvasTitle;
    bool squareCanvas = false;
};
