/*
 * Fills the table by stepping a sorted row through its permutations, so row 1 is 1, 2, 3, 4 and
 * row 24 is 4, 3, 2, 1.
 */
#include "Tables.h"

#include <algorithm>

namespace quorvale {

namespace {

constexpr std::array<Arrangement, ArrangementCount> MakeArrangements() {
    std::array<Arrangement, ArrangementCount> rows{};
    Arrangement a = {1, 2, 3, 4};
    for (auto& row : rows) {
        row = a;
        std::next_permutation(a.begin(), a.end());
    }
    return rows;
}

} // namespace

const std::array<Arrangement, ArrangementCount> Arrangements = MakeArrangements();

} // namespace quorvale
