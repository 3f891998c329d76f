// Where each node of a state tree is shown, as plain arrays by node number: its parent (-1 at
// the top), its row under the parent, and the children it shows (children[firstChild[n] ..
// firstChild[n] + childCount[n]), the top's in top). Of a node that is not shown only the parent
// may mean anything (to whoever made the shape).
#pragma once

#include <cstdint>
#include <vector>

struct StateTreeShape {
    std::vector<int> parent;
    std::vector<int> row;
    std::vector<int> firstChild;
    std::vector<int> childCount;
    // childCount[n] > 0 in a byte: what the view asks of every row it lays out, in a quarter of
    // the memory.
    std::vector<uint8_t> hasChildren;
    std::vector<int> children;
    std::vector<int> top;
};
