// The water manager opened through its export, for the window tests.
#pragma once

#include <QPoint>
#include <string>

#include "WaterFixture.h"
#include "water/CDlgWaterAreaManager.h"

class QMenu;

class WaterManagerTest : public WaterTest {
protected:
    CDlgWaterAreaManager* dlg = nullptr;
    QTreeWidget* tree = nullptr;
    void SetUp() override;
    void TearDown() override;
    // Opens the manager (again) through ShowWaterAreaManager.
    void Open();
    QTreeWidgetItem* Item(const std::string& label);
    // Selects the item with that label and runs the menu bar entry id.
    void RunMenu(int id);
    void Select(const std::string& label);
    // The pointer over the item (its label), or away from the tree.
    void PointAt(const std::string& label);
    void PointAway();
    // Right-clicks the item (or empty space for ""), the script answering the popup.
    void RightClick(const std::string& label);
    QPoint CentreOf(const std::string& label);
};

// Flushes deferred deletions (the live window deletes itself after its handlers).
void FlushDeletes();
