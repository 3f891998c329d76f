/*
 * Turns a scene node's record and its NodeInfo into the text and the picture its tree item shows.
 * Both choices branch on the node's kind first, then on whether a scheme or material is present
 * and whether it is inherited. The unknown-type test also decides how the label words the model
 * type. The functions change none of their arguments.
 */
#include "scene/SceneLabels.h"

#include "platform/ToolkitTranslation.h"

bool IsUnknownModelType(const SchemeMap& schemes, const std::string& scheme, const std::string& modelType,
                        const std::string& material)
{
    if (modelType.empty() || scheme.empty() || !material.empty()) return false;
    const auto it = schemes.find(scheme);
    // A scheme missing from the map says nothing about its types, so the type is not called
    // unknown.
    if (it == schemes.end()) return false;
    return it->second.m_modelMaterials.count(modelType) == 0;
}

// For example, an untranslated label for model node "N" of nodeType 1 with type "T" and its own
// material "M", both postfixes on, is "N[类型： T] [材质：M]".
std::string BuildNodeLabel(const SceneNodeRecord& node, const NodeInfo& info, const SchemeMap& schemes,
                           LabelPostfixes postfixes)
{
    std::string label = node.name;
    if (node.kind == SchemeNode) {
        if (postfixes.scheme && !info.scheme.empty()) {
            label += info.schemeInherited ? TrGbk("[配材方案：继承-") : TrGbk("[配材方案：");
            label += info.scheme;
            label += "]";
        }
    } else if (node.kind == ModelNode) {
        if (postfixes.modelType) {
            label += IsUnknownModelType(schemes, info.scheme, info.modelType, info.material)
                         ? TrGbk("[未知类型： ")
                         : TrGbk("[类型： ");
            label += info.modelType;
            label += "]";
        }
        if (info.nodeType == 1 && !info.material.empty() && postfixes.material) {
            label += info.materialInherited ? TrGbk(" [材质：继承-") : TrGbk(" [材质：");
            label += info.material;
            label += "]";
        }
    }
    return label;
}

int ChooseNodeImage(const SceneNodeRecord& node, const NodeInfo& info, const SchemeModelPairs& changedTypes)
{
    int picture = PictureOtherNode;
    if (node.kind == SchemeNode) {
        // Emptiness is tested before inheritance, so the inherited flag has no effect on a node
        // without a scheme; materials below follow the same order.
        picture = info.scheme.empty()    ? PictureNoScheme
                  : info.schemeInherited ? PictureInheritedScheme
                                         : PictureOwnScheme;
    } else if (node.kind == ModelNode && info.nodeType == 1) {
        picture = info.material.empty()    ? PictureNoMaterial
                  : info.materialInherited ? PictureInheritedMaterial
                                           : PictureOwnMaterial;
    }
    // Tested last because a changed pair overrides whichever picture was chosen above, whatever
    // the node's kind. The empty test spares copying two strings into a key for each node when
    // nothing has changed.
    if (!changedTypes.empty() && changedTypes.count({info.scheme, info.modelType})) picture = PictureChangedType;
    return picture;
}
