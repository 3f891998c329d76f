// The water style parameter dialog: the style's parameters as labelled sliders, seven to a page.
// Modal: the sliders change a working copy that OK sends. Live (the one window of the live slot):
// each slider change goes to the host at once (a drag's when it is let go); Cancel and the close
// box send the saved values back.
#pragma once

#include <QSlider>
#include <string>

#include "frame/ModuleState.h"
#include "platform/ModuleDialog.h"
#include "qorvexa/SceneHost.h"

class QLabel;

// A parameter row's slider: 0 to 1000, no tick marks.
class CWaterSlider : public QSlider {
    Q_OBJECT
public:
    explicit CWaterSlider(QWidget* parent);
};

class CDlgObjectSetting_Water : public CModuleDialog {
    Q_OBJECT
public:
    explicit CDlgObjectSetting_Water(const HostHandle& host = ModuleHost());
    ~CDlgObjectSetting_Water() override;

    // Set by the caller before the window opens.
    std::string m_strStyle;
    uint8_t m_bLive = 0;
    std::string m_strTitle;

    WaterStyle m_working;
    WaterStyle m_saved;
    int m_nPageCount = 0;
    int m_nPage = 0;
    QLabel* m_labels[7] = {};
    QSlider* m_sliders[7] = {};

    bool LoadStyle();
    bool ShowPage();
    void PreviousPage();
    void NextPage();
    // A user's move of row's slider: the parameter takes the value and the label shows it.
    void OnSliderMoved(int row);
    void OnSliderReleased(int row);

protected:
    bool OnInitDialog() override;
    std::map<int, QWidget*> CreateCustomControls(QWidget* client) override;
    void OnOK() override;
    void OnCancel() override;

private:
    const HostHandle& m_host;
    // Live, sendLive also hands the value to the host.
    void TakeSliderValue(int row, bool sendLive);
    void CloseLive();
    // The values kept, when they differ from the saved ones, as a step of the module's history.
    void PushStep();
};
