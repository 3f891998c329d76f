/*
 * Keeps the scheme tree as plain records in memory and answers confirmations from a script, so the
 * scheme commands can run without a window. Commands hold nodes as opaque handles, which are node
 * addresses cast back and forth; a handle ends when its node is deleted or the tree is cleared or
 * populated again. The fixture ties a recording host, the tree and the scripted window to the
 * commands, and Open fills the tree from the host's schemes.
 */
#include "SchemeFakes.h"

#include "frame/ModuleHistory.h"
#include "frame/ModuleState.h"

std::vector<SchemeItem> FakeSchemeTree::TopLevelItems() const
{
    std::vector<SchemeItem> out;
    for (const auto& n : top) out.push_back(I(n.get()));
    return out;
}

std::vector<SchemeItem> FakeSchemeTree::Children(SchemeItem item) const
{
    std::vector<SchemeItem> out;
    if (item)
        for (const auto& n : N(item)->children) out.push_back(I(n.get()));
    return out;
}

SchemeItem FakeSchemeTree::AppendScheme(const std::string& name)
{
    auto n = std::make_unique<FakeNode>();
    n->label = n->name = name;
    top.push_back(std::move(n));
    // Taken from the stored node, as n is empty after the move. Later appends may move the
    // unique_ptr but not the node, so the handle stays valid.
    return I(top.back().get());
}

SchemeItem FakeSchemeTree::AppendModelType(SchemeItem scheme, const std::string& label, const std::string& name,
                                           int data)
{
    auto n = std::make_unique<FakeNode>();
    n->label = label;
    n->name = name;
    n->data = data;
    n->picture = 1;
    // DeleteItem finds the sibling list through this link; with null it would search the schemes
    // instead.
    n->parent = N(scheme);
    N(scheme)->children.push_back(std::move(n));
    return I(N(scheme)->children.back().get());
}

void FakeSchemeTree::DeleteItem(SchemeItem item)
{
    FakeNode* n = N(item);
    auto& siblings = n->parent ? n->parent->children : top;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
        if (it->get() == n) {
            // Erasing a scheme destroys its model types too, so a selection on one of them is
            // dropped first.
            if (selected && selected->parent == n) selected = nullptr;
            // As the view does in single selection: the selection moves to the next sibling, else
            // the one before, else the parent.
            if (selected == n) {
                if (it + 1 != siblings.end()) selected = (it + 1)->get();
                else if (it != siblings.begin()) selected = (it - 1)->get();
                else selected = n->parent;
            }
            // Destroys the node and its children, so the selection must be settled before this;
            // the iterator is invalid afterwards, hence the return.
            siblings.erase(it);
            return;
        }
}

void FakeSchemeTree::Clear()
{
    top.clear();
    selected = editing = nullptr;
}

void FakeSchemeTree::Populate(const std::vector<PlannedScheme>& plan)
{
    Clear();
    for (const PlannedScheme& s : plan) {
        SchemeItem scheme = AppendScheme(s.name);
        N(scheme)->expanded = true;
        for (const PlannedModelType& m : s.modelTypes) AppendModelType(scheme, m.label, m.name, m.materialId);
    }
}

FakeNode* FakeSchemeTree::Scheme(const std::string& name) const
{
    for (const auto& n : top)
        if (n->name == name) return n.get();
    return nullptr;
}

FakeNode* FakeSchemeTree::Model(const std::string& scheme, const std::string& modelType) const
{
    if (FakeNode* s = Scheme(scheme))
        for (const auto& n : s->children)
            if (n->name == modelType) return n.get();
    return nullptr;
}

std::vector<std::string> FakeSchemeTree::Labels() const
{
    std::vector<std::string> out;
    for (const auto& s : top) {
        out.push_back(s->label);
        for (const auto& m : s->children) out.push_back("  " + m->label);
    }
    return out;
}

// The question is recorded before an answer is looked up, so those that fall back to OK are listed
// too.
bool FakeSchemeUi::Confirm(const std::string& text, bool emptyCaption)
{
    questions.push_back(SeenQuestion{text, emptyCaption});
    if (answers.empty()) return true;
    const bool a = answers.front();
    answers.pop_front();
    return a;
}

SchemeLogicFixture::SchemeLogicFixture()
{
    host.library = {Material(1, "沥青"), Material(2, "草地"), Material(3, "砖墙")};
    host.schemes["A"].m_modelMaterials = {{"路面", "沥青"}, {"绿化", "草地"}};
    host.schemes["渲染风格(默认)"].m_modelMaterials = {{"墙体", "砖墙"}};
    commands.SetSystemScheme("渲染风格(默认)");
    hostScope.Install(&host);
    History().Clear();  // no step of an earlier test's host
}

// Runs before the members are destroyed, so the history is emptied while this test's host still
// exists.
SchemeLogicFixture::~SchemeLogicFixture() { History().Clear(); }

void SchemeLogicFixture::Open()
{
    commands.ReloadSchemes();
    host.ClearCalls();
}
