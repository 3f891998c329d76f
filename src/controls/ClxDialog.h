// The base of every resizable window: anchor rules move or stretch child controls by a share of
// the change in client size, and the window cannot be made smaller than its minimum.
#pragma once

#include "controls/AnchorRules.h"
#include "platform/ModuleDialog.h"

class ClxDialog : public CModuleDialog {
    Q_OBJECT
public:
    ClxDialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);
    ~ClxDialog() override;

    QSize LastClientSize() const { return m_lastClientSize; }
    QSize MinTrackSize() const { return m_minTrackSize; }

protected:
    bool OnInitDialog() override;
    void OnClientResized(QSize newSize, bool minimised) override;
    // Copies the rules (the base owns its copy).
    void SetAnchorRules(const AnchorRule* rules, int count);
    // The smallest size the user may drag the window to.
    void SetMinTrackSize(QSize size);
    // The derived dialogs' minimum: the client size as built, before a saved size is restored.
    void SetMinTrackSizeToClient();

    QSize m_lastClientSize;
    QSize m_minTrackSize;
    AnchorRule* m_anchorRules = nullptr;
    int m_nAnchorRules = 0;
};
