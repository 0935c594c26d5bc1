#pragma once

#include <cstdint>
#include <iterator>

/// The row of a table whose share of the weights `number` falls into, counted modulo their sum. Each row has an int
/// `weight`, and one at least is positive.
template <class Rows>
const auto& pickWeighted(const Rows& rows, uint64_t number)
{
    int total = 0;
    for (const auto& row : rows) {
        total += row.weight;
    }
    auto choice = static_cast<int>(number % static_cast<uint64_t>(total));
    for (const auto& row : rows) {
        if (choice < row.weight) {
            return row;
        }
        choice -= row.weight;
    }
    return *std::begin(rows);
}
