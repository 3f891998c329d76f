// The water style name dialog: asks for a new style's name and its source (add), a style's new
// name (rename), or picks one existing style (pick). The caller reads the two results after OK.
#pragma once

#include <string>
#include <vector>

#include "frame/ModuleState.h"
#include "platform/ModuleDialog.h"
#include "qorvexa/SceneHost.h"

class QComboBox;
class QLineEdit;

class CDlgWaterAearCopy : public CModuleDialog {
    Q_OBJECT
public:
    explicit CDlgWaterAearCopy(QWidget* parent = nullptr, const HostHandle& host = ModuleHost());
    ~CDlgWaterAearCopy() override;

    std::vector<std::string> m_sourceNames;
    std::vector<WaterStyle> m_hostStyles;
    std::string m_strPresetName;
    uint8_t m_bPickMode = 0;
    uint8_t m_bRenameMode = 0;
    std::string m_strResultName;
    std::string m_strResultSource;
    std::string m_strTitle;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    const HostHandle& m_host;
    void FocusName();
    void OnSourceChanged(int index);
    std::string EntryText(int index) const;
    QLineEdit* m_edit = nullptr;
    QComboBox* m_combo = nullptr;
    // GBK texts of the combo box's entries (the box shows them converted).
    std::vector<std::string> m_entries;
};
