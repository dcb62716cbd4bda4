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

bool SubContext::command(int code, const String& name, int n) {
    using Command = bool (*)(SubContext&, const String&, int);
    static const Command commands[] = {
        [](SubContext& t, const String& name, int) {
            t.current = t.findOrMake(name);
            return t.current != nullptr;
        },
        [](SubContext& t, const String&, int) {
            t.current->clear();
            return true;
        },
        [](SubContext& t, const String&, int n) {
            t.current->removeItems(n);
            return true;
        },
        [](SubContext& t, const String& name, int) {
            if (SubPic* other = t.existing(name))
                t.current->unlink(other);
            return true;
        },
        [](SubContext& t, const String& name, int n) { return t.copy(name, n); },
        [](SubContext& t, const String&, int) { return t.print(); },
        [](SubContext& t, const String&, int) {
            t.space->eraseSubPic(t.current);
            t.current = nullptr;
            return true;
        },
    };
    constexpr int commandCount = sizeof commands / sizeof commands[0];
    if (code < 0 || code >= commandCount || (code != 0 && current == nullptr))
        return true;
    return commands[code](*this, name, n);
}

bool SubContext::copy(const String& name, int n) {
    SubPic* source = existing(name);
    if (source == nullptr)
        return true;
    if (source->Count() > copiesLeft)
        return refuse("Copy not made: a run copies at most " + String(maxCopiedItems) + " items");
    copiesLeft -= source->Count();
    current->copyItems(source, n);
    return true;
}

bool SubContext::link(const String& name) {
    SubPic* target = findOrMake(name);
    if (target != nullptr)
        current->addLink(target);
    return target != nullptr;
}

bool SubContext::print() {
    subFoid2 printWalk(*this);
    current->walk(printWalk);
    return answerRoom >= 0;
}

void SubContext::putVertex(int n, const VXXF& v) {
    if (current == nullptr)
        return;
    if (n == keyPos)
        current->param<PosPar>().value = v;
    else if (n == keyScale)
        current->param<ScalePar>().value = v;
    else if (n == keyLocate)
        current->Append(new Locate(VX{towardZero(v.x), towardZero(v.y)}));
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
        current->Append(new Prism(v));
    else if (n == keyPyram)
        current->Append(new Pyram(v));
    else if (n == keyBasket)
        current->Append(new Basket(v));
}

void SubContext::putVertexList(int n, const ValueSet<VXXF>& points) {
    if (current == nullptr)
        return;
    if (n == keyFigure) {
        current->Append(new Figure(points));
        return;
    }
    for (const VXXF& point : points) {
        if (n == keyCircle)
            current->Append(new Circle(point));
        else if (n == keyBox)
            current->Append(new Box(point));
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
        return link(text);
    else if (n == keyPoster)
        current->Append(new Poster(SPost{text, number}));
    else if (n == keyKey)
        current->Append(new Key(text));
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
        current->Append(new Text(words, anchor));
    else if (n == keyMenu)
        current->Append(new Menu(words, anchor));
    else if (n == keyImage)
        current->Append(new Image(*words.begin(), anchor));
    return true;
}

void SubContext::putArray(int n, const ValueSet<COLmark>& marks, const VX& dim) {
    if (current != nullptr && n == keyArray)
        current->Append(new Array(marks, dim));
}

void SubContext::putDrag(int n, const SDrag& drag) {
    if (current != nullptr && n == keyDrag)
        current->param<DragPar>().value = drag;
}

bool SubContext::query(int n) {
    if (current == nullptr)
        return true;
    subFoid1 queryWalk(*this, n);
    current->walk(queryWalk);
    return answerRoom >= 0;
}

bool SubContext::answer(const String& text) {
    if (answerRoom < 0)
        return false;
    answerRoom -= text.Length();
    if (answerRoom < 0)
        return refuse("Answer cut: a run answers at most " + String(maxAnswerCharacters) +
                      " characters");
    results->Add(text);
    return true;
}

bool SubContext::refuse(const String& reason) {
    results->Add(reason);
    return false;
}

SubPic* SubContext::existing(const String& name) {
    SubPic* pic = space->findSubPic(name);
    return pic != &nullSubPic ? pic : nullptr;
}

SubPic* SubContext::findOrMake(const String& name) {
    if (SubPic* pic = existing(name))
        return pic;
    if (space->subpics.Count() >= PictureSpace::maxSubpictures) {
        refuse("Subpicture not made: a picture holds at most " +
               String(PictureSpace::maxSubpictures) + " subpictures");
        return nullptr;
    }
    return space->newSubPic(name);
}
