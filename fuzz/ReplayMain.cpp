// The driver a fuzz target gets without libFuzzer: every file of the seed corpus, then a bounded
// number of inputs mutated from them with a fixed seed, so a run is short and repeatable.
//
//   fuzz_X CORPUS_DIR [MUTATIONS] [SEED]
#include <dirent.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "targets/FuzzSupport.h"

namespace {
using Bytes = std::string;

// A folder that can't be opened gives an empty corpus rather than an error. Names starting with a
// dot are skipped, which covers the entries for the folder itself and its parent.
std::vector<Bytes> ReadCorpus(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') names.push_back(e->d_name);
        closedir(d);
    }
    // readdir promises no order, and the random picks go by position, so without sorting the same
    // seed could give other inputs.
    std::sort(names.begin(), names.end());
    std::vector<Bytes> corpus;
    for (const std::string& n : names) {
        std::ifstream f(folder + "/" + n, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        corpus.push_back(s.str());
    }
    return corpus;
}

// One input changed by a few of the usual edits: bytes flipped, set to edge values, inserted,
// erased, repeated, or a piece of another input spliced in.
Bytes Mutate(Bytes b, const std::vector<Bytes>& corpus, std::mt19937& rng)
{
    static const unsigned char edges[] = {0x00, 0x0A, 0x0D, 0x20, 0x2F, 0x3D, 0x5B, 0x5C, 0x5D,
                                          0x7F, 0x80, 0x81, 0xA1, 0xEF, 0xBB, 0xBF, 0xFE, 0xFF};
    // Answers an index below n, and 0 for an empty range, where the remainder would divide by
    // zero.
    const auto pick = [&](size_t n) { return n ? static_cast<size_t>(rng() % n) : 0; };
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits; ++e) {
        switch (rng() % 7) {
        case 0:
            if (!b.empty()) b[pick(b.size())] ^= static_cast<char>(1u << (rng() % 8));
            break;
        case 1:
            if (!b.empty()) b[pick(b.size())] = static_cast<char>(edges[pick(sizeof edges)]);
            break;
        case 2: b.insert(pick(b.size() + 1), 1 + pick(8), static_cast<char>(rng())); break;
        case 3:
            if (!b.empty()) {
                const size_t at = pick(b.size());
                // The length is bounded by what is left: in 10 bytes with at = 7, one to three are
                // erased.
                b.erase(at, 1 + pick(std::min<size_t>(16, b.size() - at)));
            }
            break;
        case 4:
            if (!b.empty()) {
                const size_t at = pick(b.size()), n = 1 + pick(std::min<size_t>(32, b.size() - at));
                // substr makes a copy first, so the piece may be inserted inside the very range it
                // came from.
                b.insert(pick(b.size() + 1), b.substr(at, n));
            }
            break;
        case 5:
            if (!corpus.empty()) {
                const Bytes& other = corpus[pick(corpus.size())];
                if (!other.empty()) {
                    const size_t at = pick(other.size());
                    b.insert(pick(b.size() + 1), other.substr(at, 1 + pick(other.size() - at)));
                }
            }
            break;
        default: b.insert(pick(b.size() + 1), 1, static_cast<char>(edges[pick(sizeof edges)])); break;
        }
    }
    // Repeats and splices can lengthen an input at each edit, so the result is cut here. Corpus
    // files that main runs unchanged are not shortened.
    if (b.size() > 8192) b.resize(8192);
    return b;
}

// The target's return value is ignored: an input fails only by ending the process, so reaching the
// last line of main means that all inputs passed.
void Run(const Bytes& b) { LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(b.data()), b.size()); }
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR [MUTATIONS] [SEED]\n", argv[0]);
        return 2;
    }
    const std::vector<Bytes> corpus = ReadCorpus(argv[1]);
    // Text that isn't a number reads as 0, which leaves only the empty input and the corpus.
    const long mutations = argc > 2 ? std::atol(argv[2]) : 2000;
    std::mt19937 rng(argc > 3 ? static_cast<unsigned>(std::atol(argv[3])) : 20261224u);
    // The empty input is run even when the corpus has none.
    Run(Bytes());
    for (const Bytes& b : corpus) Run(b);
    for (long i = 0; i < mutations; ++i)
        Run(Mutate(corpus.empty() ? Bytes() : corpus[static_cast<size_t>(rng() % corpus.size())], corpus, rng));
    std::printf("%s: %zu corpus inputs and %ld mutations passed\n", argv[0], corpus.size(), mutations);
    return 0;
}
