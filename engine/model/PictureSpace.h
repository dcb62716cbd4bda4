#pragma once

#include "core/List.h"
#include "core/String.h"
#include "engine/model/ResQ.h"
#include "engine/model/SubPic.h"

#include <iosfwd>

// The engine object: the subpictures, newest first, which it owns; the root the picture is
// walked from, which is one of them; and the result queue.
class PictureSpace {
public:
    PictureSpace() = default;
    PictureSpace(const PictureSpace&) = delete;
    PictureSpace& operator=(const PictureSpace&) = delete;

    // A new subpicture of that name (none for the empty text) at the front of subpics. It
    // does not look for one of the same name.
    SubPic* newSubPic(const String& name);
    // The newest subpicture of that exact name, or nullSubPic.
    SubPic* findSubPic(const String& name) const;
    // Removes every link to pic, then destroys it. Erasing the root leaves a new, empty
    // root named "root", so the picture always has one.
    void eraseSubPic(SubPic* pic);
    // Every subpicture, newest first, in the statement form that makes it again.
    void save(std::ostream& out) const;
    // Whether the links reachable from the root are free of loops. A loop is repaired by
    // removing every link of the root, so the walk of the picture cannot loop.
    bool acyclicTest();

    List subpics;
    ResQ results;
    // Null until the picture space is first cleared.
    SubPic* root = nullptr;

private:
    // Takes pic out of subpics and destroys it; false when pic is not there.
    bool destroy(SubPic* pic);
};

// Whether no walk along the links from pic comes back to a subpicture of path (the
// subpictures above pic, most recent first) or to one it passed itself. path is left as it
// was when the answer is true, and holds the walk that found the loop when it is false.
bool isAcyclic(SubPic* pic, List& path);
