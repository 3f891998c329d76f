// A small water scene for the water tests: styles (one a system default, one with nine
// parameters, one whose name ends in a digit), models whose node paths resolve, and the host.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QTreeWidget>
#include <ostream>
#include <string>
#include <vector>

#include "frame/ModuleHistory.h"
#include "frame/ModuleState.h"
#include "support/RecordingHost.h"
#include "support/SceneHostScope.h"
#include "support/TestSupport.h"
#include "water/WaterAreaModel.h"

// Readable results in failure messages.
std::ostream& operator<<(std::ostream& out, WaterEditResult result);
std::ostream& operator<<(std::ostream& out, WaterStyleKind kind);

WaterStyleParameter Param(const std::string& name, float min, float max, int index, float value);
// "清水" (system default; model 湖泊), "浑水" (nine parameters; models 河流, 池塘),
// "W2" (models a, b, c), "空风格" (no models).
void FillWaterScene(RecordingHost& host);
// The host's calls without the watcher's polls (a tick may land while a dialog is open).
std::vector<std::string> WaterCalls(const RecordingHost& host);
// The labels of the children of item, in order.
std::vector<std::string> ChildLabels(const QTreeWidgetItem* item);
std::string Label(const QTreeWidgetItem* item);
// The first item (depth first) whose label is label, or null.
QTreeWidgetItem* FindItem(QTreeWidget* tree, const std::string& label);

// Installs the host for one test and takes it away afterwards (the watcher keeps polling
// whatever host is installed).
class WaterTest : public ::testing::Test {
protected:
    RecordingHost host;
    SceneHostScope hostScope;  // the host before the test comes back after it
    void SetUp() override
    {
        ResetSettingsFile();
        History().Clear();  // no step of an earlier test's host
        FillWaterScene(host);
        hostScope.Install(&host);
    }
    void TearDown() override { History().Clear(); }
};
