// The water styles and water models of MemoryHost. Edits take effect in the document at once;
// CommitWaterChanges hands them to the scene, which the next poll then reports as changed.
#include <cmath>
#include <map>

#include "app/DemoText.h"
#include "host/HostCallText.h"
#include "host/MemoryHost.h"
#include "host/SceneDocument.h"
#include "platform/GbkText.h"

using namespace QorVexaDemo;

// Linear search by exact name. The pointer leads into m_doc->waterStyles, so it is valid only
// until that vector grows or loses an element. A non-null answer also proves that m_doc is set,
// which lets the callers below use m_doc without a check of their own.
WaterStyle* MemoryHost::StyleByName(const std::string& name)
{
    if (!m_doc) return nullptr;
    for (WaterStyle& s : m_doc->waterStyles)
        if (s.m_strName == name) return &s;
    return nullptr;
}

WaterModel* MemoryHost::ModelByName(const std::string& name)
{
    if (!m_doc) return nullptr;
    for (WaterModel& m : m_doc->waterModels)
        if (m.m_strModelName == name) return &m;
    return nullptr;
}

// The link between style and model is kept once, as the style name in each WaterModel. The
// m_modelNames sets are rebuilt from it on every call, in the caller's copy only.
bool MemoryHost::GetWaterStyles(std::vector<WaterStyle>* styles)
{
    if (!m_doc || !styles) return Note("GetWaterStyles", QStringLiteral("styles"), false);
    *styles = m_doc->waterStyles;
    // Points into the copy in *styles, which is not resized after this.
    std::map<std::string, WaterStyle*> byName;
    for (WaterStyle& s : *styles) {
        s.m_modelNames.clear();
        byName.emplace(s.m_strName, &s);
    }
    for (const WaterModel& m : m_doc->waterModels) {
        auto it = byName.find(m.m_strStyleName);
        if (it != byName.end()) it->second->m_modelNames.insert(m.m_strModelName);
    }
    return Note("GetWaterStyles", QStringLiteral("styles"), true, T("（%1 种风格）").arg(styles->size()));
}

bool MemoryHost::GetWaterModels(std::vector<WaterModel>* models)
{
    if (!m_doc || !models) return Note("GetWaterModels", QStringLiteral("models"), false);
    *models = m_doc->waterModels;
    return Note("GetWaterModels", QStringLiteral("models"), true, T("（%1 个模型）").arg(models->size()));
}

bool MemoryHost::SetWaterStyleParameter(std::string style, WaterStyleParameter* parameter)
{
    const QString args = Args({Quoted(style), parameter ? ParameterText(*parameter) : QStringLiteral("null")});
    WaterStyle* s = StyleByName(style);
    if (!s || !parameter) return Note("SetWaterStyleParameter", args, false, T("（未知风格）"));
    // JSON has no number for NaN or infinity, so such a value would be lost when the document is
    // saved.
    if (!std::isfinite(parameter->m_fValue)) return Note("SetWaterStyleParameter", args, false, T("（数值无效）"));
    // The parameter is the one with the same display index.
    for (WaterStyleParameter& p : s->m_params)
        if (p.m_nIndex == parameter->m_nIndex) {
            p.m_fValue = parameter->m_fValue;
            return WaterWritten("SetWaterStyleParameter", args);
        }
    return Note("SetWaterStyleParameter", args, false, T("（未知参数序号）"));
}

// Shared end of a successful edit: the change is already in the document, and m_waterPending
// remembers it until the next commit.
bool MemoryHost::WaterWritten(const char* operation, const QString& arguments)
{
    m_waterPending = true;
    Changed(false);
    return Note(operation, arguments, true);
}

bool MemoryHost::CommitWaterChanges(int flag)
{
    const QString args = QString::number(flag);
    if (!m_doc) return Note("CommitWaterChanges", args, false);
    // A commit with nothing pending succeeds too, but leaves m_sceneChanged as it was; it never
    // clears it.
    if (m_waterPending) m_sceneChanged = true;
    m_waterPending = false;
    return Note("CommitWaterChanges", args, true);
}

bool MemoryHost::AddWaterStyle(std::string newName, std::string sourceName)
{
    const QString args = Args({Quoted(newName), Quoted(sourceName)});
    if (!m_doc || newName.empty()) return Note("AddWaterStyle", args, false);
    if (StyleByName(newName)) return Note("AddWaterStyle", args, false, T("（风格已存在）"));
    // Points into the vector that push_back below may reallocate, so it must not be used after
    // that call.
    const WaterStyle* source = StyleByName(sourceName);
    if (!source) return Note("AddWaterStyle", args, false, T("（未知源风格）"));
    WaterStyle style;
    style.m_strName = newName;
    // Only the parameters come from the source; its models stay with it, as does its
    // system-default mark.
    style.m_params = source->m_params;
    m_doc->waterStyles.push_back(style);
    return WaterWritten("AddWaterStyle", args);
}

bool MemoryHost::RenameWaterStyle(std::string oldName, std::string newName)
{
    const QString args = Args({Quoted(oldName), Quoted(newName)});
    WaterStyle* style = StyleByName(oldName);
    if (!style || newName.empty()) return Note("RenameWaterStyle", args, false, T("（未知风格或名称为空）"));
    if (style->m_bSystemDefault) return Note("RenameWaterStyle", args, false, T("（系统默认风格）"));
    // Must come before the next check, where the style would find itself and be refused as already
    // existing.
    if (oldName == newName) return Note("RenameWaterStyle", args, true);
    if (StyleByName(newName)) return Note("RenameWaterStyle", args, false, T("（风格已存在）"));
    style->m_strName = newName;
    // Models refer to their style by name, so they have to follow the rename. Otherwise they would
    // name a missing style, and FromJson refuses such a document.
    for (WaterModel& m : m_doc->waterModels)
        if (m.m_strStyleName == oldName) m.m_strStyleName = newName;
    return WaterWritten("RenameWaterStyle", args);
}

bool MemoryHost::DeleteWaterStyle(std::string name)
{
    const QString args = Quoted(name);
    WaterStyle* style = StyleByName(name);
    if (!style) return Note("DeleteWaterStyle", args, false, T("（未知风格）"));
    if (style->m_bSystemDefault) return Note("DeleteWaterStyle", args, false, T("（系统默认风格）"));
    // A style in use stays, so that no model is left naming a style that is gone.
    for (const WaterModel& m : m_doc->waterModels)
        if (m.m_strStyleName == name) return Note("DeleteWaterStyle", args, false, T("（仍被水域模型使用）"));
    auto& list = m_doc->waterStyles;
    // Turns the pointer into an index: the third style gives 2. The erase shifts the later styles,
    // so earlier pointers into the list are no longer usable.
    list.erase(list.begin() + (style - list.data()));
    return WaterWritten("DeleteWaterStyle", args);
}

bool MemoryHost::SetWaterModelStyle(std::string modelName, std::string styleName)
{
    const QString args = Args({Quoted(modelName), Quoted(styleName)});
    WaterModel* model = ModelByName(modelName);
    if (!model) return Note("SetWaterModelStyle", args, false, T("（未知水域模型）"));
    if (!StyleByName(styleName)) return Note("SetWaterModelStyle", args, false, T("（未知风格）"));
    // Choosing the style the model already has succeeds without marking anything, so it gives the
    // next commit nothing to report.
    if (model->m_strStyleName != styleName) {
        model->m_strStyleName = styleName;
        m_waterPending = true;
        Changed(false);
    }
    return Note("SetWaterModelStyle", args, true);
}
