/*
 * Checks who deletes an object, when and how often, for the smart pointers, the object holder and
 * the owning containers. The test objects add their letter to the global text deleted when they
 * die, so one comparison shows both the order and any missing or double deletion. The fixture
 * clears that text before each of its tests. Further tests cover the growth of GrowableBuffer and
 * the refusal of a wrong checkedCast.
 */
#include "tolvek/growable-buffer.h"
#include "tolvek/object-holder.h"
#include "tolvek/owning-ptr-map.h"
#include "tolvek/owning-ptr-vector.h"
#include "tolvek/ptr.h"

#include "support/allocations.h"
#include "support/base/internal-error.h"

#include <gtest/gtest.h>

namespace {

/// The names of the deleted objects, in order. It stays short enough never to allocate.
std::string deleted;

// It has no reference count of its own, so a Ptr to it must find the count elsewhere. Node gets
// one from Object.
struct Plain {
    explicit Plain(char name) : name(name) {}
    ~Plain() { deleted += name; }

    char name;
};

struct Node : Object, Plain {
    using Plain::Plain;

    Ptr<Node> next;
};

class Ownership : public testing::Test {
    void SetUp() override { deleted.clear(); }
};

template <class T>
void checkSharing()
{
    // One test calls this twice, so the letter of the first run has to go.
    deleted.clear();
    T* object = new T('a');
    Ptr<T> first = object;
    {
        // A second Ptr made from the raw pointer must join the existing count. With separate
        // counts, clearing first would delete the object while second still refers to it.
        const Ptr<T> second = object;
        first = object;
        first = *&first;
        first = nullptr;
        EXPECT_EQ(deleted, "");
    }
    EXPECT_EQ(deleted, "a");
}

} // namespace

TEST_F(Ownership, PtrsFromOnePointerShareTheCount)
{
    // The null assignment in checkSharing must leave this counter balanced.
    const int nulls = null_counter;
    checkSharing<Node>();
    checkSharing<Plain>();
    EXPECT_EQ(null_counter, nulls);
}

TEST_F(Ownership, PtrStepsAlongAChainAndConverts)
{
    Ptr<Node> node = new Node('a');
    node->next = new Node('b');
    // The source of this assignment lies inside the object that it deletes. Node 'b' must be
    // retained before 'a' is released, or it would die along with it.
    node = node->next;
    EXPECT_EQ(deleted, "a");

    Ptr<const Object> base = node;
    EXPECT_EQ(node->getRefCount(), 2);
    node = nullptr;
    EXPECT_EQ(deleted, "a");
    // The last reference is a Ptr to the base class, yet the whole Node must be destroyed for 'b'
    // to appear.
    base = nullptr;
    EXPECT_EQ(deleted, "ab");
}

TEST_F(Ownership, CopyingAnObjectLeavesTheCountsAlone)
{
    const Ptr<Object> shared = new Object;
    // The count belongs to the place in memory, not to the value. Were it copied, the assignment
    // back would set the count of the shared object to 0 while a Ptr still holds it.
    const Object copy = *shared;
    *shared = copy;
    EXPECT_EQ(copy.getRefCount(), 0);
    EXPECT_EQ(shared->getRefCount(), 1);
}

TEST_F(Ownership, ArrayPtrReleasesItsCounter)
{
    const int* counter = nullptr;
    {
        // Even an array without elements has a counter.
        const ArrayPtr<char> array(0);
        counter = getRefCounter(array.get());
        EXPECT_EQ(*counter, 1);
    }
    EXPECT_EQ(*counter, 0);
}

TEST_F(Ownership, HolderDeletesNewestFirst)
{
    {
        ObjectHolder target;
        ObjectHolder source;
        target.add(new Node('x'));
        source.add(new Node('a'));
        source.addObject(nullptr);
        source.add(new Node('b'));
        // The target now holds x, a, b in this order and deletes from the back, giving "bax". The
        // null entry leaves no trace.
        source.moveTo(target);
        source.clear();
        EXPECT_EQ(deleted, "");
        EXPECT_TRUE(source.toString().starts_with("ObjectHolder[0x"));
    }
    EXPECT_EQ(deleted, "bax");
}

TEST_F(Ownership, WhatCannotBeStoredIsDeleted)
{
    // The nodes exist before memory is withheld, so that it is the container's own allocation that
    // fails.
    Node* nodes[] = {new Node('a'), new Node('b'), new Node('c'), new Node('d'), new Node('e')};
    ObjectHolder holder;
    ObjectHolder source;
    OwningPtrVector<Node> vector;
    OwningPtrMap<int, Node> map;
    std::map<int, Node*> plain_map;
    // With 'k' stored, the vector is expected to have no spare room, so the later insertions must
    // allocate.
    vector.pushBackNew(new Node('k'));
    source.add(new Node('f'));

    EXPECT_TRUE(failsWithoutMemory([&] { holder.add(nodes[0]); }));
    EXPECT_TRUE(failsWithoutMemory([&] { vector.pushBackNew(nodes[1]); }));
    EXPECT_TRUE(failsWithoutMemory([&] { vector.insertNew(vector.begin(), nodes[2]); }));
    EXPECT_TRUE(failsWithoutMemory([&] { map.insertNew(1, nodes[3]); }));
    EXPECT_TRUE(failsWithoutMemory([&] { insertNew(plain_map, 1, nodes[4]); }));
    EXPECT_TRUE(failsWithoutMemory([&] { source.moveTo(holder); }));
    // Each rejected node died once, and moveTo also deleted 'f', which it could not hand over. 'k'
    // is still stored.
    EXPECT_EQ(deleted, "abcdef");
    EXPECT_EQ(vector.size(), 1U);
}

TEST_F(Ownership, VectorDeletesWhatItDrops)
{
    {
        OwningPtrVector<Plain> vector;
        for (const char name : {'0', '1', '2', '3', '4'}) {
            vector.pushBackNew(new Plain(name));
        }
        // Erasing leaves 0 3 4, and the next steps give 0 3 4 null, 0 r 4 null and 0 i r 4 null.
        // The swap makes it 4 i r 0 null, which is deleted from the back as "0ri4".
        vector.erase(vector.begin() + 1, vector.begin() + 3);
        vector.pushBackNew(nullptr);
        vector.replaceElement(1, new Plain('r'));
        vector.insertNew(vector.begin() + 1, new Plain('i'));
        vector.swapElements(0, 3);
        EXPECT_EQ(deleted, "123");
    }
    EXPECT_EQ(deleted, "1230ri4");

    deleted.clear();
    std::vector<Plain*> plain = {new Plain('a'), nullptr, new Plain('b')};
    deleteElements(plain);
    EXPECT_EQ(deleted, "ab");
    // The vector keeps its three places, now null.
    EXPECT_EQ(plain, std::vector<Plain*>(3));
}

TEST_F(Ownership, MapDeletesReplacedValuesAndTheRestByKey)
{
    {
        OwningPtrMap<int, Plain> map;
        map.insertNew(2, new Plain('a'));
        map.insertNew(1, new Plain('b'));
        // The second value for key 2 deletes 'a' at once. The rest go by ascending key: 'b' under
        // 1, then 'c' under 2.
        map.insertNew(2, new Plain('c'));
        EXPECT_EQ(map.get(2)->name, 'c');
        EXPECT_EQ(map.get(3), nullptr);
    }
    EXPECT_EQ(deleted, "abc");
}

TEST(GrowableBuffer, GrowsToTheNeedOrTwiceItsUse)
{
    GrowableBuffer<char> buffer(5);
    EXPECT_EQ(buffer.getCapacity(), 128U);
    for (int i = 0; i < 129; ++i) {
        buffer.append('x');
    }
    // The 129th character exceeds the smallest capacity of 128, and twice the 128 in use is 256.
    EXPECT_EQ(buffer.getCapacity(), 256U);
    buffer.ensureSize(1000);
    // A smaller size changes nothing: the buffer still counts 1000 elements in use, so the next
    // append doubles that to 2000.
    buffer.ensureSize(10);
    EXPECT_EQ(buffer.getCapacity(), 1000U);
    buffer.append('y');
    EXPECT_EQ(buffer.getCapacity(), 2000U);
    EXPECT_EQ(buffer.getSize(), 1001U);
    EXPECT_EQ(*buffer.at(128), 'x');
}

TEST(GrowableBuffer, AppendsItselfAndRefusesOverflow)
{
    GrowableBuffer<int> buffer;
    for (int i = 0; i < 100; ++i) {
        buffer.append(i);
    }
    // Growing may move the block that the source pointer refers to, so the old block must stay
    // readable until the copy is done.
    buffer.append(buffer.getData(), 100);
    EXPECT_EQ(*buffer.at(199), 99);

    // The new size would wrap: 200 + SIZE_MAX - 100 comes to 99, which seems to fit. With a
    // four-byte int, the size in the next check wraps to 4 bytes.
    EXPECT_THROW(buffer.append(buffer.getData(), SIZE_MAX - 100), std::bad_alloc);
    EXPECT_THROW(buffer.ensureSize(SIZE_MAX / sizeof(int) + 2), std::bad_alloc);
    EXPECT_EQ(buffer.getSize(), 200U);
}

TEST(CheckedCastDeathTest, RefusesAnotherClass)
{
    ObjectHolder holder;
    Object* object = &holder;
    EXPECT_EQ(checkedCast<ObjectHolder>(object), &holder);
    EXPECT_INTERNAL_ERROR(checkedCast<Node>(object), "t");
}
