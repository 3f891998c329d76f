/*
 * Keeps child controls in place as a dialog's client area changes size. Initialisation records the
 * starting size, a derived class installs its rules, and each later resize is applied to the named
 * controls as a difference from the last recorded size.
 */
#include "controls/ClxDialog.h"

#include <algorithm>

ClxDialog::ClxDialog(const DialogTemplate& dialogTemplate, QWidget* parent) : CModuleDialog(dialogTemplate, parent)
{
}

ClxDialog::~ClxDialog() { delete[] m_anchorRules; }

bool ClxDialog::OnInitDialog()
{
    CModuleDialog::OnInitDialog();
    setSizeGripEnabled(false);
    SetMinTrackSize(frameGeometry().size());
    m_lastClientSize = ClientArea()->size();
    return true;
}

void ClxDialog::SetAnchorRules(const AnchorRule* rules, int count)
{
    // The old copy goes first, so rules must not point into it. A count of zero or less leaves no
    // rules.
    delete[] m_anchorRules;
    m_anchorRules = count > 0 ? new AnchorRule[static_cast<size_t>(count)] : nullptr;
    if (count > 0) std::copy(rules, rules + count, m_anchorRules);
    m_nAnchorRules = std::max(count, 0);
}

void ClxDialog::SetMinTrackSize(QSize size)
{
    m_minTrackSize = size;
    setMinimumSize(size);
}

void ClxDialog::SetMinTrackSizeToClient() { SetMinTrackSize(size()); }

void ClxDialog::OnClientResized(QSize newSize, bool minimised)
{
    if (!m_lastClientSize.isValid()) return;  // not initialised yet
    // Growing from 400 to 460 wide gives dx 60. Minimising gives 0 and keeps the old size, so
    // restoring is measured from there.
    const int dx = minimised ? 0 : newSize.width() - m_lastClientSize.width();
    const int dy = minimised ? 0 : newSize.height() - m_lastClientSize.height();
    for (int i = 0; i < m_nAnchorRules; ++i) {
        const AnchorRule& rule = m_anchorRules[i];
        if (rule.percent > 100) continue;
        QWidget* child = Control(rule.controlId);
        if (!child) continue;
        child->setGeometry(ApplyAnchorRule(child->geometry(), rule.mode, rule.percent, dx, dy));
    }
    ClientArea()->update();
    if (!minimised) m_lastClientSize = newSize;
}
