/*
 * Finds out from an owner's Qt class which kind of picker it opens, and words the picker's title
 * to match. The kind is stored in the request once, and the title is later chosen from the request
 * alone.
 */
#include "material/MaterialPickerOwner.h"
#include "platform/ToolkitTranslation.h"

#include <QByteArray>
#include <QMetaObject>
#include <QObject>

namespace {
// The class name without a namespace ("a::CDlgSceneManager" is a CDlgSceneManager too).
QByteArray PlainClassName(const QMetaObject* meta)
{
    const QByteArray name(meta->className());
    // In "a::CDlgSceneManager" the last "::" is at 1, so the name is taken from 3 on.
    const int cut = name.lastIndexOf("::");
    return cut < 0 ? name : name.mid(cut + 2);
}
}  // namespace

PickerOwnerKind PickerOwnerKindOf(const QObject* owner)
{
    if (!owner) return PickerOwnerKind::None;
    // Walks from the object's own class up through its bases, so a subclass is recognised by the
    // first known name met.
    for (const QMetaObject* meta = owner->metaObject(); meta; meta = meta->superClass()) {
        const QByteArray name = PlainClassName(meta);
        if (name == "CDlgSceneManager") return PickerOwnerKind::SceneManager;
        if (name == "CDlgRenderStyleManager") return PickerOwnerKind::SchemeManager;
    }
    return PickerOwnerKind::None;
}

MaterialPickRequest MakePickRequest(const QObject* owner, int preselectId, bool ownerIsSchemePicker)
{
    MaterialPickRequest r;
    r.kind = PickerOwnerKindOf(owner);
    r.ownerIsSchemePicker = ownerIsSchemePicker;
    r.preselectId = preselectId;
    return r;
}

std::string PickerTitle(const MaterialPickRequest& owner, const std::string& currentTitle)
{
    switch (owner.kind) {
    case PickerOwnerKind::SceneManager: return TrGbk("选择关联材质（双击进行选择）");
    case PickerOwnerKind::SchemeManager:
        // A scheme manager that is itself a picker gets the scene manager's title; otherwise the
        // hint is appended to the current one.
        return owner.ownerIsSchemePicker ? TrGbk("选择关联材质（双击进行选择）")
                                         : currentTitle + TrGbk("(双击选择材质)");
    case PickerOwnerKind::None: break;
    }
    return currentTitle;
}
