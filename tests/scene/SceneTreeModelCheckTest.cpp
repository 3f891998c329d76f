// The scene tree's item model under Qt's item model checks through every way the window fills it.
#include <gtest/gtest.h>

#include "platform/GbkText.h"
#include "scene/SceneTreeModel.h"
#include "support/ModelFaults.h"
#include "support/RecordingHost.h"

namespace {

// Builds the scene that the test plans from: the root holds two scheme nodes and one model node,
// which is the count of 3 expected under the first item. Node 7 hangs below node 6, so a model
// node with a child of its own is covered too.
SceneNodeRecord Scene()
{
    using R = RecordingHost;
    return R::Node(
        1, "场景", SchemeNode,
        {R::Node(2, "道路", SchemeNode, {R::Node(3, "道路_1", ModelNode), R::Node(4, "道路_2", ModelNode)}),
         R::Node(5, "建筑", SchemeNode, {R::Node(6, "楼", ModelNode, {R::Node(7, "窗", ModelNode)})}),
         R::Node(8, "水", ModelNode)});
}

NodeInfo NoInfo(const SceneNodeRecord&) { return NodeInfo(); }

TEST(SceneTreeModelCheck, ShowFilterReshowClearAndRelabelKeepTheModelSound)
{
    const SceneNodeRecord root = Scene();
    const SchemeMap schemes;
    const SchemeModelPairs changed;
    const SceneLabelContext context{schemes, changed, LabelPostfixes{}};

    // The fault checker is attached while the model is still empty, so it is there for the first
    // fill and for each change after it.
    SceneTreeModel model;
    ModelFaults faults(&model);
    model.Show(PlanSceneTree(root, "", NoInfo, context), root);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 3);

    // This filters the plan the model already holds, in place, so Reshow has to follow for the
    // model to present the changed plan.
    FilterSceneTree(*model.Plan(), "道路_", NoInfo, context);
    model.Reshow();
    model.setData(model.index(0, 0), FromGbk("场景2"), Qt::EditRole);
    model.setData(model.index(0, 0), StateUnchecked, kStateRole);
    model.setData(model.index(0, 0), 3, kPictureRole);
    model.ShapeChanged(StateChecked);
    // No name in the scene matches this filter. The new plan goes over the filled model directly,
    // with no Clear in between.
    model.Show(PlanSceneTree(root, "没有", NoInfo, context), root);

    // The plan leaves the model and the model must then have no rows. The same storage is planned
    // again and moved back in, so filling from reused storage is checked as well as filling from a
    // new plan.
    SceneTreePlan storage = model.ClearKeepingStorage();
    EXPECT_EQ(model.rowCount(), 0);
    PlanSceneTree(storage, root, "", NoInfo, context);
    model.Show(std::move(storage), root);
    model.Clear();
    // No plan at all: the one no-data item.
    model.Show(SceneTreePlan(), root);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
}

}  // namespace
