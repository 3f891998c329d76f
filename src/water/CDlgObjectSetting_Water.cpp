/*
 * Edits one water style through sliders that show a page of its parameters at a time. LoadStyle
 * reads the style into m_working, which the sliders change, and into m_saved, which stays as
 * loaded. ShowPage maps rows to parameter indexes, and TakeSliderValue uses the same mapping to
 * store a moved slider's value. At the end PushStep compares the two copies to decide whether the
 * history gets a step.
 */
#include "water/CDlgObjectSetting_Water.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "WaterResources.h"
#include "frame/ModuleHistory.h"
#include "frame/ModuleState.h"
#include "platform/GbkText.h"
#include "platform/MessageBox.h"
#include "platform/ToolkitTranslation.h"
#include "water/WaterAreaModel.h"
#include "water/WaterLiveSlot.h"
#include "water/WaterParameters.h"
#include "water/WaterSteps.h"

CWaterSlider::CWaterSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setRange(0, kWaterSliderMax);
    setTickPosition(QSlider::NoTicks);
}

CDlgObjectSetting_Water::CDlgObjectSetting_Water(const HostHandle& host)
    : CModuleDialog(kWaterParameterDialog), m_host(host)
{
}

CDlgObjectSetting_Water::~CDlgObjectSetting_Water() = default;

std::map<int, QWidget*> CDlgObjectSetting_Water::CreateCustomControls(QWidget* client)
{
    std::map<int, QWidget*> custom;
    for (int r = 0; r < kWaterParameterRows; ++r) {
        auto* slider = new CWaterSlider(client);
        // LoadStyle and ShowPage use m_sliders directly, so the sliders must have been created
        // before either runs.
        m_sliders[r] = slider;
        // Every move the user makes (drag, click on the groove, wheel, keys) is taken at once;
        // the dialog's own placing of the sliders is not a move.
        connect(slider, &QSlider::valueChanged, this, [this, r] { OnSliderMoved(r); });
        // Sends the value that OnSliderMoved held back while the handle was down.
        connect(slider, &QSlider::sliderReleased, this, [this, r] { OnSliderReleased(r); });
        custom[kWaterParameterSliderIds[r]] = slider;
    }
    return custom;
}

bool CDlgObjectSetting_Water::OnInitDialog()
{
    CModuleDialog::OnInitDialog();
    for (int r = 0; r < kWaterParameterRows; ++r)
        m_labels[r] = qobject_cast<QLabel*>(Control(kWaterParameterLabelIds[r]));
    if (auto* prev = qobject_cast<QPushButton*>(Control(IDC_WATER_PREV_PAGE)))
        connect(prev, &QPushButton::clicked, this, [this] { PreviousPage(); });
    if (auto* next = qobject_cast<QPushButton*>(Control(IDC_WATER_NEXT_PAGE)))
        connect(next, &QPushButton::clicked, this, [this] { NextPage(); });
    setWindowTitle(Tr(m_strTitle));
    return LoadStyle();
}

bool CDlgObjectSetting_Water::LoadStyle()
{
    SceneHost* host = m_host.Get();
    // Without a style name or a host, nothing is loaded and the page numbers and sliders stay as
    // they were.
    if (m_strStyle.empty() || !host) return false;
    std::vector<WaterStyle> styles;
    if (!host->GetWaterStyles(&styles)) return false;
    if (!WaterAreaModel::FindStyle(m_strStyle, &m_working, styles)) return false;
    if (!WaterAreaModel::FindStyle(m_strStyle, &m_saved, styles)) return false;
    if (auto* name = qobject_cast<QLineEdit*>(Control(IDC_WATER_STYLE_NAME))) name->setText(FromGbk(m_strStyle));
    m_nPageCount = 0;
    m_nPage = 0;
    for (QSlider* s : m_sliders) {
        // Blocks valueChanged, which would otherwise run TakeSliderValue and write this resting
        // position into a parameter of m_working.
        const QSignalBlocker placing(s);
        s->setRange(0, kWaterSliderMax);
        s->setValue(kWaterSliderMax);
    }
    return ShowPage();
}

bool CDlgObjectSetting_Water::ShowPage()
{
    const size_t count = m_working.m_params.size();
    m_nPageCount = ParameterPageCount(count);
    bool complete = true;
    for (int r = 0; r < kWaterParameterRows; ++r) {
        // Pages and rows count from 0: page 2, row 3 is parameter 2 * 7 + 3 = 17. The sum is made
        // in long long, so a large page number cannot overflow it.
        const long long i = static_cast<long long>(m_nPage) * kWaterParameterRows + r;
        const WaterStyleParameter* p =
            i < static_cast<long long>(count) ? FindParameter(m_working, static_cast<int>(i)) : nullptr;
        // An index the style skips leaves its row empty, so no row shows another one's parameter.
        if (i < static_cast<long long>(count) && !p) complete = false;
        if (p) {
            if (m_labels[r]) m_labels[r]->setText(FromGbk(FormatParameterLabel(*p)));
            // Showing a value must not store it: one read back from the slider's whole-number
            // position could differ from the parameter's.
            const QSignalBlocker placing(m_sliders[r]);
            m_sliders[r]->setValue(SliderPosition(*p));
            m_sliders[r]->update();
        }
        // Rows without a parameter are hidden. With 10 parameters numbered without gaps, page 1
        // fills rows 0 to 2 and hides rows 3 to 6.
        if (m_labels[r]) m_labels[r]->setVisible(p != nullptr);
        m_sliders[r]->setVisible(p != nullptr);
    }
    if (auto* page = qobject_cast<QLabel*>(Control(IDC_WATER_PAGE_LABEL)))
        page->setText(FromGbk(ParameterPageLabel(m_nPage, m_nPageCount)));
    return complete;
}

// Turning a page loses no change: a moved slider's value is already in m_working, and ShowPage
// reads the new rows from there.
void CDlgObjectSetting_Water::PreviousPage()
{
    m_nPage = PreviousParameterPage(m_nPage, m_nPageCount);
    ShowPage();
}

void CDlgObjectSetting_Water::NextPage()
{
    m_nPage = NextParameterPage(m_nPage, m_nPageCount);
    ShowPage();
}

void CDlgObjectSetting_Water::OnSliderMoved(int row)
{
    // A drag reaches the host live when the handle is let go; the label follows it meanwhile.
    if (row >= 0 && row < kWaterParameterRows) TakeSliderValue(row, !m_sliders[row]->isSliderDown());
}

void CDlgObjectSetting_Water::OnSliderReleased(int row) { TakeSliderValue(row, true); }

void CDlgObjectSetting_Water::TakeSliderValue(int row, bool sendLive)
{
    if (row < 0 || row >= kWaterParameterRows) return;
    // The same sum as in ShowPage, so a row writes to the parameter it shows. It relies on m_nPage
    // not changing without a ShowPage call.
    WaterStyleParameter* p = FindParameter(m_working, m_nPage * kWaterParameterRows + row);
    if (!p) return;
    p->m_fValue = SliderValue(*p, m_sliders[row]->value());
    if (m_labels[row]) m_labels[row]->setText(FromGbk(FormatParameterLabel(*p)));
    // m_working and the label are up to date by now, so during a live drag they run ahead of the
    // host until the release.
    if (!m_bLive || !sendLive) return;
    if (SceneHost* host = m_host.Get())
        if (host->SetWaterStyleParameter(m_strStyle, p)) host->CommitWaterChanges(0);
}

void CDlgObjectSetting_Water::OnOK()
{
    if (m_bLive) {
        // The values went to the host as the sliders moved; kept, they are one step.
        PushStep();
        // Comes last, after PushStep has used both copies; nothing of this object is touched once
        // the window is closed.
        CloseLive();
        return;
    }
    // The history gets a step only when the push succeeded. The dialog ends either way, after a
    // message if it failed.
    if (!PushParameters(m_host.Get(), m_strStyle, m_working)) ShowMessageBox(this, TR_NOOP("修改风格参数失败"));
    else PushStep();
    EndDialog(IDOK);
}

void CDlgObjectSetting_Water::OnCancel()
{
    if (!m_bLive) {
        EndDialog(IDCANCEL);
        return;
    }
    // Pushing the saved copy undoes what the sliders sent. No step is recorded, since no change is
    // kept, and the window closes even when the push fails.
    if (!PushParameters(m_host.Get(), m_strStyle, m_saved)) ShowMessageBox(this, TR_NOOP("取消修改风格参数失败"));
    CloseLive();
}

void CDlgObjectSetting_Water::PushStep()
{
    // OK without a change, or with a slider put back to its old value, leaves no empty step in the
    // history.
    if (!SameWaterParameters(m_saved, m_working))
        History().Push(MakeWaterParameterStep(m_host.Get(), m_saved, m_working));
}

void CDlgObjectSetting_Water::CloseLive()
{
    // Only the window held by the live slot is closed through the slot; any other instance is just
    // hidden.
    if (LiveWaterWindow() == this) CloseLiveWaterWindow();
    else hide();
}
