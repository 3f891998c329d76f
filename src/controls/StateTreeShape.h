// Where each node of a state tree is shown, as plain arrays by node number: its parent (-1 at
// the top), its row under the parent and whether it shows children. Entries of nodes that are
// not shown hold anything.
#pragma once

#include <cstdint>
#include <vector>

struct StateTreeShape {
    std::vector<int> parent;
    std::vector<int> row;
    std::vector<uint8_t> hasChildren;
};
