#include "Platform/UI/Lists/HeightIndex.h"

#include <algorithm>
#include <bit>

namespace platform {

void HeightIndex::reset(std::vector<double> heights)
{
    m_heights = std::move(heights);
    const std::size_t n = m_heights.size();
    m_tree.assign(n + 1, 0.0);
    // Linear-time build: each node passes its sum on to its parent.
    for (std::size_t i = 1; i <= n; ++i) {
        m_tree[i] += m_heights[i - 1];
        const std::size_t parent = i + (i & (~i + 1));
        if (parent <= n)
            m_tree[parent] += m_tree[i];
    }
}

void HeightIndex::setHeight(int slot, double height)
{
    const double delta = height - m_heights[std::size_t(slot)];
    m_heights[std::size_t(slot)] = height;
    for (std::size_t i = std::size_t(slot) + 1; i < m_tree.size(); i += i & (~i + 1))
        m_tree[i] += delta;
}

double HeightIndex::offset(int slot) const
{
    double sum = 0;
    for (std::size_t i = std::size_t(slot); i > 0; i -= i & (~i + 1))
        sum += m_tree[i];
    return sum;
}

int HeightIndex::slotAt(double y) const
{
    const std::size_t n = m_heights.size();
    if (n == 0)
        return -1;
    std::size_t position = 0;
    double remaining = y;
    for (std::size_t step = std::bit_floor(n); step > 0; step >>= 1) {
        if (position + step <= n && m_tree[position + step] <= remaining) {
            position += step;
            remaining -= m_tree[position];
        }
    }
    return int(std::min(position, n - 1));
}

} // namespace platform
