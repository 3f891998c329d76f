// What every fuzz target shares: the entry point's signature, a check that stops the run on a
// broken rule, and a reader that takes typed values off the front of the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

#define FUZZ_CHECK(cond)                                                                 \
    do {                                                                                 \
        if (!(cond)) {                                                                   \
            std::fprintf(stderr, "%s:%d: rule broken: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                \
        }                                                                                \
    } while (0)

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    uint32_t Number(uint32_t limit)  // 0 .. limit - 1
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | Byte();
        return limit ? v % limit : 0;
    }
    // A piece up to the next separator byte (or the end).
    std::string Piece(char separator)
    {
        std::string s;
        while (m_at < m_size && static_cast<char>(m_data[m_at]) != separator)
            s += static_cast<char>(m_data[m_at++]);
        if (m_at < m_size) ++m_at;
        return s;
    }
    std::string Rest()
    {
        std::string s(reinterpret_cast<const char*>(m_data) + m_at, m_size - m_at);
        m_at = m_size;
        return s;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// A file of this process's own in a memory-backed temporary folder, for readers that take paths.
std::string FuzzScratchFile(const char* name);
bool FuzzWriteFile(const std::string& path, const std::string& bytes);
