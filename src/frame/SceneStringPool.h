// The few distinct strings of a scene's NodeInfo (schemes, model types, materials), each kept
// once, so that a million nodes hold numbers instead of strings. Number 0 is the empty string.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SceneStringPool {
public:
    SceneStringPool();
    uint32_t Intern(const std::string& text);
    // The same, first checking the text last interned through *last (an id of this pool), which
    // it then becomes: neighbouring nodes mostly repeat their scheme, type and material.
    uint32_t Intern(const std::string& text, uint32_t* last)
    {
        if (m_strings[*last] != text) *last = Intern(text);
        return *last;
    }
    // The id of a text interned before; 0 (the empty string's) for any other.
    uint32_t Find(const std::string& text) const;
    const std::string& operator[](uint32_t id) const { return m_strings[id]; }

private:
    void Grow();

    std::vector<std::string> m_strings;
    std::vector<uint32_t> m_slots;  // open addressing by hash: id + 1, 0 for a free slot
};
