// An item of the scene tree's widget with its item data.
#pragma once

#include <cstddef>
#include <string>

#include "controls/CStateTreeCtrl.h"
#include "scene/SceneItemData.h"

class CSceneTreeItem : public CStateTreeItem {
public:
    static constexpr int kType = CStateTreeItem::kType + 1;
    CSceneTreeItem() : CStateTreeItem(kType) {}

    static CSceneTreeItem* Cast(QTreeWidgetItem* item)
    {
        return item && item->type() == kType ? static_cast<CSceneTreeItem*>(item) : nullptr;
    }

    // Items are made and deleted in bulk at every rebuild: they live in a pool.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);

    SceneItemData m_data;
};
