// The model node list reminder: lists the nodes an edit will affect and asks to confirm.
// The caller fills the lines, title and prompt, runs it, and reads m_bConfirmed and m_bNoRemind.
#pragma once

#include <string>
#include <vector>

#include "controls/ClxDialog.h"

class QTreeWidget;

class CDlgMltChangeReminder : public ClxDialog {
    Q_OBJECT
public:
    explicit CDlgMltChangeReminder(QWidget* owner = nullptr);

    void SetLines(const std::vector<std::string>& lines) { m_lines = lines; }
    void SetTexts(const std::string& title, const std::string& prompt)
    {
        m_title = title;
        m_prompt = prompt;
    }

    bool m_bConfirmed = false;
    std::vector<std::string> m_lines;
    std::string m_title;
    std::string m_prompt;
    int m_bNoRemind = 0;

protected:
    bool OnInitDialog() override;
    std::map<int, QWidget*> CreateCustomControls(QWidget* client) override;
    void OnOK() override;
    void OnCancel() override;
    void OnClientResized(QSize newSize, bool minimised) override;

private:
    void ReadNoRemind();
    QTreeWidget* m_list = nullptr;
};
