#include "engine/model/PictureSpace.h"

#include "engine/EngineLog.h"

#include <ostream>
#include <unordered_set>

namespace {

using LoopFree = std::unordered_set<const SubPic*>;

bool onPath(const SubPic* pic, const List& path) {
    for (ListData* element : path)
        if (static_cast<SubPic::SubData*>(element)->pic == pic)
            return true;
    return false;
}

// A subpicture whose walk came back without a loop leads to no loop from any path: a
// path back to an ancestor would have closed a loop through it. Remembering those keeps
// the cost in step with the number of links in a highly shared picture.
bool walkAcyclic(SubPic* pic, List& path, LoopFree& loopFree) {
    if (loopFree.count(pic) != 0)
        return true;
    if (onPath(pic, path))
        return false;
    path.Prepend(new SubPic::SubData(pic));
    for (ListData* element : *pic) {
        SubPic* target = linkTarget(asItem(element));
        if (target != nullptr && !walkAcyclic(target, path, loopFree))
            return false;
    }
    path.TakeFirst();
    loopFree.insert(pic);
    return true;
}

} // namespace

bool isAcyclic(SubPic* pic, List& path) {
    LoopFree loopFree;
    return walkAcyclic(pic, path, loopFree);
}

SubPic* PictureSpace::newSubPic(const String& name) {
    SubPic* pic = new SubPic;
    if (name.Length() > 0)
        pic->param<NamePar>().value = name;
    subpics.Prepend(pic);
    return pic;
}

SubPic* PictureSpace::findSubPic(const String& name) const {
    for (ListData* element : subpics)
        if (asSubPic(element)->name() == name)
            return asSubPic(element);
    return &nullSubPic;
}

void PictureSpace::eraseSubPic(SubPic* pic) {
    for (ListData* element : subpics)
        asSubPic(element)->unlink(pic);
    const bool wasRoot = pic == root;
    if (destroy(pic) && wasRoot)
        root = newSubPic("root");
}

bool PictureSpace::destroy(SubPic* pic) {
    for (List::EditIter at(subpics); !at.AtEnd(); at.Step()) {
        if (at.Current() == pic) {
            at.Remove(true);
            return true;
        }
    }
    return false;
}

void PictureSpace::save(std::ostream& out) const {
    for (ListData* element : subpics)
        asSubPic(element)->save(out);
}

bool PictureSpace::acyclicTest() {
    if (traceOn)
        engineLog() << "\n--- Acyclic Test ---\n";
    bool passed = true;
    if (root != nullptr) {
        List path;
        passed = isAcyclic(root, path);
    }
    if (traceOn)
        engineLog() << (passed ? "... OK" : "... failed due to loop") << std::endl;
    if (!passed)
        root->removeItems(keyLink);
    return passed;
}

void PictureSpace::setCanvas(std::unique_ptr<Canvas> c) {
    canvas.reset();
    canvas = std::move(c);
}

const NPixMap* PictureSpace::findPixMap(const String& name) const {
    return pixMapNamed(pixmaps, name);
}
