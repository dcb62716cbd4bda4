#include "engine/model/SubContext.h"

#include "engine/model/PictureSpace.h"
#include "engine/model/Solids.h"
#include "engine/model/SubFoids.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Cut toward zero (2.9 gives 2, -2.9 gives -2), held inside the 32-bit range.
int32_t towardZero(double v) {
    if (std::isnan(v))
        return 0;
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::trunc(std::fmax(low, std::fmin(high, v))));
}

} // namespace

void SubContext::command(int code, const String& name, int n) {
    using Command = void (*)(SubContext&, const String&, int);
    static const Command commands[] = {
        [](SubContext& t, const String& name, int) { t.current = t.findOrMake(name); },
        [](SubContext& t, const String&, int) { t.current->clear(); },
        [](SubContext& t, const String&, int n) { t.current->removeItems(n); },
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
            t.space->eraseSubPic(t.current);
            t.current = nullptr;
        },
    };
    constexpr int commandCount = sizeof commands / sizeof commands[0];
    if (code < 0 || code >= commandCount || (code != 0 && current == nullptr))
        return;
    commands[code](*this, name, n);
}

void SubContext::copy(SubPic* source, int n) {
    if (source->Count() > copiesLeft)
        return refuse("Copy not made: a run copies at most " + String(maxCopiedItems) + " items");
    if (current->Count() + source->Count() > maxItems)
        return refuse("Copy not made: a subpicture holds at most " + String(maxItems) + " items");
    copiesLeft -= source->Count();
    current->copyItems(source, n);
}

void SubContext::link(const String& name) {
    if (SubPic* target = findOrMake(name))
        current->addLink(target);
}

void SubContext::append(SubItem* item) {
    if (current->Count() < maxItems)
        return current->Append(item);
    delete item;
    refuse("Primitive not made: a subpicture holds at most " + String(maxItems) + " items");
}

void SubContext::putVertex(int n, const VXXF& v) {
    if (current == nullptr)
        return;
    if (n == keyPos)
        current->param<PosPar>().value = v;
    else if (n == keyScale)
        current->param<ScalePar>().value = v;
    else if (n == keyLocate)
        append(new Locate(VX{towardZero(v.x), towardZero(v.y)}));
}

void SubContext::putVertexPair(int n, const VXF& a, const VXXF& b) {
    if (current == nullptr)
        return;
    const VPair pair{a, VXF{b.x, b.y}};
    if (n == keyOrient)
        current->param<OrientPar>().value = Pivot{a, b};
    else if (n == keySkew)
        current->param<SkewPar>().value = pair;
    else if (n == keyWindow)
        current->param<WindowPar>().value = pair;
    else if (n == keyPersp)
        current->param<PerspPar>().value = VXXF{b.x, 0, a.x};
}

void SubContext::putSolid(int n, const V3D& v) {
    if (current == nullptr)
        return;
    if (n == keyPrism)
        append(new Prism(v));
    else if (n == keyPyram)
        append(new Pyram(v));
    else if (n == keyBasket)
        append(new Basket(v));
}

void SubContext::putVertexList(int n, const ValueSet<VXXF>& points) {
    if (current == nullptr)
        return;
    if (n == keyFigure) {
        append(new Figure(points));
        return;
    }
    for (const VXXF& point : points) {
        if (n == keyCircle)
            append(new Circle(point));
        else if (n == keyBox)
            append(new Box(point));
    }
}

bool SubContext::putText(int n, const String& text, int number) {
    if (current == nullptr)
        return true;
    if (n == keyName)
        return rename(text);
    if (n == keyFont)
        current->param<FontPar>().value = SFont{text, number};
    else if (n == keyState)
        current->param<StatePar>().value = text;
    else if (n == keyLink)
        link(text);
    else if (n == keyPoster)
        append(new Poster(SPost{text, number}));
    else if (n == keyKey)
        append(new Key(text));
    return true;
}

bool SubContext::rename(const String& name) {
    if (existing(name) != nullptr)
        return false;
    current->param<NamePar>().value = name;
    return true;
}

void SubContext::putColour(int n, ColourValue colour, const GStyle& style) {
    if (current == nullptr)
        return;
    if (n == keyColour)
        current->param<ColourPar>().value = Blend{colour, style.symbol != 0};
    else if (n == keyStyle)
        current->param<StylePar>().value = style;
    else if (n == keyRender)
        current->param<RenderPar>().value = Patt{style, colour};
}

bool SubContext::putTextList(int n, const VXXF& anchor, const ValueSet<String>& words) {
    if (current == nullptr)
        return true;
    if (n == keyImage && words.Count() == 0)
        return false;
    if (n == keyVis)
        current->param<VisPar>().value = words;
    else if (n == keyDet)
        current->param<DetPar>().value = words;
    else if (n == keyText)
        append(new Text(words, anchor));
    else if (n == keyMenu)
        append(new Menu(words, anchor));
    else if (n == keyImage)
        append(new Image(*words.begin(), anchor));
    return true;
}

void SubContext::putArray(int n, const ValueSet<COLmark>& marks, const VX& dim) {
    if (current != nullptr && n == keyArray)
        append(new Array(marks, dim));
}

void SubContext::putDrag(int n, const SDrag& drag) {
    if (current != nullptr && n == keyDrag)
        current->param<DragPar>().value = drag;
}

void SubContext::query(int n) {
    if (current == nullptr)
        return;
    subFoid1 queryWalk(*this, n);
    current->walk(queryWalk);
}

SubPic* SubContext::existing(const String& name) {
    SubPic* pic = space->findSubPic(name);
    return pic != &nullSubPic ? pic : nullptr;
}

SubPic* SubContext::findOrMake(const String& name) {
    if (SubPic* pic = existing(name))
        return pic;
    if (space->subpics.Count() < PictureSpace::maxSubpictures)
        return space->newSubPic(name);
    refuse("Subpicture not made: a picture holds at most " + String(PictureSpace::maxSubpictures) +
           " subpictures");
    return nullptr;
}

bool SubContext::answer(const String& text) {
    if (text.Length() <= answerRoom) {
        answerRoom -= text.Length();
        results->Add(text);
        return true;
    }
    answerRoom = -1; // the answers stay cut
    refuse("Answer cut: a run answers at most " + String(maxAnswerCharacters) + " characters");
    return false;
}

bool SubContext::takeRefusal() {
    const bool was = refused;
    refused = false;
    return was;
}

void SubContext::refuse(const String& reason) {
    if (!refused)
        results->Add(reason);
    refused = true;
}
