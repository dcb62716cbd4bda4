/*
 * Turns decoded statement pieces into changes of one current subpicture and collects answers in
 * the results. The subpic command picks that subpicture; the puts and the other commands then work
 * on it and do nothing while it is null. Puts for parameters set a value in place, whereas puts
 * for primitives go through append, which holds the item bound. A request past a bound ends in
 * refuse, which raises a flag that takeRefusal reads and clears.
 */
#include "engine/model/SubContext.h"

#include "engine/model/PictureSpace.h"
#include "engine/model/Solids.h"
#include "engine/model/SubFoids.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

namespace {

// Cut toward zero (2.9 gives 2, -2.9 gives -2), held inside the 32-bit range.
int32_t towardZero(double v) {
    // fmin and fmax answer the other operand for a NaN, so without this test a NaN would come out
    // as 2147483647.
    if (std::isnan(v))
        return 0;
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    // Held in range before the cast, which is undefined for a value that does not fit: 3e9 gives
    // 2147483647.
    return static_cast<int32_t>(std::trunc(std::fmax(low, std::fmin(high, v))));
}

} // namespace

void SubContext::command(Command command, const String& name, int n) {
    using Action = void (*)(SubContext&, const String&, int);
    // By Command, in its order.
    static const Action actions[] = {
        [](SubContext& t, const String& name, int) { t.current = t.findOrMake(name); },
        [](SubContext& t, const String&, int) { t.current->clear(); },
        [](SubContext& t, const String&, int n) {
            // Copied before the removal, which takes the name item away when n is keyName; the
            // picture space is then told the old name.
            const String name = t.current->name();
            t.current->removeItems(n);
            t.space.renamed(*t.current, name);
        },
        [](SubContext& t, const String& name, int) {
            if (SubPic* other = t.existing(name))
                t.current->unlink(other);
        },
        [](SubContext& t, const String& name, int n) {
            if (SubPic* source = t.existing(name))
                t.copy(source, n);
        },
        [](SubContext& t, const String&, int) {
            subFoid2 printWalk(t);
            t.current->walk(printWalk);
        },
        [](SubContext& t, const String&, int) {
            t.space.eraseSubPic(t.current);
            // The pointer must not outlive the subpicture; until another is selected, statements
            // find no current one.
            t.current = nullptr;
        },
    };
    // Catches a missing table entry, but not entries in the wrong order.
    static_assert(std::size(actions) == static_cast<std::size_t>(Command::erase) + 1);
    if (command != Command::subpic && current == nullptr)
        return;
    actions[static_cast<int>(command)](*this, name, n);
}

// Both bounds are tested before anything changes, so a refused copy leaves the subpicture and the
// allowance as they were. The allowance counts items taken, even ones already held: after a copy
// of 6000, another of 6000 is refused, as 4000 are left.
void SubContext::copy(SubPic* source, int n) {
    const SubPic::CopyCount count = current->countCopy(*source, n);
    if (count.copied > copiesLeft)
        return refuse("Copy not made: a run copies at most " + String(maxCopiedItems) + " items");
    // Counts only items that are new here, so a full subpicture can still take values for
    // parameters it already has.
    if (current->Count() + count.added > maxItems)
        return refuse("Copy not made: a subpicture holds at most " + String(maxItems) + " items");
    copiesLeft -= count.copied;
    current->copyItems(source, n);
}

void SubContext::link(const String& name) {
    if (SubPic* target = findOrMake(name))
        current->addLink(target);
}

// A refused item is destroyed on return, as this function owns it.
void SubContext::append(std::unique_ptr<SubItem> item) {
    if (current->Count() < maxItems)
        return current->append(std::move(item));
    refuse("Primitive not made: a subpicture holds at most " + String(maxItems) + " items");
}

void SubContext::putVertex(int n, const VXXF& v) {
    if (current == nullptr)
        return;
    if (n == keyPos)
        current->param<PosPar>().set(v);
    else if (n == keyScale)
        current->param<ScalePar>().set(v);
    else if (n == keyLocate)
        append(std::make_unique<Locate>(VX{towardZero(v.x), towardZero(v.y)}));
}

void SubContext::putVertexPair(int n, const VXF& a, const VXXF& b) {
    if (current == nullptr)
        return;
    const VPair pair{a, VXF{b.x, b.y}};
    if (n == keyOrient)
        current->param<OrientPar>().set(Pivot{a, b});
    else if (n == keySkew)
        current->param<SkewPar>().set(pair);
    else if (n == keyWindow)
        current->param<WindowPar>().set(pair);
    else if (n == keyPersp)
        current->param<PerspPar>().set(VXXF{b.x, 0, a.x});
}

void SubContext::putSolid(int n, const V3D& v) {
    if (current == nullptr)
        return;
    if (n == keyPrism)
        append(std::make_unique<Prism>(v));
    else if (n == keyPyram)
        append(std::make_unique<Pyram>(v));
    else if (n == keyBasket)
        append(std::make_unique<Basket>(v));
}

void SubContext::putVertexList(int n, const ValueSet<VXXF>& points) {
    if (current == nullptr)
        return;
    if (n == keyFigure) {
        append(std::make_unique<Figure>(points));
        return;
    }
    // Each point is appended on its own: with 9999 items held, the first of three circles is added
    // and the other two are refused.
    for (const VXXF& point : points) {
        if (n == keyCircle)
            append(std::make_unique<Circle>(point));
        else if (n == keyBox)
            append(std::make_unique<Box>(point));
    }
}

bool SubContext::putText(int n, const String& text, int number) {
    if (current == nullptr)
        return true;
    if (n == keyName)
        return rename(text);
    if (n == keyFont)
        current->param<FontPar>().set(SFont{text, number});
    else if (n == keyState)
        current->param<StatePar>().set(text);
    else if (n == keyLink)
        link(text);
    else if (n == keyPoster)
        append(std::make_unique<Poster>(SPost{text, number}));
    else if (n == keyKey)
        append(std::make_unique<Key>(text));
    return true;
}

bool SubContext::rename(const String& name) {
    if (existing(name) != nullptr)
        return false;
    // Copied first, since name() answers a reference to the value that set replaces.
    const String old = current->name();
    current->param<NamePar>().set(name);
    space.renamed(*current, old);
    return true;
}

void SubContext::putColour(int n, ColourValue colour, const GStyle& style) {
    if (current == nullptr)
        return;
    if (n == keyColour)
        current->param<ColourPar>().set(Blend{colour, style.symbol != 0});
    else if (n == keyStyle)
        current->param<StylePar>().set(style);
    else if (n == keyRender)
        current->param<RenderPar>().set(Patt{style, colour});
}

bool SubContext::putTextList(int n, const VXXF& anchor, const ValueSet<String>& words) {
    if (current == nullptr)
        return true;
    // Tested first because the image branch reads the first word, which an empty list does not
    // have.
    if (n == keyImage && words.Count() == 0)
        return false;
    if (n == keyVis)
        current->param<VisPar>().set(words);
    else if (n == keyDet)
        current->param<DetPar>().set(words);
    else if (n == keyText)
        append(std::make_unique<Text>(words, anchor));
    else if (n == keyMenu)
        append(std::make_unique<Menu>(words, anchor));
    else if (n == keyImage)
        append(std::make_unique<Image>(*words.begin(), anchor));
    return true;
}

void SubContext::putArray(int n, const MarkList& marks, const VX& dim) {
    if (current != nullptr && n == keyArray)
        append(std::make_unique<Array>(marks, dim));
}

void SubContext::putDrag(int n, const SDrag& drag) {
    if (current != nullptr && n == keyDrag)
        current->param<DragPar>().set(drag);
}

void SubContext::query(int n) {
    if (current == nullptr)
        return;
    subFoid1 queryWalk(*this, n);
    current->walk(queryWalk);
}

SubPic* SubContext::existing(const String& name) {
    return space.findSubPic(name);
}

SubPic* SubContext::findOrMake(const String& name) {
    // Looked up before the bound is tested, so existing names still work in a full picture space.
    if (SubPic* pic = existing(name))
        return pic;
    if (space.subpics.Count() < PictureSpace::maxSubpictures)
        return space.newSubPic(name);
    refuse("Subpicture not made: a picture holds at most " + String(PictureSpace::maxSubpictures) +
           " subpictures");
    return nullptr;
}

bool SubContext::answer(const String& text) {
    if (text.Length() <= answerRoom) {
        answerRoom -= text.Length();
        results.Add(text);
        return true;
    }
    // Below every length, so later texts are refused even when short or empty: with 5 characters
    // left, a text of 8 stops a following one of 3 too.
    answerRoom = -1; // the answers stay cut
    refuse("Answer cut: a run answers at most " + String(maxAnswerCharacters) + " characters");
    return false;
}

void SubContext::report(const String& message) {
    results.Add(message);
}

// Clears the flag too, so the next refusal writes its reason again.
bool SubContext::takeRefusal() {
    const bool was = refused;
    refused = false;
    return was;
}

// Adds to the results directly, not through answer, so a reason takes no answer room and still
// appears once that is used up.
void SubContext::refuse(const String& reason) {
    if (!refused)
        results.Add(reason);
    refused = true;
}
