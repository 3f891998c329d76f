/*
 * Gives each distinct string a small number: m_strings holds the texts by id, and m_slots is a
 * linearly probed hash table of id + 1. The slot count stays a power of two, so size - 1 works as
 * the mask. At most half the slots stay taken, so each probe loop meets a free one and ends.
 */
#include "frame/SceneStringPool.h"

namespace {
uint64_t Hash(const std::string& text)
{
    uint64_t h = 14695981039346656037ULL;  // FNV-1a: the texts are short
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ULL;
    return h ^ (h >> 29);
}
}  // namespace

SceneStringPool::SceneStringPool()
{
    m_slots.assign(64, 0);
    Intern(std::string());
}

uint32_t SceneStringPool::Intern(const std::string& text)
{
    const size_t mask = m_slots.size() - 1;
    for (size_t i = Hash(text) & mask;; i = (i + 1) & mask) {
        const uint32_t slot = m_slots[i];
        if (slot == 0) {
            const auto id = static_cast<uint32_t>(m_strings.size());
            m_strings.push_back(text);
            m_slots[i] = id + 1;
            // The 33rd string in 64 slots triggers growth to 128 (66 > 64); ids do not change.
            if (m_strings.size() * 2 > m_slots.size()) Grow();
            return id;
        }
        if (m_strings[slot - 1] == text) return slot - 1;
    }
}

uint32_t SceneStringPool::Find(const std::string& text) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t i = Hash(text) & mask; m_slots[i]; i = (i + 1) & mask)
        if (m_strings[m_slots[i] - 1] == text) return m_slots[i] - 1;
    return 0;
}

void SceneStringPool::Grow()
{
    std::vector<uint32_t> slots(m_slots.size() * 2, 0);
    const size_t mask = slots.size() - 1;
    for (uint32_t id = 0; id < m_strings.size(); ++id) {
        size_t i = Hash(m_strings[id]) & mask;
        while (slots[i]) i = (i + 1) & mask;
        slots[i] = id + 1;
    }
    m_slots.swap(slots);
}
