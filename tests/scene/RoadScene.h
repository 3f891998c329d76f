// The road scene of the scene manager's tests (ids: 1 root, 2-5 categories, 10- model nodes),
// with its node infos and schemes, put into a host.
#pragma once

#include <string>

#include "scene/SceneLabels.h"
#include "support/HostRecords.h"
#include "support/RecordingHost.h"

// Assigns the whole root anew but sets only the infos and scheme entries named here, so schemes a
// test has added stay when it is called again.
inline void SetUpRoadScene(RecordingHost& host)
{
    host.root = RecordingHost::Node(
        1, "场景", SchemeNode,
        {RecordingHost::Node(
             3, "道路", SchemeNode,
             {RecordingHost::Node(10, "路面", ModelNode), RecordingHost::Node(11, "路缘", ModelNode)}),
         RecordingHost::Node(2, "建筑", SchemeNode, {RecordingHost::Node(12, "楼", ModelNode)}),
         RecordingHost::Node(4, "CAD图形", SchemeNode),
         RecordingHost::Node(5, "地形", SchemeNode, {RecordingHost::Node(13, "道路边坡", ModelNode)})});
    host.SetInfo(1, "", "", "", 0);
    host.SetInfo(3, "方案A", "", "", 0, false);
    host.SetInfo(2, "方案A", "", "", 0, true);
    host.SetInfo(4, "", "", "", 0);
    host.SetInfo(5, "方案B", "", "", 0, false);
    host.SetInfo(10, "方案A", "沥青", "黑色", 1, true, false);
    host.SetInfo(11, "方案A", "石材", "", 1, true);
    host.SetInfo(12, "方案A", "沥青", "黑色", 1, true, true);
    // The same model type as in 方案A but another material, so a change meant for one scheme can be
    // told from the other.
    host.SetInfo(13, "方案B", "沥青", "灰色", 1, true, false);
    // 方案A has no entry for 石材, the type of node 11, so giving that type a material has to add it.
    host.schemes["方案A"].m_modelMaterials["沥青"] = "黑色";
    host.schemes["方案B"].m_modelMaterials["沥青"] = "灰色";
}
