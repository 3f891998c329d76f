/*
 * Picks one of the fixed context menu tables; picker mode is tested first and overrides the choice
 * by item kind.
 */
#include "scheme/SchemeContextMenu.h"

const ContextMenuTable& ContextMenuFor(bool pickerMode, SchemeItemKind kind)
{
    if (pickerMode) return kind == SchemeItemKind::ModelType ? kPickerModelItemMenu : kEmptyMenu;
    switch (kind) {
    case SchemeItemKind::Scheme: return kSchemeItemMenu;
    case SchemeItemKind::ModelType: return kModelItemMenu;
    case SchemeItemKind::None: break;
    }
    return kNoItemMenu;
}
