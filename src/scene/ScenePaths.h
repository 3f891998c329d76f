// Dotted item paths of the scene tree ("root.category.node"): how an item is remembered across
// a rebuild and found again.
#pragma once

#include <string>
#include <vector>

// The names from the root down, joined with ".".
std::string JoinItemPath(const std::vector<std::string>& namesFromRoot);

// The item for a dotted path, starting at root. An item is entered when the remaining path
// begins with its name; it is the answer when the path ends there, else the search goes on in
// its children (in order) with the rest after the following "." and stops at the first branch
// that reaches the end of the path. The answer is the last item entered, so when the exact item
// is gone, the deepest one that still matched is given. Node{} when nothing matched.
//
// Tree: using Node = ...; std::string Name(Node) const; int ChildCount(Node) const;
//       Node Child(Node, int) const. No recursion, so a deep tree cannot exhaust the stack.
template <class Tree>
typename Tree::Node FindNodeByPath(const Tree& tree, typename Tree::Node root, const std::string& path)
{
    using Node = typename Tree::Node;
    Node result{};
    enum Outcome { Stop, Finished, Descend };
    // Enters node with the path remaining from offset; on Descend, childOffset is where the
    // children's remaining path starts.
    auto enter = [&](Node node, size_t offset, size_t* childOffset) {
        if (offset >= path.size() || node == Node{}) return Stop;
        const std::string name = tree.Name(node);
        const size_t remaining = path.size() - offset;
        if (remaining < name.size() || path.compare(offset, name.size(), name) != 0) return Stop;
        result = node;
        if (remaining == name.size()) return Finished;
        if (path[offset + name.size()] != '.') return Stop;
        *childOffset = offset + name.size() + 1;
        return Descend;
    };
    struct Frame {
        Node node;
        size_t childOffset;
        int next;
    };
    std::vector<Frame> stack;
    size_t childOffset = 0;
    Outcome first = enter(root, 0, &childOffset);
    if (first == Finished) return result;
    if (first == Descend) stack.push_back(Frame{root, childOffset, 0});
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.next >= tree.ChildCount(f.node)) {
            stack.pop_back();
            continue;
        }
        const Node child = tree.Child(f.node, f.next++);
        const Outcome o = enter(child, f.childOffset, &childOffset);
        if (o == Finished) return result;
        if (o == Descend) stack.push_back(Frame{child, childOffset, 0});
    }
    return result;
}
