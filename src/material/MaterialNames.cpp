/*
 * Proposes free material names and judges typed ones against a copy of the library. The two checks
 * only return a verdict; acting on it is left to the caller.
 */
#include "material/MaterialNames.h"

#include <cstdio>
#include <unordered_set>

#include "material/MaterialRecordOps.h"
#include "platform/UniqueName.h"

std::string MakeUniqueMaterialName(const std::vector<MaterialRecord>& library, MaterialEditMode mode,
                                   const std::string& base)
{
    // A set built once keeps each trial name from scanning the whole library again.
    std::unordered_set<std::string> taken;
    taken.reserve(library.size());
    for (const MaterialRecord& m : library) taken.insert(m.m_strName);
    return FirstFreeName(
        [&](int n) {
            char number[16];
            std::snprintf(number, sizeof number, "_%d", n);
            return (mode == MaterialAdd ? std::string("新建材质") : base) + number;
        },
        [&](const std::string& name) { return taken.count(name) != 0; });
}

LabelEditOutcome DecideLabelEdit(const std::string& oldLabel, const std::string& newText,
                                 const std::vector<MaterialRecord>& library)
{
    if (newText.empty()) return LabelEditOutcome::RestoreOld;
    if (newText == oldLabel) return LabelEditOutcome::Unchanged;
    // The comparison with the old label must come first: the library normally holds that label
    // too, so an unchanged name would count as a duplicate.
    if (MaterialNameTaken(library, newText)) return LabelEditOutcome::Duplicate;
    return LabelEditOutcome::Rename;
}

MaterialNameCheck CheckEditedMaterialName(MaterialEditMode mode, const std::string& name,
                                          const std::string& oldName, const std::vector<MaterialRecord>& library)
{
    if (name.empty()) return MaterialNameCheck::Empty;
    if (!MaterialNameTaken(library, name)) return MaterialNameCheck::Ok;
    // The name found may be the edited material's own, which Modify is allowed to keep.
    if (mode == MaterialModify && name == oldName) return MaterialNameCheck::Ok;
    return MaterialNameCheck::Exists;
}
