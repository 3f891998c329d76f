// Where each node of a state tree is shown, as plain arrays by node number: its parent (-1 at
// the top), its row under the parent and whether it shows children. Of a node that is not
// shown only the parent may mean anything (to whoever made the shape).
#pragma once

#include <cstdint>
#include <vector>

struct StateTreeShape {
    std::vector<int> parent;
    std::vector<int> row;
    std::vector<uint8_t> hasChildren;
};
