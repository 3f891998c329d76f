// The node list a material change is shown with: every node below the root with the same
// scheme and model type, as its names from the root's child down joined with " . ".
#pragma once

#include <string>
#include <vector>

// Separator of the names in the list.
constexpr const char* kUsingNodeSeparator = " . ";

// In tree order (each node before its children), the path of every node below root for which
// matches(node) holds. No recursion, so a deep tree cannot exhaust the stack.
//
// Tree: using Node = ...; std::string Name(Node) const; int ChildCount(Node) const;
//       Node Child(Node, int) const.
template <class Tree, class Matches>
std::vector<std::string> CollectUsingNodePaths(const Tree& tree, typename Tree::Node root, Matches matches)
{
    using Node = typename Tree::Node;
    std::vector<std::string> paths;
    struct Frame {
        Node node;
        std::string path;
    };
    std::vector<Frame> stack;
    for (int i = tree.ChildCount(root) - 1; i >= 0; --i) {
        const Node top = tree.Child(root, i);
        stack.push_back(Frame{top, tree.Name(top)});
    }
    // Each frame is visited (its own line) once, then its children are pushed in reverse so they
    // come off the stack in order.
    while (!stack.empty()) {
        Frame f = std::move(stack.back());
        stack.pop_back();
        if (matches(f.node)) paths.push_back(f.path);
        for (int i = tree.ChildCount(f.node) - 1; i >= 0; --i) {
            const Node child = tree.Child(f.node, i);
            stack.push_back(Frame{child, f.path + kUsingNodeSeparator + tree.Name(child)});
        }
    }
    return paths;
}

// Whether a node's strings make it one of the nodes of (scheme, modelType): both equal, both
// not empty.
inline bool IsSameSchemeModel(const std::string& scheme, const std::string& modelType,
                              const std::string& itemScheme, const std::string& itemModelType)
{
    return !scheme.empty() && !modelType.empty() && itemScheme == scheme && itemModelType == modelType;
}
