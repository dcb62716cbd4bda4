#include "engine/model/SubPic.h"

#include "engine/EngineLog.h"
#include "engine/language/Decoder.h"

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <unordered_set>
#include <vector>

namespace {

// Keywords of the print and save forms stand right-aligned in a field this wide.
constexpr int keywordField = 8;

// Thrown for a line of a save that the decoder would cut, with the line's first word.
struct LineTooLong {
    String label;
};

// The lines of one statement of a save, the subject's and an item's each: a script is read a
// request a line, and the decoder reads a request only up to its bound.
class StatementLines {
public:
    StatementLines(std::ostream& out, const String& subject) : out(out) {
        check(std::string("\n") + subject.c_str(), subject);
        out << '\n' << subject;
    }
    // Whether the line of an item reads whole.
    static bool fits(const String& label, const String& text) {
        return readsWhole(line(label, text));
    }
    // Writes the line of an item; throws LineTooLong when it would not read whole.
    void write(const String& label, const String& text) {
        check(line(label, text), label);
        out << separator << line(label, text);
        separator = ',';
    }
    void end() { out << ';' << std::endl; }

private:
    // An item's line without the separator that ends it.
    static std::string line(const String& label, const String& text) {
        std::ostringstream item;
        item << "\n\t" << std::setw(keywordField) << label;
        if (text.Length() > 0)
            item << ' ' << text;
        return item.str();
    }
    static bool readsWhole(const std::string& line) {
        Decoder decoder;
        decoder.Scan((line + ",").c_str());
        return decoder.cutAt() == nullptr;
    }
    static void check(const std::string& line, const String& label) {
        if (!readsWhole(line))
            throw LineTooLong{label};
    }

    std::ostream& out;
    char separator = ' ';
};

String labelOf(const SubItem& item) {
    return (item.keyNumber() >= firstPrimitive ? "+" : "") + item.keyword();
}

// An array whose save form is too long to read back is written with mark letters.
String savedText(const SubItem& item) {
    const String text = item.valueText(TextForm::save);
    if (item.keyNumber() != keyArray || StatementLines::fits(labelOf(item), text))
        return text;
    return static_cast<const Array&>(item).letteredText();
}

// "nil" right after the keyword removes the links, so a link to a subpicture of that name
// follows a word that adds nothing: the link before it, or a link to helper, which is taken
// back at once (a later link to helper comes again in its place).
void writeLink(StatementLines& lines, const SubPic& target, const SubPic* previous,
               const String& helper) {
    if (!(target.name() == "nil"))
        return lines.write("+link", target.name());
    if (previous != nullptr)
        return lines.write("+link", previous->name() + " nil");
    lines.write("+link", helper + " nil");
    lines.write("unlink", helper);
}

// Whether the items of pic, written after start's name, replace everything start holds: its
// parameters are set again, but a primitive, or a parameter that pic lacks, would stay.
bool replacesAll(const SubPic& pic, const SubPic& start) {
    for (ListData* element : start) {
        const int k = asItem(element).keyNumber();
        if (k != keyName && (k >= firstPrimitive || pic.item(k, 0) == nullptr))
            return false;
    }
    return true;
}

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
        param<NamePar>().set(kept);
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

// Items are added and removed through the list, which stamps each change; of the items, only
// parameters change their values in place, and they stand first.
uint64_t SubPic::revision() const {
    uint64_t latest = Stamp();
    for (Node* node = First(); node && asItem(node->element).keyNumber() < keyLink;
         node = node->next)
        latest = std::max(latest, asItem(node->element).stamp());
    return latest;
}

void SubPic::walk(Functoid<const SubItem>& f) const {
    f.onStart();
    for (ListData* element : *this)
        if (!f.onItem(asItem(element)))
            break;
    f.onFinish();
}

String SubPic::save(std::ostream& out, const Reading& reading) const {
    std::ostringstream statement;
    try {
        writeStatement(statement, reading);
    } catch (const UnwritableText&) {
        return "a text of subpicture " + name() + " cannot be written to read back";
    } catch (const LineTooLong& tooLong) {
        return "subpicture " + name() + " has a line too long to read back: " + tooLong.label;
    }
    out << statement.str();
    return String();
}

void SubPic::writeStatement(std::ostream& out, const Reading& reading) const {
    const String& subject = reading.start != nullptr ? reading.start->name() : name();
    StatementLines lines(out, subject);
    if (reading.start != nullptr && !replacesAll(*this, *reading.start))
        lines.write("clear", String());
    // A link to nil is written after another name, which must not be nil itself.
    const String& helper = name() == "nil" ? reading.rootName : name();
    const SubPic* previousTarget = nullptr;
    for (ListData* element : *this) {
        const SubItem& item = asItem(element);
        if (item.keyNumber() == keyName) {
            if (!(name() == subject))
                lines.write(item.keyword(), name());
        } else if (SubPic* target = linkTarget(item)) {
            writeLink(lines, *target, previousTarget, helper);
            previousTarget = target;
        } else {
            lines.write(labelOf(item), savedText(item));
        }
    }
    lines.end();
}
