<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>QorVexaSceneCenter</name>
    <message>
        <location filename="../src/scene/SceneLabels.cpp"/>
        <source> [材质：</source>
        <translation> [Material: </translation>
    </message>
    <message>
        <location filename="../src/scene/SceneLabels.cpp"/>
        <source> [材质：继承-</source>
        <translation> [Material: inherited-</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>%透明度</source>
        <translation>% transparent</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialPickerOwner.cpp"/>
        <source>(双击选择材质)</source>
        <translation> (double-click to pick a material)</translation>
    </message>
    <message>
        <location filename="../res/SceneResources.cpp"/>
        <source>-尚未加载任何数据-</source>
        <translation>-No data loaded yet-</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>0.1倍</source>
        <translation>0.1x</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>100%光照</source>
        <translation>All light</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>100%纹理</source>
        <translation>All texture</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>10倍</source>
        <translation>10x</translation>
    </message>
    <message>
        <location filename="../src/platform/MessageBox.cpp"/>
        <source>Qor提示</source>
        <translation>Qor notice</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>X偏移:</source>
        <translation>X offset</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>Y偏移:</source>
        <translation>Y offset</translation>
    </message>
    <message>
        <location filename="../src/scheme/SchemeLabels.cpp"/>
        <source>[名字：</source>
        <translation>[Name: </translation>
    </message>
    <message>
        <location filename="../src/scene/SceneLabels.cpp"/>
        <source>[未知类型： </source>
        <translation>[Unknown type: </translation>
    </message>
    <message>
        <location filename="../src/scene/SceneLabels.cpp"/>
        <source>[类型： </source>
        <translation>[Type: </translation>
    </message>
    <message>
        <location filename="../src/scene/SceneLabels.cpp"/>
        <source>[配材方案：</source>
        <translation>[Scheme: </translation>
    </message>
    <message>
        <location filename="../src/scene/SceneLabels.cpp"/>
        <source>[配材方案：继承-</source>
        <translation>[Scheme: inherited-</translation>
    </message>
    <message>
        <location filename="../src/water/WaterTreeLabels.cpp"/>
        <source>[风格：</source>
        <translation>[Style: </translation>
    </message>
    <message>
        <location filename="../src/material/MaterialEditorMath.cpp"/>
        <source>三维轴</source>
        <translation>3D axes</translation>
    </message>
    <message>
        <location filename="../res/WaterResources.cpp"/>
        <source>上一页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <location filename="../res/WaterResources.cpp"/>
        <source>下一页</source>
        <translation>Next</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <location filename="../res/ReminderResources.cpp"/>
        <source>不再提醒</source>
        <translation>Don't ask again</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialEditorMath.cpp"/>
        <source>二维轴</source>
        <translation>2D axes</translation>
    </message>
    <message>
        <location filename="../res/SceneResources.cpp"/>
        <source>仅显示此分支</source>
        <translation>Show Only This Branch</translation>
    </message>
    <message>
        <location filename="../src/scene/SceneSteps.cpp"/>
        <source>仅显示此分支“%1”</source>
        <translation>show only branch &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../res/ReminderResources.cpp"/>
        <location filename="../src/scene/SceneCommandsSchemeMaterial.cpp"/>
        <source>以上节点都使用了此模型类型，修改材质会影响这些节点，确认修改吗？</source>
        <translation>The nodes above use this model type; a new material changes them all. Change it?</translation>
    </message>
    <message>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>以上这些水域模型正在使用此风格，确认进行修改吗？</source>
        <translation>The water models above use this style. Change it?</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialListModel.cpp"/>
        <source>使用</source>
        <translation>Uses</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialListModel.cpp"/>
        <source>使用：%1</source>
        <translation>Uses: %1</translation>
    </message>
    <message>
        <location filename="../src/material/CDlgObjectSetting_Material.cpp"/>
        <location filename="../src/material/MaterialCommands.cpp"/>
        <source>保存材质失败！</source>
        <translation>Could not save the material!</translation>
    </message>
    <message>
        <location filename="../res/SceneResources.cpp"/>
        <location filename="../res/SchemeResources.cpp"/>
        <source>修改关联材质</source>
        <translation>Change Linked Material</translation>
    </message>
    <message>
        <location filename="../src/scene/SceneSteps.cpp"/>
        <location filename="../src/scheme/SchemeSteps.cpp"/>
        <source>修改关联材质“%1”为“%2”</source>
        <translation>change the linked material of &quot;%1&quot; to &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../res/SceneResources.cpp"/>
        <source>修改关联材质参数</source>
        <translation>Edit Linked Material</translation>
    </message>
    <message>
        <location filename="../res/SchemeResources.cpp"/>
        <source>修改方案</source>
        <translation>Rename Scheme</translation>
    </message>
    <message>
        <location filename="../src/scheme/SchemeSteps.cpp"/>
        <source>修改方案“%1”为“%2”</source>
        <translation>rename scheme &quot;%1&quot; to &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialListModel.cpp"/>
        <source>修改日期</source>
        <translation>Modified</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>修改材质</source>
        <translation>Edit Material</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialSteps.cpp"/>
        <source>修改材质“%1”</source>
        <translation>edit material &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../res/SchemeResources.cpp"/>
        <source>修改材质参数</source>
        <translation>Edit Material Parameters</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialSteps.cpp"/>
        <source>修改材质名“%1”为“%2”</source>
        <translation>rename material &quot;%1&quot; to &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../res/WaterResources.cpp"/>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>修改水域风格参数</source>
        <translation>Edit Water Style Parameters</translation>
    </message>
    <message>
        <location filename="../src/water/WaterSteps.cpp"/>
        <source>修改水域风格参数“%1”</source>
        <translation>edit the parameters of water style &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>修改水域风格参数失败!</source>
        <translation>Could not change the water style parameters!</translation>
    </message>
    <message>
        <location filename="../res/WaterResources.cpp"/>
        <source>修改水域风格名</source>
        <translation>Rename Water Style</translation>
    </message>
    <message>
        <location filename="../src/water/WaterSteps.cpp"/>
        <source>修改水域风格名“%1”为“%2”</source>
        <translation>rename water style &quot;%1&quot; to &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../res/WaterResources.cpp"/>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>修改水域风格名称</source>
        <translation>Rename Water Style</translation>
    </message>
    <message>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>修改水域风格名称失败</source>
        <translation>Could not rename the water style</translation>
    </message>
    <message>
        <location filename="../src/water/CDlgObjectSetting_Water.cpp"/>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>修改风格参数失败</source>
        <translation>Could not change the style parameters</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>倍数</source>
        <translation>Scale</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>光照配置</source>
        <translation>Lighting</translation>
    </message>
    <message>
        <location filename="../res/SceneResources.cpp"/>
        <source>分类查询</source>
        <translation>Category</translation>
    </message>
    <message>
        <location filename="../src/scheme/SchemeSteps.cpp"/>
        <source>删除“%1”的全部模型材质类型</source>
        <translation>delete every model type of &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../res/SchemeResources.cpp"/>
        <source>删除方案</source>
        <translation>Delete Scheme</translation>
    </message>
    <message>
        <location filename="../src/scheme/SchemeSteps.cpp"/>
        <source>删除方案“%1”</source>
        <translation>delete scheme &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/scheme/SchemeCommands.cpp"/>
        <source>删除方案下的所有模型材质类型，确认删除吗？</source>
        <translation>Delete every model type of the scheme?</translation>
    </message>
    <message>
        <location filename="../src/scheme/SchemeCommands.cpp"/>
        <source>删除方案将删除方案下的所有模型，确认删除吗？</source>
        <translation>Deleting the scheme deletes all its model types. Delete it?</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>删除材质</source>
        <translation>Delete Material</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialSteps.cpp"/>
        <source>删除材质“%1”</source>
        <translation>delete material &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../res/SchemeResources.cpp"/>
        <source>删除模型材质类型</source>
        <translation>Delete Model Type</translation>
    </message>
    <message>
        <location filename="../src/scheme/SchemeSteps.cpp"/>
        <source>删除模型材质类型“%1”</source>
        <translation>delete model type &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../res/WaterResources.cpp"/>
        <source>删除水域风格</source>
        <translation>Delete Water Style</translation>
    </message>
    <message>
        <location filename="../src/water/WaterSteps.cpp"/>
        <source>删除水域风格“%1”</source>
        <translation>delete water style &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>删除水域风格失败</source>
        <translation>Could not delete the water style</translation>
    </message>
    <message>
        <location filename="../src/water/CDlgWaterAreaManager.cpp"/>
        <source>加载失败!</source>
        <translation>Loading failed!</translation>
    </message>
    <message>
        <location filename="../res/WaterResources.cpp"/>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>动态调整水域风格参数</source>
        <translation>Adjust Water Style Live</translation>
    </message>
    <message>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>动态调整水域风格参数失败!</source>
        <translation>Could not adjust the water style live!</translation>
    </message>
    <message>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>动态调整风格参数失败</source>
        <translation>Could not adjust the style live</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>动态预览</source>
        <translation>Live Preview</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <location filename="../res/SchemeResources.cpp"/>
        <source>动态预览...</source>
        <translation>Live Preview...</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>半透明</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <location filename="../src/water/CDlgWaterAearCopy.cpp"/>
        <source>原有风格名称</source>
        <translation>Current style name:</translation>
    </message>
    <message>
        <location filename="../res/WaterResources.cpp"/>
        <source>参数</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <location filename="../res/ReminderResources.cpp"/>
        <location filename="../res/WaterResources.cpp"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/water/CDlgObjectSetting_Water.cpp"/>
        <source>取消修改风格参数失败</source>
        <translation>Could not undo the style parameter changes</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <location filename="../res/SchemeResources.cpp"/>
        <source>只显示在用材质</source>
        <translation>Show Only Materials in Use</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialCommands.cpp"/>
        <source>只能选择一项</source>
        <translation>Select only one item</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialCommands.cpp"/>
        <source>只需要选择一项材质！是否进行返回进行选择？</source>
        <translation>Select only one material! Go back and choose?</translation>
    </message>
    <message>
        <location filename="../src/water/WaterNameRules.cpp"/>
        <source>名称不能为空！</source>
        <translation>The name cannot be empty!</translation>
    </message>
    <message>
        <location filename="../src/scheme/SchemeCommands.cpp"/>
        <source>命名出错，模型名称已经存在</source>
        <translation>Cannot rename: a model type of that name exists</translation>
    </message>
    <message>
        <location filename="../src/material/CDlgObjectSetting_Material.cpp"/>
        <source>图形 (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <location filename="../src/material/CDlgObjectSetting_Material.cpp"/>
        <source>图片</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialListModel.cpp"/>
        <source>图片状态</source>
        <translation>Picture state</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialEditorMath.cpp"/>
        <source>地面</source>
        <translation>Ground</translation>
    </message>
    <message>
        <location filename="../src/frame/ModuleHistory.cpp"/>
        <source>场景已改变，这一步涉及的内容已不同于当时。</source>
        <translation>The scene has changed: what this step touched is no longer as it was.</translation>
    </message>
    <message>
        <location filename="../src/frame/ModuleHistory.cpp"/>
        <source>场景没有接受这一步的操作。</source>
        <translation>The scene did not accept this step.</translation>
    </message>
    <message>
        <location filename="../res/SceneResources.cpp"/>
        <source>场景资源管理器</source>
        <translation>Scene Resource Manager</translation>
    </message>
    <message>
        <location filename="../src/material/CDlgObjectSetting_Material.cpp"/>
        <location filename="../src/material/MaterialCommands.cpp"/>
        <source>复制文件时出错，请确认文件未被锁定</source>
        <translation>Could not copy the file; make sure it is not locked</translation>
    </message>
    <message>
        <location filename="../res/SchemeResources.cpp"/>
        <source>复制方案</source>
        <translation>Copy Scheme</translation>
    </message>
    <message>
        <location filename="../src/scheme/SchemeSteps.cpp"/>
        <source>复制方案“%1”</source>
        <translation>copy scheme &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>复制材质</source>
        <translation>Copy Material</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialSteps.cpp"/>
        <source>复制材质“%1”</source>
        <translation>copy material &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../res/WaterResources.cpp"/>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>复制水域风格</source>
        <translation>Copy Water Style</translation>
    </message>
    <message>
        <location filename="../src/water/WaterSteps.cpp"/>
        <source>复制水域风格“%1”</source>
        <translation>copy water style &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>复制水域风格失败</source>
        <translation>Could not copy the water style</translation>
    </message>
    <message>
        <location filename="../res/WaterResources.cpp"/>
        <source>复制风格来源:</source>
        <translation>Copy from style:</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>大图标</source>
        <translation>Large Icons</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialListModel.cpp"/>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <location filename="../res/SceneResources.cpp"/>
        <location filename="../res/WaterResources.cpp"/>
        <source>定位时显示包围框</source>
        <translation>Show Bounding Box When Centring</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>宽度:</source>
        <translation>Width</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>小图标</source>
        <translation>Small Icons</translation>
    </message>
    <message>
        <location filename="../res/SceneResources.cpp"/>
        <location filename="../res/WaterResources.cpp"/>
        <source>居中定位</source>
        <translation>Centre on Node</translation>
    </message>
    <message>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>居中定位失败</source>
        <translation>Could not centre on the node</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <location filename="../res/SceneResources.cpp"/>
        <location filename="../res/SchemeResources.cpp"/>
        <location filename="../res/WaterResources.cpp"/>
        <source>工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialCommands.cpp"/>
        <source>已经存在同名的材质名称</source>
        <translation>A material of that name exists already</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>开启动态修改(响应慢时不推荐)</source>
        <translation>Live changes (not when slow)</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>开启照明</source>
        <translation>Lighting on</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>开启纹理</source>
        <translation>Texture on</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialCommands.cpp"/>
        <source>当前没有选中的项</source>
        <translation>Nothing is selected</translation>
    </message>
    <message>
        <location filename="../res/SceneResources.cpp"/>
        <location filename="../src/scene/SceneSteps.cpp"/>
        <source>恢复显示</source>
        <translation>Restore Visibility</translation>
    </message>
    <message>
        <location filename="../src/frame/WindowTitle.cpp"/>
        <location filename="../src/scheme/CDlgRenderStyleManager.cpp"/>
        <source>扩展模型</source>
        <translation>Extended model </translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>投射阴影</source>
        <translation>Cast shadows</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>报表</source>
        <translation>Details</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <location filename="../res/SchemeResources.cpp"/>
        <source>拖放到场景</source>
        <translation>Drag into the Scene</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <location filename="../res/SchemeResources.cpp"/>
        <source>拖放到场景资源管理器</source>
        <translation>Drag into the Scene Resource Manager</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>拖放到配材方案管理器</source>
        <translation>Drag into the Material Scheme Manager</translation>
    </message>
    <message>
        <location filename="../res/HistoryResources.cpp"/>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location filename="../src/frame/ModuleHistory.cpp"/>
        <source>撤销 %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <location filename="../src/frame/ModuleHistory.cpp"/>
        <source>撤销记录已清空。</source>
        <translation>The undo history has been cleared.</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialListModel.cpp"/>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialListModel.cpp"/>
        <source>文件后缀</source>
        <translation>Extension</translation>
    </message>
    <message>
        <location filename="../src/material/CDlgObjectSetting_Material.cpp"/>
        <source>文件格式不支持!</source>
        <translation>File format not supported!</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialCommands.cpp"/>
        <source>文件格式不支持!
</source>
        <translation>File format not supported!
</translation>
    </message>
    <message>
        <location filename="../src/scene/SceneCommandsSchemeMaterial.cpp"/>
        <source>方案中没有任何模型类型，无法进行设置！</source>
        <translation>The scheme has no model types; nothing to set!</translation>
    </message>
    <message>
        <location filename="../src/scheme/SchemeCommands.cpp"/>
        <source>方案名称不可以重命名</source>
        <translation>A scheme cannot be renamed here</translation>
    </message>
    <message>
        <location filename="../src/scheme/SchemeCommands.cpp"/>
        <source>方案正在场景中使用，修改会造成场景显示改变，确认修改吗？</source>
        <translation>The scheme is in use in the scene; changing it changes what the scene shows. Change it?</translation>
    </message>
    <message>
        <location filename="../src/scheme/SchemeCommands.cpp"/>
        <source>方案正在场景中使用，删除会造成场景显示改变，确认删除吗？</source>
        <translation>The scheme is in use in the scene; deleting it changes what the scene shows. Delete it?</translation>
    </message>
    <message>
        <location filename="../src/platform/Trash.cpp"/>
        <source>无法恢复文件“%1”：回收站中已没有此文件。</source>
        <translation>Cannot restore the file &quot;%1&quot;: it is no longer in the trash.</translation>
    </message>
    <message>
        <location filename="../src/platform/Trash.cpp"/>
        <source>无法恢复文件“%1”：已有同名文件。</source>
        <translation>Cannot restore the file &quot;%1&quot;: a file of that name exists.</translation>
    </message>
    <message>
        <location filename="../src/platform/Trash.cpp"/>
        <source>无法恢复文件“%1”：移回原处失败。</source>
        <translation>Cannot restore the file &quot;%1&quot;: it could not be moved back.</translation>
    </message>
    <message>
        <location filename="../src/frame/ModuleHistory.cpp"/>
        <source>无法撤销：%1</source>
        <translation>Cannot undo: %1</translation>
    </message>
    <message>
        <location filename="../src/water/WaterNameRules.cpp"/>
        <source>无法添加，因为没有任何可以复制的风格源</source>
        <translation>Cannot add: there is no style to copy from</translation>
    </message>
    <message>
        <location filename="../src/frame/ModuleHistory.cpp"/>
        <source>无法重做：%1</source>
        <translation>Cannot redo: %1</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>映射方式:</source>
        <translation>Mapping:</translation>
    </message>
    <message>
        <location filename="../src/scene/SceneSteps.cpp"/>
        <source>显示“%1”</source>
        <translation>show &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/scene/SceneWhereUsedCommands.cpp"/>
        <source>显示使用“%1”的 %2 个节点</source>
        <translation>Showing the %2 nodes that use &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../res/SchemeResources.cpp"/>
        <source>显示关联材质后缀</source>
        <translation>Show Material Suffix</translation>
    </message>
    <message>
        <location filename="../res/SceneResources.cpp"/>
        <source>显示材质名后缀</source>
        <translation>Show Material Suffix</translation>
    </message>
    <message>
        <location filename="../res/SceneResources.cpp"/>
        <source>显示模型类型名后缀</source>
        <translation>Show Model Type Suffix</translation>
    </message>
    <message>
        <location filename="../res/SceneResources.cpp"/>
        <source>显示配材方案后缀</source>
        <translation>Show Scheme Suffix</translation>
    </message>
    <message>
        <location filename="../res/WaterResources.cpp"/>
        <source>显示风格下的水域模型</source>
        <translation>Show Water Models Under Styles</translation>
    </message>
    <message>
        <location filename="../src/water/WaterSteps.cpp"/>
        <source>更换水域模型“%1”的风格为“%2”</source>
        <translation>change the style of water model &quot;%1&quot; to &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../res/WaterResources.cpp"/>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>更换水域风格</source>
        <translation>Change Water Style</translation>
    </message>
    <message>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>更换水域风格出错！</source>
        <translation>Could not change the water style!</translation>
    </message>
    <message>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>更换水域风格失败</source>
        <translation>Could not change the water style</translation>
    </message>
    <message>
        <location filename="../src/water/CDlgWaterAearCopy.cpp"/>
        <source>更换风格名称</source>
        <translation>New style:</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <location filename="../res/SceneResources.cpp"/>
        <location filename="../res/SchemeResources.cpp"/>
        <location filename="../res/WaterResources.cpp"/>
        <source>更新场景</source>
        <translation>Update Scene</translation>
    </message>
    <message>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>更新场景失败</source>
        <translation>Could not update the scene</translation>
    </message>
    <message>
        <location filename="../src/scheme/SchemeCommands.cpp"/>
        <source>更新失败!</source>
        <translation>Update failed!</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>材质/贴图管理器</source>
        <translation>Material/Texture Manager</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>材质删除提醒</source>
        <translation>Delete Material</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>材质名</source>
        <translation>Material name</translation>
    </message>
    <message>
        <location filename="../src/material/CDlgObjectSetting_Material.cpp"/>
        <source>材质名称不能为空！</source>
        <translation>The material name cannot be empty!</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialCommands.cpp"/>
        <source>材质名称修改失败！</source>
        <translation>Could not rename the material!</translation>
    </message>
    <message>
        <location filename="../src/material/CDlgObjectSetting_Material.cpp"/>
        <source>材质名称已经存在！</source>
        <translation>A material of that name exists already!</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialCommands.cpp"/>
        <source>材质已经有了改动,是否更新场景!</source>
        <translation>Materials have changed. Update the scene?</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>材质正在漫游场景中使用，删除将会造成显示不全等问题，

确定删除此材质吗？</source>
        <translation>Deleting a material in use may leave the scene incomplete.

Delete this material?</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>材质编辑</source>
        <translation>Edit Material</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialCommands.cpp"/>
        <source>材质被模型类型引用，无法删除此材质！</source>
        <translation>A model type uses this material; it cannot be deleted!</translation>
    </message>
    <message>
        <location filename="../src/usage/WhereUsedRequest.cpp"/>
        <source>查找使用的节点</source>
        <translation>Find Nodes Using This</translation>
    </message>
    <message>
        <location filename="../res/SceneResources.cpp"/>
        <source>查询</source>
        <translation>Find</translation>
    </message>
    <message>
        <location filename="../src/scheme/SchemeCommands.cpp"/>
        <source>模型正在场景中使用，修改会造成场景显示改变，确认修改吗？</source>
        <translation>The model type is in use in the scene; changing it changes what the scene shows. Change it?</translation>
    </message>
    <message>
        <location filename="../src/scheme/SchemeCommands.cpp"/>
        <source>模型正在场景中使用，删除会造成场景显示改变，确认修改吗？</source>
        <translation>The model type is in use in the scene; deleting it changes what the scene shows. Delete it?</translation>
    </message>
    <message>
        <location filename="../res/ReminderResources.cpp"/>
        <location filename="../src/scene/SceneCommandsSchemeMaterial.cpp"/>
        <source>模型节点列表</source>
        <translation>Model Nodes</translation>
    </message>
    <message>
        <location filename="../res/SchemeResources.cpp"/>
        <source>模型重命名</source>
        <translation>Rename Model Type</translation>
    </message>
    <message>
        <location filename="../src/scheme/SchemeSteps.cpp"/>
        <source>模型重命名“%1”为“%2”</source>
        <translation>rename model type &quot;%1&quot; to &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <location filename="../res/SchemeResources.cpp"/>
        <source>模糊拖动</source>
        <translation>Fuzzy Drag</translation>
    </message>
    <message>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>正在动态调整此水域风格，无法再进行编辑!</source>
        <translation>This water style is being adjusted live; it cannot be edited now!</translation>
    </message>
    <message>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>正在动态调整此水域风格，无法删除!</source>
        <translation>This water style is being adjusted live; it cannot be deleted!</translation>
    </message>
    <message>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>正在动态调整此水域风格，无法重命名!</source>
        <translation>This water style is being adjusted live; it cannot be renamed!</translation>
    </message>
    <message>
        <location filename="../src/material/CDlgFaceStyleManager.cpp"/>
        <source>正在添加材质...</source>
        <translation>Adding materials...</translation>
    </message>
    <message>
        <location filename="../src/material/CDlgFaceStyleManager.cpp"/>
        <source>正在载入材质...</source>
        <translation>Loading materials...</translation>
    </message>
    <message>
        <location filename="../src/scene/SceneCommandsSchemeMaterial.cpp"/>
        <source>此节点不是模型节点</source>
        <translation>This node is not a model node</translation>
    </message>
    <message>
        <location filename="../res/WaterResources.cpp"/>
        <source>水域参数</source>
        <translation>Water parameters</translation>
    </message>
    <message>
        <location filename="../src/water/WaterTreeLabels.cpp"/>
        <source>水域模型</source>
        <translation>Water models</translation>
    </message>
    <message>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>水域模型列表</source>
        <translation>Water Models</translation>
    </message>
    <message>
        <location filename="../res/WaterResources.cpp"/>
        <location filename="../src/water/CDlgWaterAreaManager.cpp"/>
        <source>水域管理器</source>
        <translation>Water Area Manager</translation>
    </message>
    <message>
        <location filename="../src/water/WaterTreeLabels.cpp"/>
        <source>水域风格</source>
        <translation>Water styles</translation>
    </message>
    <message>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>水域风格为系统默认风格，无法删除！</source>
        <translation>This is the system default water style; it cannot be deleted!</translation>
    </message>
    <message>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>水域风格为系统默认风格，无法重命名！</source>
        <translation>This is the system default water style; it cannot be renamed!</translation>
    </message>
    <message>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>水域风格关联了水域模型，无法删除！</source>
        <translation>Water models use this water style; it cannot be deleted!</translation>
    </message>
    <message>
        <location filename="../res/WaterResources.cpp"/>
        <source>水域风格名:</source>
        <translation>Water style:</translation>
    </message>
    <message>
        <location filename="../src/water/WaterNameRules.cpp"/>
        <source>水域风格名称不能重复！</source>
        <translation>A water style of that name exists already!</translation>
    </message>
    <message>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>水域风格重命名出错！</source>
        <translation>Could not rename the water style!</translation>
    </message>
    <message>
        <location filename="../res/SceneResources.cpp"/>
        <source>没有匹配的节点</source>
        <translation>No matching nodes</translation>
    </message>
    <message>
        <location filename="../src/scene/SceneCommandsSchemeMaterial.cpp"/>
        <location filename="../src/scheme/SchemeCommands.cpp"/>
        <source>没有材质，无法进行设置</source>
        <translation>There are no materials to set</translation>
    </message>
    <message>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>没有选中任何水域模型！</source>
        <translation>No water model is selected!</translation>
    </message>
    <message>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>没有选中任何水域风格！</source>
        <translation>No water style is selected!</translation>
    </message>
    <message>
        <location filename="../src/scheme/SchemeCommands.cpp"/>
        <source>没有选中的方案!</source>
        <translation>No scheme is selected!</translation>
    </message>
    <message>
        <location filename="../src/scheme/SchemeCommands.cpp"/>
        <source>没有选中的模型！</source>
        <translation>No model type is selected!</translation>
    </message>
    <message>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>没有选中的项</source>
        <translation>Nothing is selected</translation>
    </message>
    <message>
        <location filename="../src/scheme/SchemeCommands.cpp"/>
        <source>没有选中的项！</source>
        <translation>Nothing is selected!</translation>
    </message>
    <message>
        <location filename="../src/scheme/SchemeCommands.cpp"/>
        <source>没有选中的项，无法添加到某个方案中！</source>
        <translation>Nothing is selected to add to a scheme!</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialCommands.cpp"/>
        <source>没有选择任何材质！是否进行返回进行选择？</source>
        <translation>No material is selected! Go back and choose?</translation>
    </message>
    <message>
        <location filename="../src/scene/SceneCommandsSchemeMaterial.cpp"/>
        <source>没有选择任何节点！</source>
        <translation>No node is selected!</translation>
    </message>
    <message>
        <location filename="../res/SceneResources.cpp"/>
        <source>添加为已知类型</source>
        <translation>Add as Known Type</translation>
    </message>
    <message>
        <location filename="../res/SchemeResources.cpp"/>
        <source>添加方案</source>
        <translation>Add Scheme</translation>
    </message>
    <message>
        <location filename="../src/scheme/SchemeSteps.cpp"/>
        <source>添加方案“%1”</source>
        <translation>add scheme &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>添加材质</source>
        <translation>Add Material</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialSteps.cpp"/>
        <source>添加材质“%1”</source>
        <translation>add material &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialSteps.cpp"/>
        <source>添加材质“%1”等%2种</source>
        <translation>add %2 materials, &quot;%1&quot; first</translation>
    </message>
    <message>
        <location filename="../res/SchemeResources.cpp"/>
        <source>添加模型材质类型</source>
        <translation>Add Model Type</translation>
    </message>
    <message>
        <location filename="../src/scheme/SchemeSteps.cpp"/>
        <source>添加模型材质类型“%1”</source>
        <translation>add model type &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../res/WaterResources.cpp"/>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>添加水域风格</source>
        <translation>Add Water Style</translation>
    </message>
    <message>
        <location filename="../src/water/WaterSteps.cpp"/>
        <source>添加水域风格“%1”</source>
        <translation>add water style &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>添加水域风格失败</source>
        <translation>Could not add the water style</translation>
    </message>
    <message>
        <location filename="../res/SceneResources.cpp"/>
        <location filename="../res/WaterResources.cpp"/>
        <source>清理包围框</source>
        <translation>Clear Bounding Boxes</translation>
    </message>
    <message>
        <location filename="../res/SceneResources.cpp"/>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>漫反射</source>
        <translation>Diffuse</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>特效</source>
        <translation>Effects</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>环境照明</source>
        <translation>Ambient</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <location filename="../res/ReminderResources.cpp"/>
        <location filename="../res/WaterResources.cpp"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/material/CDlgFaceManagerMltDeL.cpp"/>
        <source>确定删除此材质吗？</source>
        <translation>Delete this material?</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>米</source>
        <translation>m</translation>
    </message>
    <message>
        <location filename="../src/scheme/SchemeCommands.cpp"/>
        <source>系统默认方案，不允许修改！</source>
        <translation>The system default scheme cannot be changed!</translation>
    </message>
    <message>
        <location filename="../src/scheme/SchemeCommands.cpp"/>
        <source>系统默认方案，不允许删除！</source>
        <translation>The system default scheme cannot be deleted!</translation>
    </message>
    <message>
        <location filename="../res/SceneResources.cpp"/>
        <source>级联可见性</source>
        <translation>Cascade Visibility</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>纹理图...</source>
        <translation>Texture...</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialEditorMath.cpp"/>
        <source>纹理比重</source>
        <translation>Texture weight </translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>纹理比重:</source>
        <translation>Texture weight:</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>纹理配置</source>
        <translation>Texture</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <location filename="../res/SceneResources.cpp"/>
        <location filename="../res/SchemeResources.cpp"/>
        <location filename="../res/WaterResources.cpp"/>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialEditorMath.cpp"/>
        <source>自动</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <location filename="../res/SceneResources.cpp"/>
        <location filename="../res/SchemeResources.cpp"/>
        <location filename="../res/WaterResources.cpp"/>
        <source>自动更新场景</source>
        <translation>Update Scene Automatically</translation>
    </message>
    <message>
        <location filename="../src/dialogs/CDlgMltChangeReminder.cpp"/>
        <source>节点</source>
        <translation>Node</translation>
    </message>
    <message>
        <location filename="../src/scene/SceneCommandsSchemeMaterial.cpp"/>
        <location filename="../src/scheme/SchemeCommands.cpp"/>
        <source>节点已经应用了此材质！</source>
        <translation>The node has this material already!</translation>
    </message>
    <message>
        <location filename="../src/scene/SceneCommandsSchemeMaterial.cpp"/>
        <source>节点没有配置任何配材方案！</source>
        <translation>The node has no material scheme!</translation>
    </message>
    <message>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>获取模型节点名称失败！</source>
        <translation>Could not get the model node name!</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>视图</source>
        <translation>View</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <location filename="../res/SceneResources.cpp"/>
        <location filename="../res/SchemeResources.cpp"/>
        <location filename="../res/WaterResources.cpp"/>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../src/scheme/CDlgRenderStyleManager.cpp"/>
        <source>设置节点的配材方案</source>
        <translation>Set the Node's Material Scheme</translation>
    </message>
    <message>
        <location filename="../res/SceneResources.cpp"/>
        <source>设置配材方案</source>
        <translation>Set Material Scheme</translation>
    </message>
    <message>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>请在非显示风格下的水域模型的情况下进行重命名！</source>
        <translation>Rename while water models are not shown under their styles!</translation>
    </message>
    <message>
        <location filename="../src/material/CDlgObjectSetting_Material.cpp"/>
        <source>请输入0.1到10之间的数值！</source>
        <translation>Enter a value from 0.1 to 10!</translation>
    </message>
    <message>
        <location filename="../src/material/CDlgObjectSetting_Material.cpp"/>
        <source>请输入数字</source>
        <translation>Enter a number</translation>
    </message>
    <message>
        <location filename="../src/water/WaterNameRules.cpp"/>
        <source>请选择风格复制源</source>
        <translation>Choose a style to copy from</translation>
    </message>
    <message>
        <location filename="../src/material/CDlgObjectSetting_Material.cpp"/>
        <source>输入的数字太大</source>
        <translation>The number is too large</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialPickerOwner.cpp"/>
        <source>选择关联材质（双击进行选择）</source>
        <translation>Pick the Linked Material (double-click to pick)</translation>
    </message>
    <message>
        <location filename="../src/material/CDlgObjectSetting_Material.cpp"/>
        <source>选择纹理图文件</source>
        <translation>Choose a Texture Picture</translation>
    </message>
    <message>
        <location filename="../src/scheme/SchemeCommands.cpp"/>
        <source>配材已经更改，是否更新场景？</source>
        <translation>Materials have changed. Update the scene?</translation>
    </message>
    <message>
        <location filename="../res/SchemeResources.cpp"/>
        <location filename="../src/scheme/CDlgRenderStyleManager.cpp"/>
        <source>配材方案管理器</source>
        <translation>Material Scheme Manager</translation>
    </message>
    <message>
        <location filename="../res/HistoryResources.cpp"/>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <location filename="../src/frame/ModuleHistory.cpp"/>
        <source>重做 %1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <location filename="../res/SchemeResources.cpp"/>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialCommands.cpp"/>
        <source>重命名文件时出错：</source>
        <translation>Could not rename the file: </translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>镜面反射</source>
        <translation>Specular</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>镜面指数</source>
        <translation>Shininess</translation>
    </message>
    <message>
        <location filename="../res/MaterialResources.cpp"/>
        <source>长度:</source>
        <translation>Length</translation>
    </message>
    <message>
        <location filename="../src/scene/SceneSteps.cpp"/>
        <source>隐藏“%1”</source>
        <translation>hide &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../res/WaterResources.cpp"/>
        <source>页码</source>
        <translation>Page</translation>
    </message>
    <message>
        <location filename="../src/water/WaterCommands.cpp"/>
        <source>风格名称不可以重命名！</source>
        <translation>A style cannot be renamed here!</translation>
    </message>
    <message>
        <location filename="../src/material/MaterialReportText.cpp"/>
        <source>默认图片</source>
        <translation>Default picture</translation>
    </message>
    <message>
        <location filename="../src/usage/UsageIndex.cpp"/>
        <source>（使用 %1）</source>
        <translation> (uses: %1)</translation>
    </message>
    <message>
        <location filename="../src/platform/Trash.cpp"/>
        <source>（贴图文件已彻底删除，无法恢复）</source>
        <translation> (the texture file is gone for good)</translation>
    </message>
</context>
<context>
    <name>QorVexaDemo</name>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source> 必须是数组</source>
        <translation> must be an array</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoOptions.cpp"/>
        <source> 需要 0 或 1：</source>
        <translation> needs 0 or 1: </translation>
    </message>
    <message>
        <location filename="../demo/view/PlanTooltip.cpp"/>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoOptions.cpp"/>
        <source>--generate 的节点数最多为 %1（演示程序能载入的最大场景）：%2</source>
        <translation>--generate takes at most %1 nodes (the largest scene the demo loads): %2</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoOptions.cpp"/>
        <source>--generate 需要一个正整数：</source>
        <translation>--generate needs a positive whole number: </translation>
    </message>
    <message>
        <location filename="../demo/app/DemoOptions.cpp"/>
        <source>--language 需要 zh_CN 或 en：</source>
        <translation>--language needs zh_CN or en: </translation>
    </message>
    <message>
        <location filename="../demo/app/DemoOptions.cpp"/>
        <source>--software-type 需要一个整数：</source>
        <translation>--software-type needs a whole number: </translation>
    </message>
    <message>
        <location filename="../demo/app/main.cpp"/>
        <source>QorVexa 场景演示</source>
        <translation>QorVexa Scene Demo</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>QorVexa 场景演示 - </source>
        <translation>QorVexa Scene Demo - </translation>
    </message>
    <message>
        <location filename="../demo/app/DemoOptions.cpp"/>
        <source>QorVexaSceneCenter 演示宿主：在示例道路场景上打开各个工具窗口。</source>
        <translation>QorVexaSceneCenter demo host: opens the tool windows on a sample road scene.</translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>children 必须是数组：</source>
        <translation>children must be an array: </translation>
    </message>
    <message>
        <location filename="../demo/host/NodeShape.cpp"/>
        <source>elevation 须是不小于 0 的数</source>
        <translation>elevation must be a number not below 0</translation>
    </message>
    <message>
        <location filename="../demo/host/NodeShape.cpp"/>
        <source>height 须是不小于 0 的数</source>
        <translation>height must be a number not below 0</translation>
    </message>
    <message>
        <location filename="../demo/host/NodeShape.cpp"/>
        <source>point 须是一个 [x, y] 坐标</source>
        <translation>point must be one [x, y] coordinate</translation>
    </message>
    <message>
        <location filename="../demo/host/NodeShape.cpp"/>
        <source>point 须有大于 0 的 radius</source>
        <translation>point needs a radius above 0</translation>
    </message>
    <message>
        <location filename="../demo/host/NodeShape.cpp"/>
        <source>polygon 须有至少三个 [x, y] 坐标</source>
        <translation>polygon needs at least three [x, y] coordinates</translation>
    </message>
    <message>
        <location filename="../demo/host/NodeShape.cpp"/>
        <source>polyline 须有大于 0 的 width</source>
        <translation>polyline needs a width above 0</translation>
    </message>
    <message>
        <location filename="../demo/host/NodeShape.cpp"/>
        <source>polyline 须有至少两个 [x, y] 坐标</source>
        <translation>polyline needs at least two [x, y] coordinates</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>true（已关闭全部工具窗口）</source>
        <translation>true (all tool windows closed)</translation>
    </message>
    <message>
        <location filename="../demo/app/WhereUsedScreenshotSteps.cpp"/>
        <source>“查找使用的节点”没有打开场景资源管理器</source>
        <translation>&quot;Find Nodes Using This&quot; did not open the Scene Resource Manager</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>三维视图状态</source>
        <translation>3D view state</translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>不是场景文件（format 应为 &quot;%1&quot;）</source>
        <translation>Not a scene document (format should be &quot;%1&quot;)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHost.cpp"/>
        <source>保存 %1 失败：%2</source>
        <translation>Saving %1 failed: %2</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>保存场景</source>
        <translation>Save Scene</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>保存场景(&amp;S)</source>
        <translation>&amp;Save Scene</translation>
    </message>
    <message>
        <location filename="../demo/view/PlanView.cpp"/>
        <source>全部显示</source>
        <translation>Fit All</translation>
    </message>
    <message>
        <location filename="../demo/view/PlanView.cpp"/>
        <source>全部显示（F 或 Home）</source>
        <translation>Fit all (F or Home)</translation>
    </message>
    <message>
        <location filename="../demo/app/CallLogPanel.cpp"/>
        <source>全部调用</source>
        <translation>All calls</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>关闭全部工具窗口</source>
        <translation>Close All Tool Windows</translation>
    </message>
    <message>
        <location filename="../demo/app/CallLogPanel.cpp"/>
        <source>只看操作(&amp;O)：</source>
        <translation>&amp;Only:</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoOptions.cpp"/>
        <source>启动后打开的工具窗口，以逗号分隔：</source>
        <translation>Tool windows to open at start, comma separated: </translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>场景另存为</source>
        <translation>Save Scene As</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>场景另存为(&amp;A)...</source>
        <translation>Save Scene &amp;As...</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>场景已保存到 </source>
        <translation>Scene saved to </translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>场景已修改，是否保存？</source>
        <translation>The scene has changed. Save it?</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>场景已是最新。</source>
        <translation>The scene is up to date.</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>场景平面图（滚轮缩放，拖动平移，F 全部显示）</source>
        <translation>Scene plan (wheel zooms, drag pans, F fits all)</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>场景文件 (*.json)</source>
        <translation>Scene files (*.json)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHost.cpp"/>
        <source>场景文件不存在：</source>
        <translation>The scene document does not exist: </translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>场景文件不是有效的 JSON：%1（第 %2 个字节）</source>
        <translation>The scene document is not valid JSON: %1 (at byte %2)</translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>场景文件的版本 %1 比本程序新</source>
        <translation>The scene document's version %1 is newer than this program</translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>场景文件的顶层必须是 JSON 对象</source>
        <translation>The scene document's top level must be a JSON object</translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>场景文件缺少根节点（root）</source>
        <translation>The scene document has no root node (root)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHost.cpp"/>
        <source>场景文件过大：</source>
        <translation>The scene document is too large: </translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>场景有尚未更新的材质或方案修改（“更新场景”后生效）。</source>
        <translation>The scene has material or scheme changes not yet applied (&quot;Update Scene&quot; applies them).</translation>
    </message>
    <message>
        <location filename="../demo/app/ToolWindows.cpp"/>
        <source>场景资源管理器</source>
        <translation>Scene Resource Manager</translation>
    </message>
    <message>
        <location filename="../demo/app/SchemeScreenshotSteps.cpp"/>
        <source>场景资源管理器没有“设置配材方案”，无法拍摄配材方案选择窗口</source>
        <translation>The scene resource manager has no &quot;Set Material Scheme&quot;; the scheme picker cannot be photographed</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>场景：%1    节点：%2    贴图文件夹：%3    软件类型：%4</source>
        <translation>Scene: %1    Nodes: %2    Texture folder: %3    Software type: %4</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoOptions.cpp"/>
        <source>块库/树管理模块替身的回答（设置 </source>
        <translation>The answer of the block library/tree manager stand-in (sets </translation>
    </message>
    <message>
        <location filename="../demo/app/DemoOptions.cpp"/>
        <source>多余的参数：</source>
        <translation>Unexpected arguments: </translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>宿主调用日志（SceneHost）</source>
        <translation>Host call log (SceneHost)</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>居中定位的节点：</source>
        <translation>Centred node: </translation>
    </message>
    <message>
        <location filename="../demo/app/DemoOptions.cpp"/>
        <source>工作文件夹（贴图在此绘制），默认为用户的应用数据文件夹。</source>
        <translation>Working folder (the textures are painted there); default: the user's application data folder.</translation>
    </message>
    <message>
        <location filename="../demo/app/main.cpp"/>
        <source>工作文件夹：</source>
        <translation>Working folder: </translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>工具窗口</source>
        <translation>Tool Windows</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>工具窗口(&amp;W)</source>
        <translation>Tool &amp;Windows</translation>
    </message>
    <message>
        <location filename="../demo/app/PlanViewScreenshots.cpp"/>
        <source>平面图的截图步骤有宿主调用未成功</source>
        <translation>A host call of the plan view's screenshot steps failed</translation>
    </message>
    <message>
        <location filename="../demo/host/NodeShape.cpp"/>
        <source>形状必须且只能是 polygon、polyline、point 之一</source>
        <translation>A shape must be exactly one of polygon, polyline, point</translation>
    </message>
    <message>
        <location filename="../demo/host/NodeShape.cpp"/>
        <source>形状必须是 JSON 对象</source>
        <translation>A shape must be a JSON object</translation>
    </message>
    <message>
        <location filename="../demo/app/ScreenshotSession.cpp"/>
        <source>截图时出现了未预期的窗口，已关闭：</source>
        <translation>An unexpected window appeared during the screenshots and was closed: </translation>
    </message>
    <message>
        <location filename="../demo/app/main.cpp"/>
        <source>截图运行最多支持 %1 个节点的场景，此场景有 %2 个节点</source>
        <translation>A screenshot run takes scenes of at most %1 nodes; this scene has %2</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoOptions.cpp"/>
        <source>打开工具窗口，把每个窗口存为 PNG 后退出。</source>
        <translation>Opens the tool windows, saves each as a PNG and exits.</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoOptions.cpp"/>
        <source>把一个 N 个节点的场景（城市街区的网格）写到标准输出后退出。</source>
        <translation>Writes a scene of N nodes (a grid of city blocks) to standard output and exits.</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoOptions.cpp"/>
        <source>把本帮助写成手册页（troff）。</source>
        <translation>Writes this help as a manual page (troff).</translation>
    </message>
    <message>
        <location filename="../demo/view/PlanView.cpp"/>
        <source>放大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../demo/app/ScreenshotSession.cpp"/>
        <source>无法保存 </source>
        <translation>Cannot save </translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHost.cpp"/>
        <source>无法写入 %1：%2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoSetup.cpp"/>
        <source>无法创建工作文件夹：</source>
        <translation>Cannot create the working folder: </translation>
    </message>
    <message>
        <location filename="../demo/app/main.cpp"/>
        <source>无法创建截图文件夹：</source>
        <translation>Cannot create the screenshot folder: </translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHost.cpp"/>
        <source>无法打开场景文件 %1：%2</source>
        <translation>Cannot open the scene document %1: %2</translation>
    </message>
    <message>
        <location filename="../demo/app/SchemeScreenshotSteps.cpp"/>
        <source>无法打开高级菜单项（设置文件不可写）</source>
        <translation>Cannot turn on the advanced menu entries (the settings file is not writable)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHost.cpp"/>
        <source>无法读取场景文件 %1：%2</source>
        <translation>Cannot read the scene document %1: %2</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>日志(&amp;L)</source>
        <translation>&amp;Log</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>显示包围框的节点：</source>
        <translation>Nodes with bounding boxes: </translation>
    </message>
    <message>
        <location filename="../demo/app/DemoOptions.cpp"/>
        <source>显示本帮助。</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoOptions.cpp"/>
        <source>显示模块的设置文件所在的位置后退出。</source>
        <translation>Shows where the module keeps its settings file and exits.</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>显示每秒的场景轮询</source>
        <translation>Show the Scene Polls Every Second</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoOptions.cpp"/>
        <source>显示版本号。</source>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoOptions.cpp"/>
        <source>未知的工具窗口：%1（可用：%2,all）</source>
        <translation>Unknown tool window: %1 (known: %2,all)</translation>
    </message>
    <message>
        <location filename="../demo/app/ToolWindows.cpp"/>
        <source>材质/贴图管理器</source>
        <translation>Material/Texture Manager</translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>材质名称不能为空</source>
        <translation>A material name cannot be empty</translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>材质名称重复：</source>
        <translation>Duplicate material name: </translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>材质必须是 JSON 对象</source>
        <translation>A material must be a JSON object</translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>材质标识无效：</source>
        <translation>Invalid material id: </translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>材质标识重复：%1</source>
        <translation>Duplicate material id: %1</translation>
    </message>
    <message>
        <location filename="../demo/app/MaterialScreenshots.cpp"/>
        <source>材质管理器没有可以编辑的材质</source>
        <translation>The material manager has no material to edit</translation>
    </message>
    <message>
        <location filename="../demo/app/MaterialScreenshots.cpp"/>
        <source>材质管理器没有视图命令 </source>
        <translation>The material manager has no view command </translation>
    </message>
    <message>
        <location filename="../demo/app/MaterialScreenshots.cpp"/>
        <source>材质编辑窗口没有出现</source>
        <translation>The material editor did not appear</translation>
    </message>
    <message>
        <location filename="../demo/view/PlanTooltip.cpp"/>
        <source>材质：</source>
        <translation>Material: </translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>模块初始化失败：QorVexaSceneCenter::Init 返回 false（兄弟模块初始化失败？检查 QORVEXA_BLOCKLIB_INIT / QORVEXA_TREEMANAGER_INIT）。场景监视未启动。</source>
        <translation>The module did not start: QorVexaSceneCenter::Init returned false (a sibling module failed? check QORVEXA_BLOCKLIB_INIT / QORVEXA_TREEMANAGER_INIT). The scene watcher is not running.</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoOptions.cpp"/>
        <source>模块没有设置文件：它所在的文件夹属于系统，而用户没有主文件夹</source>
        <translation>The module has no settings file: its folder belongs to the system and the user has no home folder</translation>
    </message>
    <message>
        <location filename="../demo/view/PlanTooltip.cpp"/>
        <source>模型类型：</source>
        <translation>Model type: </translation>
    </message>
    <message>
        <location filename="../demo/app/ScreenshotSession.cpp"/>
        <source>步骤失败：</source>
        <translation>Step failed: </translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>水域模型 %1 使用的风格 %2 不存在</source>
        <translation>The water model %1 uses the style %2, which does not exist</translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>水域模型名称不能为空</source>
        <translation>A water model name cannot be empty</translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>水域模型名称重复：</source>
        <translation>Duplicate water model name: </translation>
    </message>
    <message>
        <location filename="../demo/view/PlanTooltip.cpp"/>
        <source>水域模型：</source>
        <translation>Water model: </translation>
    </message>
    <message>
        <location filename="../demo/app/ToolWindows.cpp"/>
        <source>水域管理器</source>
        <translation>Water Area Manager</translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>水域风格 %1 的参数序号 %2 重复</source>
        <translation>The water style %1 has parameter index %2 twice</translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>水域风格名称不能为空</source>
        <translation>A water style name cannot be empty</translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>水域风格名称重复：</source>
        <translation>Duplicate water style name: </translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>水域风格必须是 JSON 对象</source>
        <translation>A water style must be a JSON object</translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>没有可用的材质标识：</source>
        <translation>No material id left for: </translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHost.cpp"/>
        <source>没有载入场景，无法保存</source>
        <translation>No scene is loaded; nothing to save</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>清空日志</source>
        <translation>Clear Log</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoOptions.cpp"/>
        <source>界面语言：zh_CN 或 en（默认按设置文件的 Language，再按系统语言）。</source>
        <translation>Interface language: zh_CN or en (default: the settings file's Language, then the system language).</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoSetup.cpp"/>
        <source>示例场景</source>
        <translation>Sample scene</translation>
    </message>
    <message>
        <location filename="../demo/app/ToolWindows.cpp"/>
        <source>纹理树管理器</source>
        <translation>Texture Tree Manager</translation>
    </message>
    <message>
        <location filename="../demo/view/PlanView.cpp"/>
        <source>缩小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>节点 %1 的形状有误（%2），未画出</source>
        <translation>The shape of node %1 is wrong (%2); it is not drawn</translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>节点必须是 JSON 对象：</source>
        <translation>A node must be a JSON object: </translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>节点标识不能全为零：</source>
        <translation>A node id cannot be all zeros: </translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>节点标识格式错误：</source>
        <translation>Malformed node id: </translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>节点标识重复：</source>
        <translation>Duplicate node id: </translation>
    </message>
    <message>
        <location filename="../demo/view/PlanTooltip.cpp"/>
        <source>节点：</source>
        <translation>Node: </translation>
    </message>
    <message>
        <location filename="../demo/app/DemoOptions.cpp"/>
        <source>软件类型（设置 QORVEXA_SOFTWARE_TYPE），1 为扩展模型。</source>
        <translation>Software type (sets QORVEXA_SOFTWARE_TYPE); 1 is the extended model.</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoOptions.cpp"/>
        <source>载入场景文件（JSON），代替内置的示例场景。</source>
        <translation>Loads a scene document (JSON) instead of the built-in sample scene.</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>配材方案名称不能为空</source>
        <translation>A scheme name cannot be empty</translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>配材方案名称重复：</source>
        <translation>Duplicate scheme name: </translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>配材方案必须是 JSON 对象</source>
        <translation>A scheme must be a JSON object</translation>
    </message>
    <message>
        <location filename="../demo/host/SceneDocument.cpp"/>
        <source>配材方案的 models 必须是对象：</source>
        <translation>The models of a scheme must be an object: </translation>
    </message>
    <message>
        <location filename="../demo/app/ToolWindows.cpp"/>
        <source>配材方案管理器</source>
        <translation>Material Scheme Manager</translation>
    </message>
    <message>
        <location filename="../demo/view/PlanTooltip.cpp"/>
        <source>配材方案：</source>
        <translation>Scheme: </translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>隐藏的节点：</source>
        <translation>Hidden nodes: </translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostMaterials.cpp"/>
        <source>（%1 个方案）</source>
        <translation> (%1 schemes)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostWater.cpp"/>
        <source>（%1 个模型）</source>
        <translation> (%1 models)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostMaterials.cpp"/>
        <source>（%1 对）</source>
        <translation> (%1 pairs)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostMaterials.cpp"/>
        <source>（%1 种材质）</source>
        <translation> (%1 materials)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostWater.cpp"/>
        <source>（%1 种风格）</source>
        <translation> (%1 styles)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostMaterials.cpp"/>
        <source>（%1 种）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostMaterials.cpp"/>
        <source>（不是可读的图片）</source>
        <translation> (not a readable picture)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostWater.cpp"/>
        <source>（仍被水域模型使用）</source>
        <translation> (still used by water models)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostMaterials.cpp"/>
        <source>（名称为空）</source>
        <translation> (empty name)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostMaterials.cpp"/>
        <source>（名称已存在）</source>
        <translation> (name exists)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostMaterials.cpp"/>
        <source>（名称已被其他材质使用）</source>
        <translation> (name used by another material)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostMaterials.cpp"/>
        <source>（图片 %1 x %2 超过像素上限）</source>
        <translation> (picture %1 x %2 is above the pixel limit)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostWater.cpp"/>
        <source>（数值无效）</source>
        <translation> (invalid value)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostMaterials.cpp"/>
        <source>（方案已存在）</source>
        <translation> (scheme exists)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHost.cpp"/>
        <source>（无法创建临时文件夹）</source>
        <translation> (cannot create a temporary folder)</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <location filename="../demo/view/PlanTooltip.cpp"/>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostWater.cpp"/>
        <source>（未知参数序号）</source>
        <translation> (unknown parameter index)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostMaterials.cpp"/>
        <source>（未知方案）</source>
        <translation> (unknown scheme)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostMaterials.cpp"/>
        <source>（未知材质）</source>
        <translation> (unknown material)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostMaterials.cpp"/>
        <source>（未知模型类型）</source>
        <translation> (unknown model type)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostWater.cpp"/>
        <source>（未知水域模型）</source>
        <translation> (unknown water model)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostWater.cpp"/>
        <source>（未知源风格）</source>
        <translation> (unknown source style)</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <location filename="../demo/host/MemoryHost.cpp"/>
        <source>（未知节点）</source>
        <translation>(unknown node)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostWater.cpp"/>
        <source>（未知风格或名称为空）</source>
        <translation> (unknown style or empty name)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostWater.cpp"/>
        <source>（未知风格）</source>
        <translation> (unknown style)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHost.cpp"/>
        <source>（未载入场景）</source>
        <translation> (no scene loaded)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostMaterials.cpp"/>
        <source>（模型类型已存在）</source>
        <translation> (model type exists)</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>（没有出现 %1 窗口）</source>
        <translation>(no %1 window appeared)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostMaterials.cpp"/>
        <source>（没有可用的材质标识）</source>
        <translation> (no material id left)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostMaterials.cpp"/>
        <source>（系统默认方案）</source>
        <translation> (system default scheme)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostWater.cpp"/>
        <source>（系统默认风格）</source>
        <translation> (system default style)</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoMainWindow.cpp"/>
        <source>（纹理树管理器是图块库模块自己的窗口）</source>
        <translation>(the texture tree manager is the block library module's own window)</translation>
    </message>
    <message>
        <location filename="../demo/host/MemoryHostWater.cpp"/>
        <source>（风格已存在）</source>
        <translation> (style exists)</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoOptions.cpp"/>
        <source>）：0 为失败，1 为成功。</source>
        <translation>): 0 fails, 1 succeeds.</translation>
    </message>
    <message>
        <location filename="../demo/app/DemoOptions.cpp"/>
        <source>，或 all。</source>
        <translation>, or all.</translation>
    </message>
</context>
</TS>
