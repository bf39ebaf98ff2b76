#pragma once

#include <cstddef>
#include <vector>

namespace platform {

// Heights of a run of stacked slots (rows, headers, footers) with the offset of any
// slot, a change of one height and the slot at an offset each in O(log n), so that a
// list of any length scrolls to any place without walking its rows.
class HeightIndex
{
public:
    void reset(std::vector<double> heights);
    int count() const { return int(m_heights.size()); }
    double height(int slot) const { return m_heights[std::size_t(slot)]; }
    void setHeight(int slot, double height);
    // The sum of the heights of the slots before `slot`.
    double offset(int slot) const;
    double total() const { return offset(count()); }
    // The slot that covers `y`, skipping empty slots; the last slot past the end, -1 when empty.
    int slotAt(double y) const;

private:
    std::vector<double> m_heights;
    std::vector<double> m_tree; // Fenwick tree, 1-based
};

} // namespace platform
