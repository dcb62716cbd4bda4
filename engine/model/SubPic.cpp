#include "engine/model/SubPic.h"

#include "engine/EngineLog.h"

#include <iomanip>
#include <ostream>
#include <sstream>
#include <unordered_set>
#include <vector>

namespace {

// Keywords of the print and save forms stand right-aligned in a field this wide.
constexpr int keywordField = 8;

} // namespace

template <>
String Prim<SubPic*, keyLink>::valueText(TextForm) const {
    return value ? value->name() : String();
}

SubPic* linkTarget(const SubItem& item) {
    if (item.keyNumber() != keyLink)
        return nullptr;
    return static_cast<const Link&>(item).value;
}

SubPic::~SubPic() {
    if (traceOn)
        engineLog() << "Subpic " << name() << " will be destroyed" << std::endl;
}

void SubPic::Print() const {
    engineLog() << "\n--- Subpicture ---\n";
    for (ListData* element : *this) {
        const SubItem& item = asItem(element);
        engineLog() << std::setw(keywordField) << item.keyword() << "  "
                    << item.valueText(TextForm::print) << '\n';
    }
}

ListData* SubPic::Copy() const {
    SubPic* copy = new SubPic;
    for (ListData* element : *this)
        copy->Append(asItem(element).clone().release());
    return copy;
}

const String& SubPic::name() const {
    static const String none;
    const Node* first = First();
    if (first == nullptr || asItem(first->element).keyNumber() != keyName)
        return none;
    return static_cast<const NamePar*>(first->element)->value;
}

SubItem& SubPic::param(int n) {
    assert(isParameterNumber(n));
    EditIter at(*this);
    for (; !at.AtEnd() && asItem(at.Current()).keyNumber() <= n; at.Step())
        if (asItem(at.Current()).keyNumber() == n)
            return asItem(at.Current());
    SubItem* made = newParam(n).release();
    at.InsertBefore(made);
    return *made;
}

// A subpicture that links to hundreds of others is given its links one statement at a time:
// the place and the targets are looked up once, not for every link.
void SubPic::addLink(SubPic* target) {
    if (links.stamp != Stamp())
        indexLinks();
    if (!links.targets.insert(target).second)
        return;
    links.last = InsertAfter(links.last, new Link(target));
    links.stamp = Stamp();
}

void SubPic::indexLinks() {
    links.targets.clear();
    links.last = nullptr;
    for (Node* node = First(); node && asItem(node->element).keyNumber() <= keyLink;
         node = node->next) {
        links.last = node;
        links.targets.insert(linkTarget(asItem(node->element)));
    }
    links.stamp = Stamp();
}

const SubItem* SubPic::item(int n, int i) const {
    int count = 0;
    for (ListData* element : *this)
        if (asItem(element).keyNumber() == n && count++ == i)
            return &asItem(element);
    return nullptr;
}

void SubPic::append(std::unique_ptr<SubItem> primitive) {
    assert(primitive->keyNumber() > keyLink);
    Append(primitive.release());
}

void SubPic::removeItems(int n) {
    for (EditIter at(*this); !at.AtEnd();) {
        if (asItem(at.Current()).keyNumber() == n)
            at.Remove(true);
        else
            at.Step();
    }
}

void SubPic::unlink(SubPic* target) {
    // The links stand before the other primitives, which need not be looked at: erasing a
    // subpicture unlinks it from every other one.
    for (EditIter at(*this); !at.AtEnd() && asItem(at.Current()).keyNumber() <= keyLink;) {
        if (linkTarget(asItem(at.Current())) == target)
            at.Remove(true);
        else
            at.Step();
    }
}

void SubPic::clear() {
    const String kept = name();
    Clear();
    if (kept.Length() > 0)
        param<NamePar>().value = kept;
}

void SubPic::copyItems(SubPic* source, int n) {
    // Copying into itself must not meet the items it appends.
    std::vector<const SubItem*> items;
    for (ListData* element : *source)
        items.push_back(&asItem(element));
    for (const SubItem* item : items)
        copyItem(*item, n);
}

SubPic::CopyCount SubPic::countCopy(const SubPic& source, int n) const {
    std::unordered_set<const SubPic*> linked;
    for (ListData* element : *this)
        linked.insert(linkTarget(asItem(element)));
    const auto adds = [&](const SubItem& copied) {
        const int k = copied.keyNumber();
        if (k < firstPrimitive)
            return item(k, 0) == nullptr;
        return k != keyLink || linked.count(linkTarget(copied)) == 0;
    };
    CopyCount count;
    for (ListData* element : source) {
        if (copies(asItem(element), n)) {
            ++count.copied;
            count.added += adds(asItem(element));
        }
    }
    return count;
}

bool SubPic::copies(const SubItem& item, int n) {
    const int k = item.keyNumber();
    return (n == 0 || k == n) && k != keyName;
}

void SubPic::copyItem(const SubItem& item, int n) {
    const int k = item.keyNumber();
    if (!copies(item, n))
        return;
    if (k < firstPrimitive)
        param(k).assign(item);
    else if (k == keyLink)
        addLink(linkTarget(item));
    else
        append(item.clone());
}

void SubPic::walk(Functoid<const SubItem>& f) const {
    f.onStart();
    for (ListData* element : *this)
        if (!f.onItem(asItem(element)))
            break;
    f.onFinish();
}

bool SubPic::save(std::ostream& out) const {
    std::ostringstream statement;
    try {
        writeStatement(statement);
    } catch (const UnwritableText&) {
        return false;
    }
    out << statement.str();
    return true;
}

void SubPic::writeStatement(std::ostream& out) const {
    char separator = ' ';
    for (ListData* element : *this) {
        const SubItem& item = asItem(element);
        if (item.keyNumber() == keyName) {
            out << '\n' << item.valueText(TextForm::save);
            continue;
        }
        const String sign = item.keyNumber() >= firstPrimitive ? "+" : " ";
        out << separator << "\n\t" << std::setw(keywordField) << sign + item.keyword() << ' '
            << item.valueText(TextForm::save);
        separator = ',';
    }
    out << ';' << std::endl;
}
