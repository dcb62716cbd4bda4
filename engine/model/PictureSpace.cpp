/*
 * Manages the subpictures of a picture and its bitmaps: it creates, finds, renames, saves and
 * destroys them, and tests whether the links can be walked. Lookups by name go through names, an
 * index that is valid while indexedAt matches the stamp of subpics; changes here either update
 * both or leave the index for the next lookup to rebuild. structureTest first excludes loops and
 * then measures depth and weight, and it remembers a sound result until a list changes.
 */
#include "engine/model/PictureSpace.h"

#include "engine/EngineLog.h"
#include "engine/model/ItemKinds.h"

#include <algorithm>
#include <cstring>
#include <ostream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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
    // Asked before pic joins the path, which then holds just its ancestors; afterwards pic would
    // find itself.
    if (onPath(pic, path))
        return false;
    path.Prepend(new SubPic::SubData(pic));
    for (ListData* element : *pic) {
        SubPic* target = linkTarget(asItem(element));
        // The path is not unwound on a loop, so it still holds the chain from the subpicture with
        // the closing link back to the start, newest first.
        if (target != nullptr && !walkAcyclic(target, path, loopFree))
            return false;
    }
    // Reached when no link led to a loop. Taking pic off again leaves the path as the caller
    // passed it.
    path.TakeFirst();
    loopFree.insert(pic);
    return true;
}

// Measures the walks from a subpicture of a picture: how many levels deep they go and how
// many elements they meet. Stops as soon as a walk passes maxDepth, so its own recursion is
// bounded whatever the links.
class WalkMeasure {
public:
    // weight counts elements; levels counts the subpictures on the longest chain, the first
    // included. A subpicture without items measures 1 and 1.
    struct Measure {
        double weight;
        int levels;
    };

    explicit WalkMeasure(const PictureSpace& space) : space(space) {}

    // The measure of the walk from pic, found at depth levels below the start.
    Measure of(SubPic* pic, int depth);
    // Once set it stays set, whatever is measured later.
    bool tooDeep = false;

private:
    Measure measure(SubPic* pic, int depth);

    const PictureSpace& space;
    // Each measured subpicture's result, so that one with many links to it is walked once.
    std::unordered_map<const SubPic*, Measure> known;
};

WalkMeasure::Measure WalkMeasure::of(SubPic* pic, int depth) {
    const auto found = known.find(pic);
    const Measure m = found != known.end() ? found->second : measure(pic, depth);
    // Checked on every arrival, not just on the first: a subpicture measured near the root may be
    // met again further down, where the same levels exceed the limit.
    tooDeep = tooDeep || depth + m.levels > PictureSpace::maxDepth;
    return m;
}

WalkMeasure::Measure WalkMeasure::measure(SubPic* pic, int depth) {
    Measure m{1, 1};
    for (ListData* element : *pic) {
        const SubItem& item = asItem(element);
        m.weight += weightOf(item, space);
        SubPic* target = linkTarget(item);
        // Nothing is lost by not descending here: a subpicture at depth maxDepth has at least one
        // level, so of sets tooDeep for it anyway.
        if (target == nullptr || depth >= PictureSpace::maxDepth)
            continue;
        const Measure below = of(target, depth + 1);
        // Added once per link, since a walk passes through the target each time: two links to a
        // target of weight 50 add 100. Such sharing can double the weight at every level, which a
        // double can take.
        m.weight += below.weight;
        m.levels = std::max(m.levels, below.levels + 1);
    }
    known[pic] = m;
    return m;
}

} // namespace

bool isAcyclic(SubPic* pic, List& path) {
    // Made afresh for each call, because links may change between calls and a remembered answer
    // would then be out of date.
    LoopFree loopFree;
    return walkAcyclic(pic, path, loopFree);
}

SubPic* PictureSpace::newSubPic(const String& name) {
    SubPic* pic = new SubPic;
    if (name.Length() > 0)
        pic->param<NamePar>().set(name);
    // Asked before Prepend, which changes the stamp. A current index gets the new name and stamp;
    // a stale one is left for findSubPic to rebuild.
    const bool current = indexCurrent();
    subpics.Prepend(pic);
    if (current) {
        indexName(*pic, name);
        indexedAt = subpics.Stamp();
    }
    return pic;
}

// A subpicture without a name is looked for one by one; statements never ask for one.
SubPic* PictureSpace::findSubPic(const String& name) const {
    if (name.Length() == 0)
        return searchSubPic(name);
    if (!indexCurrent())
        reindex();
    auto found = names.find(name.c_str());
    // The hit is compared with the name the subpicture has now, because a name can change without
    // the list's stamp showing it. A mismatch rebuilds the index and looks once more.
    if (found != names.end() && !(found->second.newest->name() == name)) {
        reindex();
        found = names.find(name.c_str());
    }
    return found != names.end() ? found->second.newest : nullptr;
}

void PictureSpace::reindex() const {
    names.clear();
    for (ListData* element : subpics) {
        SubPic* pic = asSubPic(element);
        // The list runs from the newest on and try_emplace keeps an existing entry, so the first
        // holder met stays as newest while later ones just raise the count from its initial 0.
        if (pic->name().Length() > 0)
            ++names.try_emplace(pic->name().c_str(), Named{pic, 0}).first->second.holders;
    }
    indexedAt = subpics.Stamp();
}

SubPic* PictureSpace::searchSubPic(const String& name) const {
    for (ListData* element : subpics)
        if (asSubPic(element)->name() == name)
            return asSubPic(element);
    return nullptr;
}

// Called after the change, with pic already bearing its new name. A stale index needs nothing, as
// the next lookup rebuilds it.
void PictureSpace::renamed(SubPic& pic, const String& oldName) {
    if (pic.name() == oldName || !indexCurrent())
        return;
    forgetName(pic, oldName);
    indexName(pic, pic.name());
}

// Only a subpicture made now is known to be the newest of its name.
void PictureSpace::indexName(SubPic& pic, const String& name) {
    if (name.Length() == 0)
        return;
    const auto [entry, made] = names.try_emplace(name.c_str(), Named{&pic, 0});
    // After a rename pic may stand behind another holder of the name, so the search from the front
    // decides which is newest.
    if (++entry->second.holders > 1 && subpics.First()->element != &pic)
        entry->second.newest = searchSubPic(name);
    else
        entry->second.newest = &pic;
}

// pic must already have left the list or given up the name; otherwise the search for a successor
// could return pic itself.
void PictureSpace::forgetName(const SubPic& pic, const String& name) {
    const auto entry = names.find(name.c_str());
    if (entry == names.end())
        return;
    if (--entry->second.holders == 0)
        names.erase(entry);
    else if (entry->second.newest == &pic)
        entry->second.newest = searchSubPic(name);
}

bool PictureSpace::holds(const SubPic* pic) const {
    for (ListData* element : subpics)
        if (asSubPic(element) == pic)
            return true;
    return false;
}

void PictureSpace::eraseSubPic(SubPic* pic) {
    // Links go first, while pic still exists, so that no subpicture keeps a link to a deleted one.
    for (ListData* element : subpics)
        asSubPic(element)->unlink(pic);
    // Noted before destroy, after which pic must not be used. If pic is not in this picture,
    // destroy answers false and the root stays.
    const bool wasRoot = pic == root;
    if (destroy(pic) && wasRoot)
        root = newSubPic("root");
}

bool PictureSpace::destroy(SubPic* pic) {
    for (List::EditIter at(subpics); !at.AtEnd(); at.Step()) {
        if (at.Current() == pic) {
            const bool current = indexCurrent();
            // Takes pic off the list without deleting it: its name is still needed to correct the
            // index, so the delete comes last.
            at.Remove(false);
            if (current) {
                forgetName(*pic, pic->name());
                indexedAt = subpics.Stamp();
            }
            delete pic;
            return true;
        }
    }
    return false;
}

String PictureSpace::save(std::ostream& out, const SubPic* readerRoot) {
    textForm = TextForm::statement;
    if (const String refusal = unwritableName(); refusal.Length() > 0)
        return "Save not made: " + refusal;
    // Collected here and passed to out when every subpicture has been written, so a refusal
    // halfway leaves out untouched. An empty result means success.
    std::ostringstream statements;
    for (const SubPic* pic : savingOrder(readerRoot)) {
        const bool isRoot = pic == root;
        const String refusal = pic->save(
            statements, SubPic::Reading{isRoot ? readerRoot : nullptr, root ? root->name() : ""});
        if (refusal.Length() > 0)
            return "Save not made: " + refusal;
    }
    out << statements.str();
    return String();
}

// Statements name subpictures, and a link gets its target by name.
String PictureSpace::unwritableName() const {
    std::unordered_set<std::string> names;
    for (ListData* element : subpics) {
        const String& name = asSubPic(element)->name();
        if (name.Length() == 0)
            return "a subpicture without a name cannot be written";
        if (!names.insert(name.c_str()).second)
            return "two subpictures are named " + name;
    }
    return String();
}

// Newest first; a root that the reader knows by another name first, so that the other
// statements find it, and the reader's root, by the names they have in the picture.
std::vector<const SubPic*> PictureSpace::savingOrder(const SubPic* readerRoot) const {
    std::vector<const SubPic*> order;
    const bool renamed =
        readerRoot != nullptr && root != nullptr && !(root->name() == readerRoot->name());
    if (renamed)
        order.push_back(root);
    for (ListData* element : subpics)
        if (!(renamed && asSubPic(element) == root))
            order.push_back(asSubPic(element));
    return order;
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
    // Without its links root leads nowhere, so later walks from it end; the caller still gets
    // false.
    if (!passed)
        root->removeItems(keyLink);
    return passed;
}

PixMapError PictureSpace::loadPixMap(const String& path) {
    // The :: is needed because the member function hides the free function of the same name.
    return ::loadPixMap(pixmaps, path);
}

const NPixMap* PictureSpace::findPixMap(const String& name) const {
    return pixMapNamed(pixmaps, name);
}

uint64_t PictureSpace::revision() const {
    uint64_t latest = std::max(subpics.Stamp(), pixmaps.Stamp());
    for (ListData* element : subpics)
        latest = std::max(latest, asSubPic(element)->revision());
    return latest;
}

// Unlike revision, it looks at each subpicture's list stamp, which is what structureTest needs to
// notice added or removed links.
uint64_t PictureSpace::lastListChange() const {
    uint64_t latest = std::max(subpics.Stamp(), pixmaps.Stamp());
    for (ListData* element : subpics)
        latest = std::max(latest, asSubPic(element)->Stamp());
    return latest;
}

PictureSpace::Structure PictureSpace::structureTest() {
    // With the same root and no list changed since the last sound result, both walks are skipped.
    if (root != nullptr && root == soundRoot && lastListChange() == soundAt)
        return Structure::sound;
    if (!acyclicTest())
        return Structure::loop;
    if (root == nullptr)
        return Structure::sound;
    WalkMeasure walk(*this);
    const WalkMeasure::Measure m = walk.of(root, 0);
    // Depth is judged first, because a walk cut off at maxDepth leaves the weight incomplete.
    const Structure found = walk.tooDeep               ? Structure::tooDeep
                            : m.weight > maxWalkWeight ? Structure::tooLarge
                                                       : Structure::sound;
    if (found != Structure::sound)
        root->removeItems(keyLink);
    // Only a sound result is remembered; after any other the null root makes the next call test
    // again. The stamp is read after removeItems so that it includes that change.
    soundRoot = found == Structure::sound ? root : nullptr;
    soundAt = lastListChange();
    return found;
}

PictureSpace::~PictureSpace() {
    pixmaps.Clear();
    if (traceOn)
        engineLog() << "Picture Space will be destroyed\n";
    subpics.Clear();
}

void PictureSpace::reset(const String& rootName) {
    engineLog() << "Picture Space will be cleared\n";
    subpics.Clear();
    // The entries point to subpictures that are gone from the list. Setting indexedAt as well
    // makes the empty index current, so newSubPic enters the new root in it.
    names.clear();
    indexedAt = subpics.Stamp();
    root = newSubPic(rootName);
}

ValueSet<String> PictureSpace::menuLines(const String& name) const {
    const SubPic* pic = findSubPic(name);
    // An empty name can find a nameless subpicture, which is excluded here. Without a subpicture
    // or a menu in it the result is an empty list.
    const SubItem* menu = pic && pic->name().Length() > 0 ? pic->item(keyMenu, 0) : nullptr;
    return menu ? static_cast<const Menu&>(*menu).value : ValueSet<String>();
}
