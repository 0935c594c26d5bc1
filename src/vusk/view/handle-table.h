#pragma once

#include <vector>

/// Small numbers for values that come and go, such as the sprites of fighters in flight. A released number is given
/// out again before the table grows.
template <class T>
class HandleTable {
public:
    /// The slot that now holds the value.
    int add(T value)
    {
        if (free_head == NONE) {
            slots.push_back(Slot{value, NONE});
            return static_cast<int>(slots.size()) - 1;
        }
        const int index = free_head;
        free_head = slots[index].next_free;
        slots[index] = Slot{value, NONE};
        return index;
    }

    /// The slot must be in use.
    T get(int index) const { return slots[index].value; }

    /// The slot must be in use. Its number is the next one that add() gives.
    void release(int index)
    {
        slots[index] = Slot{T{}, free_head};
        free_head = index;
    }

    void clear()
    {
        slots.clear();
        free_head = NONE;
    }

private:
    static constexpr int NONE = -1;

    struct Slot {
        T value;
        int next_free; ///< For a free slot; NONE at the end of the list.
    };

    std::vector<Slot> slots;
    int free_head = NONE;
};
