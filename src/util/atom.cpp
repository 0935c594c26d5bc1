#include "util/atom.h"

#include "tolvek/owning-ptr-vector.h"

#include <array>

namespace {

constexpr size_t ATOMS_PER_BLOCK = 128;
constexpr size_t NUM_BUCKETS = 128;

/// Consecutive atoms, whose texts share one string.
struct AtomBlock {
    struct Slot {
        size_t offset = 0;
        size_t length = 0;
        int older = 0; ///< The next atom of the same bucket, or 0.
    };

    simple_string texts;
    std::array<Slot, ATOMS_PER_BLOCK> slots;
};

struct AtomTable {
    OwningPtrVector<AtomBlock> entry_vec;
    std::array<int, NUM_BUCKETS> buckets = {}; ///< The newest atom of each, or 0.
    int next = ATOM_LOWER_BOUND;
};

AtomTable& getTable()
{
    static AtomTable table;
    return table;
}

size_t getIndex(int atom)
{
    return atom - ATOM_LOWER_BOUND;
}

AtomBlock& getBlock(int atom)
{
    return *getTable().entry_vec[getIndex(atom) / ATOMS_PER_BLOCK];
}

AtomBlock::Slot& getSlot(int atom)
{
    return getBlock(atom).slots[getIndex(atom) % ATOMS_PER_BLOCK];
}

int createAtom(std::string_view text, int older)
{
    AtomTable& tab = getTable();
    if (getIndex(tab.next) % ATOMS_PER_BLOCK == 0) {
        const size_t blk = getIndex(tab.next) / ATOMS_PER_BLOCK;
        ASSERT(tab.entry_vec.size() == blk);
        tab.entry_vec.pushBackNew(new AtomBlock);
    }
    simple_string& texts = getBlock(tab.next).texts;
    getSlot(tab.next) = {texts.length(), text.size(), older};
    texts += text;
    return tab.next++;
}

} // namespace

int atomFromString(std::string_view text)
{
    return findAtom(text.data(), text.size(), true);
}

int lookupAtom(std::string_view text)
{
    return findAtom(text.data(), text.size(), false);
}

int findAtom(const char* bytes, size_t length, bool create)
{
    const std::string_view text(bytes, length);
    if (text.empty()) {
        return 0;
    }
    int& newest = getTable().buckets[atomHash(text) % NUM_BUCKETS];
    for (int atom = newest; atom != 0; atom = getSlot(atom).older) {
        if (getAtomText(atom) == text) {
            return atom;
        }
    }
    if (!create) {
        return 0;
    }
    newest = createAtom(text, newest);
    return newest;
}

bool isAtom(int value)
{
    return value >= ATOM_LOWER_BOUND && value < getTable().next;
}

std::string_view getAtomText(int atom)
{
    const AtomTable& tab = getTable();
    ASSERT(atom >= ATOM_LOWER_BOUND && atom < tab.next);
    const AtomBlock::Slot& slot = getSlot(atom);
    return getBlock(atom).texts.view().substr(slot.offset, slot.length);
}

simple_string atomToString(int value)
{
    return isAtom(value) ? simple_string(getAtomText(value)) : simple_string();
}

void clearAtoms()
{
    getTable() = AtomTable();
}

int atomHash(std::string_view text)
{
    unsigned sum = 0;
    for (const unsigned char byte : text) {
        sum += byte;
    }
    return static_cast<int>(sum);
}
