// The scene tree widget as the command logic's ISceneTree: a handle is the item's address.
#pragma once

#include "scene/CSceneTreeItem.h"
#include "scene/SceneTreeAccess.h"

class CStateTreeCtrl;

class SceneTreeAdapter : public ISceneTree {
public:
    explicit SceneTreeAdapter(CStateTreeCtrl* tree) : m_tree(tree) {}

    static SceneItem FromQt(QTreeWidgetItem* item) { return reinterpret_cast<SceneItem>(CSceneTreeItem::Cast(item)); }
    static CSceneTreeItem* ToQt(SceneItem item) { return reinterpret_cast<CSceneTreeItem*>(item); }

    SceneItem Root() const override;
    SceneItem Parent(SceneItem item) const override { return FromQt(ToQt(item)->parent()); }
    int ChildCount(SceneItem item) const override { return ToQt(item)->childCount(); }
    SceneItem Child(SceneItem item, int index) const override { return FromQt(ToQt(item)->child(index)); }
    SceneItem Selected() const override;
    void Select(SceneItem item) override;
    SceneItemData& Data(SceneItem item) const override { return ToQt(item)->m_data; }
    void SetLabel(SceneItem item, const std::string& label) override;
    void SetPicture(SceneItem item, int picture) override { ToQt(item)->SetPictureQuiet(picture); }
    void ItemsChanged() override;
    void Populate(SceneTreePlan& plan, const SceneNodeRecord& root) override;

private:
    CStateTreeCtrl* m_tree;
};
