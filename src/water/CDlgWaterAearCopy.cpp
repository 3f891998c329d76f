/*
 * Runs one dialog in three modes chosen by m_bRenameMode and m_bPickMode; rename wins when both
 * are set, and neither means add. OnInitDialog fills the combo box and m_entries in step, so
 * EntryText can turn a combo index back into its GBK text. OnOK gathers the input and lets
 * CheckWaterNameAnswer judge it. The results are written only when it refuses nothing, so after a
 * cancel they are unchanged.
 */
#include "water/CDlgWaterAearCopy.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "WaterResources.h"
#include "frame/ModuleState.h"
#include "platform/GbkText.h"
#include "platform/MessageBox.h"
#include "platform/ToolkitTranslation.h"
#include "water/WaterNameRules.h"

CDlgWaterAearCopy::CDlgWaterAearCopy(QWidget* parent, const HostHandle& host)
    : CModuleDialog(kWaterNameDialog, parent), m_host(host)
{
}

CDlgWaterAearCopy::~CDlgWaterAearCopy() = default;

// An index out of range, such as the -1 of a combo box without a selection, gives an empty string.
std::string CDlgWaterAearCopy::EntryText(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_entries.size() ? m_entries[static_cast<size_t>(index)]
                                                                       : std::string();
}

void CDlgWaterAearCopy::FocusName()
{
    m_edit->setFocus();
    m_edit->selectAll();
}

bool CDlgWaterAearCopy::OnInitDialog()
{
    CModuleDialog::OnInitDialog();
    m_edit = qobject_cast<QLineEdit*>(Control(IDC_WATER_STYLE_NAME));
    m_combo = qobject_cast<QComboBox*>(Control(IDC_WATER_SOURCE_COMBO));
    auto* label = qobject_cast<QLabel*>(Control(IDC_WATER_SOURCE_LABEL));
    connect(m_combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &CDlgWaterAearCopy::OnSourceChanged);
    setWindowTitle(Tr(m_strTitle));

    auto addEntry = [this](const std::string& text) {
        // Stored before addItem, because the first item added to an empty box becomes current and
        // can trigger OnSourceChanged, which reads m_entries.
        m_entries.push_back(text);
        m_combo->addItem(FromGbk(text));
    };

    // Rename returns before the host is asked, so OnOK then checks against m_hostStyles as the
    // caller left it.
    if (m_bRenameMode) {
        addEntry(m_strPresetName);
        m_combo->setCurrentIndex(0);
        if (label) label->setText(Tr("原有风格名称"));
        m_edit->setText(FromGbk(m_strPresetName));
        FocusName();
        return false;  // the focus is set
    }

    SceneHost* host = m_host.Get();
    if (!host || !host->GetWaterStyles(&m_hostStyles)) return true;
    for (const WaterStyle& s : m_hostStyles) m_sourceNames.push_back(s.m_strName);

    {
        // OnSourceChanged is already connected; the blocker keeps it quiet during filling and
        // preselection, and the name is set explicitly afterwards.
        const QSignalBlocker quiet(m_combo);
        for (const std::string& name : m_sourceNames) addEntry(name);
        // The placeholder goes into the box but not into m_sourceNames, so sourcesEmpty in OnOK
        // still tells that there is no real source.
        if (m_sourceNames.empty()) {
            addEntry(kNoWaterSourceEntry);
            m_combo->setCurrentIndex(0);
        } else {
            m_combo->setCurrentIndex(PresetEntryIndex(m_sourceNames, m_strPresetName));
        }
    }

    if (m_bPickMode) {
        if (label) label->setText(Tr("更换风格名称"));
        m_edit->setText(FromGbk(EntryText(m_combo->currentIndex())));
        m_edit->setReadOnly(true);
        return true;
    }
    const int selected = m_combo->currentIndex();
    m_edit->setText(selected >= 0 ? FromGbk(MakeDefaultName(EntryText(selected), m_hostStyles)) : QString());
    FocusName();
    return false;
}

void CDlgWaterAearCopy::OnSourceChanged(int index)
{
    // Only pick mode copies the source into the name; in add mode a typed name survives a change
    // of source.
    if (m_bPickMode) m_edit->setText(FromGbk(EntryText(index)));
}

void CDlgWaterAearCopy::OnOK()
{
    WaterNameAnswer answer;
    answer.mode = m_bRenameMode ? WaterNameMode::Rename : m_bPickMode ? WaterNameMode::Pick : WaterNameMode::Add;
    answer.name = ToGbk(m_edit->text());
    answer.styles = &m_hostStyles;
    answer.selectedEntry = m_combo->currentIndex();
    answer.sourcesEmpty = m_sourceNames.empty();
    const WaterNameRefusal refusal = CheckWaterNameAnswer(answer);
    if (refusal != WaterNameRefusal::None) {
        ShowMessageBox(this, WaterNameRefusalText(refusal));
        // The dialog stays open with the focus on the control that needs a new answer.
        if (refusal == WaterNameRefusal::EmptyName || refusal == WaterNameRefusal::DuplicateName) FocusName();
        else if (refusal == WaterNameRefusal::NoSourceChosen) m_combo->setFocus();
        return;
    }
    m_strResultName = answer.name;
    m_strResultSource = EntryText(answer.selectedEntry);
    EndDialog(IDOK);
}
