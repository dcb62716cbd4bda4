#pragma once

#include "core/List.h"
#include "core/String.h"
#include "engine/model/PixMap.h"
#include "engine/model/SubPic.h"
#include "engine/model/TextForm.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <unordered_map>
#include <vector>

// The picture: the subpictures, newest first, which it owns; the root the picture is walked
// from, which is one of them; the loaded pixel maps. It knows nothing of how the picture is
// shown or picked.
class PictureSpace {
public:
    // Statements make no subpicture beyond this many: every statement looks its subpictures
    // up by name.
    static constexpr int maxSubpictures = 1000;
    // The walks of the picture recurse once per level of links.
    static constexpr int maxDepth = 100;
    // Elements one walk of the picture may meet: subpictures and items, a text's characters,
    // a figure's points, an array's cells, a solid's corners. A subpicture reached along
    // several paths counts once for each.
    static constexpr double maxWalkWeight = 1e6;

    // What the structure test found.
    enum class Structure { sound, loop, tooDeep, tooLarge };

    PictureSpace() = default;
    ~PictureSpace();
    PictureSpace(const PictureSpace&) = delete;
    PictureSpace& operator=(const PictureSpace&) = delete;

    // Empties the picture and makes a new root of that name. The pixel maps stay.
    void reset(const String& rootName);
    // A new subpicture of that name (none for the empty text) at the front of subpics. It
    // does not look for one of the same name.
    SubPic* newSubPic(const String& name);
    // The newest subpicture of that exact name; null when there is none. Names are indexed
    // as newSubPic, renamed and eraseSubPic change them; a change of subpics or of a found
    // subpicture's name by other means makes the index anew.
    SubPic* findSubPic(const String& name) const;
    // Tells the picture that pic's name was oldName until now (a name parameter set or
    // removed).
    void renamed(SubPic& pic, const String& oldName);
    // Whether pic is one of the picture's subpictures.
    bool holds(const SubPic* pic) const;
    // Removes every link to pic, then destroys it. Erasing the root leaves a new, empty
    // root named "root", so the picture always has one.
    void eraseSubPic(SubPic* pic);
    // Every subpicture, newest first, in the statement form that makes it again. A reader
    // starts from a picture whose root is readerRoot (a cleared picture's), which the root's
    // statement turns into this picture's root; with none, the root is written as any other
    // subpicture. When the picture cannot be written so that it reads back, writes nothing
    // and answers why; otherwise answers the empty text.
    String save(std::ostream& out, const SubPic* readerRoot = nullptr);
    // Whether the links reachable from the root are free of loops. A loop is repaired by
    // removing every link of the root, so the walk of the picture cannot loop.
    bool acyclicTest();
    // The loop test, then whether a walk from the root stays within maxDepth and
    // maxWalkWeight. A picture beyond them is repaired as a loop is, so that no walk of it
    // can take minutes. A picture found sound stays sound until the list of its subpictures,
    // one of their item lists or the pixel maps change (a parameter's value changes neither
    // links nor the walk's size), so it is walked again only then.
    Structure structureTest();
    // Differs from every earlier answer once a subpicture, an item or a pixel map changed.
    uint64_t revision() const;
    // The lines of the named subpicture's menu primitive; empty when it has none.
    ValueSet<String> menuLines(const String& name) const;
    // Loads a bitmap file as the pixel map named after it; the log tells how it went.
    PixMapError loadPixMap(const String& path);
    // The newest pixel map of that exact name; null when there is none.
    const NPixMap* findPixMap(const String& name) const;

    List subpics;
    // Null until the picture is first reset.
    SubPic* root = nullptr;
    // Loaded pixel maps, newest first.
    ValueSet<NPixMap> pixmaps;
    // The form of value texts that the last print, query or save used; traces follow it.
    TextForm textForm = TextForm::print;

private:
    // Why no statement can name some subpicture; empty when each has a name of its own.
    String unwritableName() const;
    // The subpictures in the order a save writes them.
    std::vector<const SubPic*> savingOrder(const SubPic* readerRoot) const;
    // Takes pic out of subpics and destroys it; false when pic is not there.
    bool destroy(SubPic* pic);
    void indexName(SubPic& pic, const String& name);
    void forgetName(const SubPic& pic, const String& name);
    // Whether names was kept in step with the last change of subpics.
    bool indexCurrent() const { return indexedAt == subpics.Stamp(); }
    void reindex() const;
    // The newest subpicture of that name, looked for one by one.
    SubPic* searchSubPic(const String& name) const;
    // The latest stamp of the lists the structure test reads.
    uint64_t lastListChange() const;

    // For each name that some subpicture has: the newest of them, and how many have it.
    struct Named {
        SubPic* newest;
        int holders;
    };
    mutable std::unordered_map<std::string, Named> names;
    mutable uint64_t indexedAt = 0;
    // The picture as the last structure test found it sound.
    const SubPic* soundRoot = nullptr;
    uint64_t soundAt = 0;
};

// Whether no walk along the links from pic comes back to a subpicture of path (the
// subpictures above pic, most recent first) or to one it passed itself. path is left as it
// was when the answer is true, and holds the walk that found the loop when it is false.
bool isAcyclic(SubPic* pic, List& path);
