// The scene tree's items as the path search and the node list walk them (see ScenePaths.h and
// SceneUsingNodes.h): an item's name is its node's name.
#pragma once

#include <string>

#include "scene/SceneTreeAccess.h"

class SceneCommands;

class SceneTreeWalk {
public:
    using Node = SceneItem;
    SceneTreeWalk(const SceneCommands& commands, const ISceneTree& tree) : m_commands(commands), m_tree(tree) {}
    std::string Name(Node n) const;
    int ChildCount(Node n) const { return m_tree.ChildCount(n); }
    Node Child(Node n, int i) const { return m_tree.Child(n, i); }

private:
    const SceneCommands& m_commands;
    const ISceneTree& m_tree;
};
