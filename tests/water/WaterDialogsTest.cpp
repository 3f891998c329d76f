// The parameter dialog (modal and live) and the style name dialog, driven through their controls.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "WaterFixture.h"
#include "WaterResources.h"
#include "platform/MessageBox.h"
#include "support/ModalScript.h"
#include "support/SceneHostScope.h"
#include "support/TestSupport.h"
#include "water/CDlgObjectSetting_Water.h"
#include "water/CDlgWaterAearCopy.h"
#include "water/WaterLiveSlot.h"
#include "water/WaterParameters.h"

#include <functional>
#include <limits>

namespace {
// Seven rows make one page. Entry r here and entry r of kSliders belong to the same row, so both
// arrays must keep the same order.
const int kLabels[7] = {IDC_WATER_PARAMETER_LABEL_0, IDC_WATER_PARAMETER_LABEL_1, IDC_WATER_PARAMETER_LABEL_2,
                        IDC_WATER_PARAMETER_LABEL_3, IDC_WATER_PARAMETER_LABEL_4, IDC_WATER_PARAMETER_LABEL_5,
                        IDC_WATER_PARAMETER_LABEL_6};
const int kSliders[7] = {IDC_WATER_PARAMETER_SLIDER_0, IDC_WATER_PARAMETER_SLIDER_1, IDC_WATER_PARAMETER_SLIDER_2,
                         IDC_WATER_PARAMETER_SLIDER_3, IDC_WATER_PARAMETER_SLIDER_4, IDC_WATER_PARAMETER_SLIDER_5,
                         IDC_WATER_PARAMETER_SLIDER_6};

class ParameterDialogTest : public WaterTest {
protected:
    // Constructed before SetUp installs the host, so no style can be read until Create runs in
    // Open. That is why a test may still edit host.waterStyles in its first lines.
    CDlgObjectSetting_Water dlg;
    // Opens the dialog modeless so the test can look at it; the handlers are those of a modal run.
    void Open(const std::string& style, bool live = false)
    {
        // The style, title and mode have to be set before Create, because Create is what loads the
        // style and fills the rows.
        dlg.m_strStyle = style;
        dlg.m_strTitle = live ? "动态调整水域风格参数" : "修改水域风格参数";
        dlg.m_bLive = live ? 1 : 0;
        dlg.Create(nullptr);
        dlg.show();
    }
    // A live parameter window of style, as the water manager opens one: the window the module
    // keeps for it, made and shown.
    static CDlgObjectSetting_Water* OpenLive(const std::string& style, bool show = true)
    {
        // Lives on the heap and is not deleted by the tests. Ending it by OK, Cancel or the close
        // box clears LiveWaterWindow(), and the tests then flush the deferred deletion, after
        // which the returned pointer must not be used.
        auto* live = new CDlgObjectSetting_Water;
        SetLiveWaterWindow(live);
        live->m_strStyle = style;
        live->m_bLive = 1;
        live->Create(nullptr);
        if (show) live->show();
        return live;
    }
    // The label is the parameter's name followed directly by its value: "参数0" at 0.5 reads
    // "参数00.5", and "参数1" at 0.52 reads "参数10.52".
    std::string RowLabel(int r) { return Gbk(dlg.findChild<QLabel*>(IdName(kLabels[r]))->text()); }
    QSlider* Slider(int r) { return dlg.findChild<QSlider*>(IdName(kSliders[r])); }
    // isHidden() tells whether the widget itself was hidden, so the answer also holds while the
    // dialog as a whole is not on screen; isVisible() would be false for every row then.
    bool RowShown(int r)
    {
        return !Slider(r)->isHidden() && !dlg.findChild<QLabel*>(IdName(kLabels[r]))->isHidden();
    }
    std::string Page() { return Gbk(dlg.findChild<QLabel*>(IdName(IDC_WATER_PAGE_LABEL))->text()); }
    void Click(int id) { dlg.findChild<QPushButton*>(IdName(id))->click(); }
    // A drag of the slider's handle ending at position.
    void Drag(int r, int position)
    {
        // setSliderDown() emits sliderPressed and sliderReleased, and setValue() emits
        // valueChanged between them, so the dialog gets the same signals in the same order as from
        // a mouse drag.
        Slider(r)->setSliderDown(true);
        Slider(r)->setValue(position);
        Slider(r)->setSliderDown(false);
    }
    // One entry for each of the seven rows, with "-" for a hidden one, so a comparison checks both
    // the texts and which rows are shown.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> out;
        for (int r = 0; r < 7; ++r) out.push_back(RowShown(r) ? RowLabel(r) : std::string("-"));
        return out;
    }
};
}  // namespace

// Nine parameters fill rows 0 to 6 of the first page and rows 0 and 1 of the second. Next on the
// last page goes to the first, and Previous on the first goes to the last.
TEST_F(ParameterDialogTest, NineParametersMakeTwoPagesThatWrapAround)
{
    Open("浑水");
    EXPECT_STREQ(dlg.metaObject()->className(), "CDlgObjectSetting_Water");
    EXPECT_EQ(Gbk(dlg.windowTitle()), "修改水域风格参数");
    EXPECT_EQ(Gbk(dlg.findChild<QLineEdit*>(IdName(IDC_WATER_STYLE_NAME))->text()), "浑水");
    EXPECT_EQ(Page(), "1/2");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"参数00.5", "参数10.5", "参数20.5", "参数30.5", "参数40.5",
                                                "参数50.5", "参数60.5"}));
    // The slider has 1000 positions across the parameter's range: 0.5 in 0 to 2 is a quarter of
    // the way, hence 250.
    EXPECT_EQ(Slider(0)->value(), 250);
    Click(IDC_WATER_NEXT_PAGE);
    EXPECT_EQ(Page(), "2/2");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"参数70.5", "参数80.5", "-", "-", "-", "-", "-"}));
    Click(IDC_WATER_NEXT_PAGE);
    EXPECT_EQ(Page(), "1/2");
    Click(IDC_WATER_PREV_PAGE);
    EXPECT_EQ(Page(), "2/2");
}

// Pins the page count at its edges: seven parameters still give two pages, the second with no
// rows, and no parameters give one page. Both agree with count / 7 + 1, as does nine giving 2.
TEST_F(ParameterDialogTest, SevenAndNoParameters)
{
    host.waterStyles[1].m_params.resize(7);
    Open("浑水");
    EXPECT_EQ(Page(), "1/2");
    Click(IDC_WATER_NEXT_PAGE);
    EXPECT_EQ(Rows(), (std::vector<std::string>(7, "-")));
    // A second dialog, since dlg is already filled. It is created but not shown, which is enough
    // for its labels and rows to be set.
    CDlgObjectSetting_Water none;
    none.m_strStyle = "空风格";
    none.Create(nullptr);
    EXPECT_EQ(Gbk(none.findChild<QLabel*>(IdName(IDC_WATER_PAGE_LABEL))->text()), "1/1");
    EXPECT_TRUE(none.findChild<QSlider*>(IdName(IDC_WATER_PARAMETER_SLIDER_0))->isHidden());
}

TEST_F(ParameterDialogTest, AReleasedSliderSetsTheValueAndModalOkSendsTheWorkingCopy)
{
    Open("浑水");
    // Position 600 of 1000 in the range 0 to 2 is 1.2. The release writes it to m_working only;
    // the host's style changes on OK.
    Drag(0, 600);
    EXPECT_EQ(RowLabel(0), "参数01.2");
    EXPECT_EQ(dlg.m_working.m_params[0].m_fValue, 1.2f);
    EXPECT_EQ(host.Count("SetWaterStyleParameter"), 0);  // modal: nothing sent yet
    Click(1);
    EXPECT_EQ(dlg.result(), 1);
    // OK sends all nine parameters in index order, not just the changed one, so entry r of the
    // recorded calls is parameter r.
    ASSERT_EQ(host.Count("SetWaterStyleParameter"), 9);
    EXPECT_EQ(host.CallsOf("SetWaterStyleParameter")[0].Text(), "SetWaterStyleParameter(浑水, 参数0, 0, 1.2)");
    EXPECT_EQ(host.CallsOf("CommitWaterChanges")[0].Text(), "CommitWaterChanges(0)");
    EXPECT_EQ(host.waterStyles[1].m_params[0].m_fValue, 1.2f);
}

TEST_F(ParameterDialogTest, AClickOnTheGrooveWhereTheSliderIsDrawnMovesItAndIsTaken)
{
    Open("浑水");
    QSlider* s = Slider(1);
    // The handle stands at 250, a quarter of the way along, so a point three pixels from the right
    // end lies on the groove and not on the handle.
    const QPoint end(s->width() - 3, s->height() / 2);
    ASSERT_EQ(WidgetDrawnAt(s, end), s);  // nothing drawn over the slider takes the click
    ClickWhereDrawn(s, end);
    // The page step is 10 positions, so 250 becomes 260, and 260 / 1000 * 2 gives 0.52.
    EXPECT_EQ(s->value(), 260);  // one page step towards the click
    EXPECT_EQ(RowLabel(1), "参数10.52");
    Click(1);
    EXPECT_EQ(host.CallsOf("SetWaterStyleParameter")[1].Text(), "SetWaterStyleParameter(浑水, 参数1, 1, 0.52)");
}

TEST_F(ParameterDialogTest, ADragOfTheHandleShowsEachValueAndOkSendsTheLast)
{
    Open("浑水");
    QSlider* s = Slider(3);
    std::string during;
    // The target is 20 pixels beyond the right edge, so the slider is held at its maximum of 1000,
    // which is the value 2, whatever width the style draws. The callback reads the label while the
    // button is still down.
    DragWhereDrawn(s, SliderHandleCentre(s), QPoint(s->width() + 20, s->height() / 2),
                   [&] { during = RowLabel(3); });
    EXPECT_EQ(during, "参数32");  // the label follows the handle before it is let go
    EXPECT_EQ(s->value(), 1000);
    EXPECT_EQ(RowLabel(3), "参数32");
    Click(1);
    EXPECT_EQ(host.CallsOf("SetWaterStyleParameter")[3].Text(), "SetWaterStyleParameter(浑水, 参数3, 3, 2)");
}

// Each way of moving the slider without a drag has to reach the working copy too. One step is one
// position (251 gives 0.502), a page step is ten (260 gives 0.52) and one wheel notch of 120 is
// three (253 gives 0.506).
TEST_F(ParameterDialogTest, KeysAndTheWheelMoveTheSliderAndOkSendsTheValue)
{
    struct Case {
        const char* what;
        std::function<void(QSlider*)> move;
        const char* label;  // row 2, from 0.5 of 0 to 2 (position 250)
        const char* sent;
    };
    const Case cases[] = {
        {"End", [](QSlider* s) { QTest::keyClick(s, Qt::Key_End); }, "参数22", "2"},
        {"Home", [](QSlider* s) { QTest::keyClick(s, Qt::Key_Home); }, "参数20", "0"},
        {"Right", [](QSlider* s) { QTest::keyClick(s, Qt::Key_Right); }, "参数20.502", "0.502"},
        {"Up", [](QSlider* s) { QTest::keyClick(s, Qt::Key_Up); }, "参数20.502", "0.502"},
        {"PageUp", [](QSlider* s) { QTest::keyClick(s, Qt::Key_PageUp); }, "参数20.52", "0.52"},
        {"wheel", [](QSlider* s) { WheelWhereDrawn(s, s->rect().center(), 120); }, "参数20.506", "0.506"},
    };
    // OK writes into host.waterStyles, so without this copy the second case would start from the
    // value the first one sent.
    const std::vector<WaterStyle> styles = host.waterStyles;
    for (const Case& c : cases) {
        host.waterStyles = styles;  // each case starts from the style as it was
        host.ClearCalls();
        CDlgObjectSetting_Water d;
        d.m_strStyle = "浑水";
        d.Create(nullptr);
        d.show();
        auto* s = d.findChild<QSlider*>(IdName(IDC_WATER_PARAMETER_SLIDER_2));
        s->setFocus();
        c.move(s);
        EXPECT_EQ(Gbk(d.findChild<QLabel*>(IdName(IDC_WATER_PARAMETER_LABEL_2))->text()), c.label) << c.what;
        d.findChild<QPushButton*>(IdName(IDOK))->click();
        ASSERT_EQ(host.Count("SetWaterStyleParameter"), 9) << c.what;
        EXPECT_EQ(host.CallsOf("SetWaterStyleParameter")[2].Text(),
                  std::string("SetWaterStyleParameter(浑水, 参数2, 2, ") + c.sent + ")")
            << c.what;
    }
}

// A live dialog sends just the parameter that changed and commits it, without waiting for OK.
// GetWaterStyles() comes first because Create loads the style.
TEST_F(ParameterDialogTest, LiveAKeyGoesToTheHostAtOnce)
{
    auto* live = OpenLive("浑水");
    QSlider* s = live->findChild<QSlider*>(IdName(IDC_WATER_PARAMETER_SLIDER_0));
    s->setFocus();
    QTest::keyClick(s, Qt::Key_End);
    EXPECT_EQ(WaterCalls(host),
              (std::vector<std::string>{"GetWaterStyles()", "SetWaterStyleParameter(浑水, 参数0, 0, 2)",
                                        "CommitWaterChanges(0)"}));
    live->findChild<QPushButton*>(IdName(IDOK))->click();
    EXPECT_EQ(LiveWaterWindow(), nullptr);
    // No event loop runs in the test body, so the window's deferred deletion has to be carried out
    // by hand before the fixture goes away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ParameterDialogTest, ModalCancelAndCloseSendNothing)
{
    Open("浑水");
    Drag(0, 900);
    Click(2);
    EXPECT_EQ(dlg.result(), 2);
    // Shown again so that the same dialog can also be ended through its close box; the count below
    // covers both ways.
    dlg.show();
    dlg.close();
    EXPECT_EQ(host.Count("SetWaterStyleParameter"), 0);
}

TEST_F(ParameterDialogTest, ModalOkReportsARefusalAndStillEnds)
{
    host.Fail("CommitWaterChanges");
    Open("浑水");
    // The message box blocks inside Click, so its answer must be queued before the click.
    ModalScript script;
    script.AcceptMessage();
    Click(1);
    EXPECT_EQ(MessageTexts(script), std::vector<std::string>{"修改风格参数失败"});
    EXPECT_EQ(dlg.result(), 1);
    // Each parameter is set and then committed before the next is set. The first commit is
    // refused, so only one of the nine was set.
    EXPECT_EQ(host.Count("SetWaterStyleParameter"), 1);  // stopped at the first refusal
}

TEST_F(ParameterDialogTest, AStyleThatCannotBeLoadedKeepsTheTemplate)
{
    // Takes the fixture's host away until the end of the test, so Create finds no style and the
    // labels keep the texts they have in the dialog template, with all seven rows shown.
    SceneHostScope noHost(nullptr);
    Open("浑水");
    EXPECT_EQ(Page(), "页码");
    EXPECT_EQ(RowLabel(3), "参数");
    EXPECT_TRUE(RowShown(6));
    EXPECT_EQ(Gbk(dlg.findChild<QLineEdit*>(IdName(IDC_WATER_STYLE_NAME))->text()), "");
    Drag(0, 100);  // nothing to change
    EXPECT_EQ(RowLabel(0), "参数");
    ModalScript script;
    script.AcceptMessage();
    Click(1);
    EXPECT_EQ(MessageTexts(script), std::vector<std::string>{"修改风格参数失败"});
}

TEST_F(ParameterDialogTest, OddParametersShowSafely)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Three awkward cases, given as name, minimum, maximum, index and value: a range of zero
    // width, a value that is not a number, and a value above its maximum. The first two put the
    // slider at 0.
    host.waterStyles[3].m_params = {Param("平", 1, 1, 0, 1), Param("无", 0, 1, 1, nan), Param("高", 0, 1, 2, 7)};
    Open("空风格");
    EXPECT_EQ(Slider(0)->value(), 0);
    EXPECT_EQ(Slider(1)->value(), 0);
    EXPECT_EQ(RowLabel(1), "无nan");
    EXPECT_EQ(Slider(2)->value(), 1000);  // above the maximum: at the end, value kept
    EXPECT_EQ(RowLabel(2), "高7");
    // With minimum and maximum both 1, halfway along the range is still 1, so the label does not
    // change.
    Drag(0, 500);
    EXPECT_EQ(RowLabel(0), "平1");
}

// A parameter's row comes from its index, not from its place in the list. Index 1 is missing, so
// row 1 stays empty, and of the two parameters with index 3 the first one is shown.
TEST_F(ParameterDialogTest, ASkippedIndexLeavesItsRowEmptyAndTheOthersShown)
{
    host.waterStyles[3].m_params = {Param("零", 0, 1, 0, 0), Param("二", 0, 1, 2, 0), Param("三", 0, 1, 3, 0),
                                    Param("三b", 0, 1, 3, 1)};
    Open("空风格");
    // The false result reports the gap, yet the rows that do have a parameter are filled.
    EXPECT_FALSE(dlg.ShowPage());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"零0", "-", "二0", "三0", "-", "-", "-"}));
    EXPECT_EQ(Page(), "1/1");
    // A release on the empty row cannot reach another row's parameter.
    dlg.OnSliderReleased(1);
    // m_params[1] is "二", which belongs to row 2. Using the row number as a list position would
    // have overwritten it.
    EXPECT_EQ(dlg.m_working.m_params[1].m_fValue, 0.0f);
}

// Cancel in a live dialog has to undo what the host already took, so it sends the saved values
// back one by one, and it closes the window even when the host refuses one.
TEST_F(ParameterDialogTest, LiveChangesGoAtOnceAndCancelSendsTheSavedValuesBack)
{
    auto* live = OpenLive("浑水", false);
    QSlider* s = live->findChild<QSlider*>(IdName(IDC_WATER_PARAMETER_SLIDER_1));
    s->setSliderDown(true);
    s->setValue(1000);
    s->setSliderDown(false);
    EXPECT_EQ(WaterCalls(host),
              (std::vector<std::string>{"GetWaterStyles()", "SetWaterStyleParameter(浑水, 参数1, 1, 2)",
                                        "CommitWaterChanges(0)"}));
    EXPECT_EQ(host.waterStyles[1].m_params[1].m_fValue, 2.0f);
    host.ClearCalls();
    int sets = 0;
    // Makes the fourth set fail. Sets 0, 1 and 2 are each committed, which gives four sets but
    // three commits, and parameter 1 is among those restored.
    host.hooks["SetWaterStyleParameter"] = [&] {
        if (++sets == 4) host.Fail("SetWaterStyleParameter");
    };
    ModalScript script;
    script.AcceptMessage();
    live->findChild<QPushButton*>(IdName(IDCANCEL))->click();
    EXPECT_EQ(host.Count("SetWaterStyleParameter"), 4);
    EXPECT_EQ(host.Count("CommitWaterChanges"), 3);
    EXPECT_EQ(host.waterStyles[1].m_params[1].m_fValue, 0.5f);  // put back before the refusal
    EXPECT_EQ(MessageTexts(script), std::vector<std::string>{"取消修改风格参数失败"});
    EXPECT_EQ(LiveWaterWindow(), nullptr);
    EXPECT_FALSE(live->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ParameterDialogTest, LiveOkKeepsWhatWasSentAndTheCloseBoxCancels)
{
    for (bool ok : {true, false}) {
        host.ClearCalls();
        auto* live = OpenLive("清水");
        if (ok) live->findChild<QPushButton*>(IdName(IDOK))->click();
        else live->close();
        // OK sends nothing, as changes went out when they were made. The close box acts as Cancel
        // and sends the saved values back, one call for this style.
        EXPECT_EQ(host.Count("SetWaterStyleParameter"), ok ? 0 : 1) << ok;
        EXPECT_EQ(LiveWaterWindow(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace {
// Drives the name dialog in its three modes, chosen by two flags: pick, rename, or neither for
// adding. The flags and the preset are set before Create, which fills the controls from them.
class NameDialogTest : public WaterTest {
protected:
    CDlgWaterAearCopy dlg;
    void Open(const char* title, const std::string& preset, bool pick = false, bool rename = false)
    {
        dlg.m_strTitle = title;
        dlg.m_strPresetName = preset;
        dlg.m_bPickMode = pick;
        dlg.m_bRenameMode = rename;
        dlg.Create(nullptr);
        dlg.show();
    }
    QLineEdit* Edit() { return dlg.findChild<QLineEdit*>(IdName(IDC_WATER_STYLE_NAME)); }
    QComboBox* Combo() { return dlg.findChild<QComboBox*>(IdName(IDC_WATER_SOURCE_COMBO)); }
    std::vector<std::string> Entries()
    {
        std::vector<std::string> out;
        for (int i = 0; i < Combo()->count(); ++i) out.push_back(Gbk(Combo()->itemText(i)));
        return out;
    }
    // OK; the refusals seen (the dialog stays open after each).
    std::vector<std::string> PressOk(int refusals)
    {
        // One answer is queued for each refusal expected, before the click, because a message box
        // blocks inside it. An empty result with no refusals means that OK was accepted.
        ModalScript script;
        for (int i = 0; i < refusals; ++i) script.AcceptMessage();
        dlg.findChild<QPushButton*>(IdName(IDOK))->click();
        return MessageTexts(script);
    }
};
}  // namespace

// The default name is the chosen style's name with the first free number: "River(0)" is taken, so
// "River(1)" is offered. It is built from the name in the list, not from the preset's spelling
// "RIVER".
TEST_F(NameDialogTest, AddModeOffersTheStylesAndADefaultName)
{
    host.waterStyles[2].m_strName = "River";
    WaterStyle taken;
    taken.m_strName = "River(0)";
    host.waterStyles.push_back(taken);
    Open("添加水域风格", "RIVER");
    EXPECT_STREQ(dlg.metaObject()->className(), "CDlgWaterAearCopy");
    EXPECT_EQ(Gbk(dlg.windowTitle()), "添加水域风格");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"清水", "浑水", "River", "空风格", "River(0)"}));
    EXPECT_EQ(Gbk(Combo()->currentText()), "River");  // the preset found ignoring case
    EXPECT_EQ(Gbk(Edit()->text()), "River(1)");
    EXPECT_EQ(Edit()->selectedText(), Edit()->text());
    Combo()->setCurrentIndex(0);
    EXPECT_EQ(Gbk(Edit()->text()), "River(1)");  // the name typed so far stays

    Edit()->setText(FromGbk("浑水"));
    EXPECT_EQ(PressOk(1), std::vector<std::string>{"水域风格名称不能重复！"});
    Edit()->setText(QString());
    EXPECT_EQ(PressOk(1), std::vector<std::string>{"名称不能为空！"});
    EXPECT_EQ(dlg.result(), 0);                // still open
    // The preset is looked up ignoring case, but the check for duplicates is exact, so "river"
    // passes beside "River".
    Edit()->setText(QStringLiteral("river"));  // only the case differs: accepted
    EXPECT_TRUE(PressOk(0).empty());
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_EQ(dlg.m_strResultName, "river");
    EXPECT_EQ(dlg.m_strResultSource, "清水");
}

// The dash is only a placeholder entry. A default name is still built from it, but OK refuses
// because there is no style to copy.
TEST_F(NameDialogTest, AddModeWithoutStylesOffersADash)
{
    host.waterStyles.clear();
    Open("添加水域风格", "");
    EXPECT_EQ(Entries(), std::vector<std::string>{"--"});
    EXPECT_EQ(Gbk(Edit()->text()), "--(0)");
    EXPECT_EQ(PressOk(1), std::vector<std::string>{"无法添加，因为没有任何可以复制的风格源"});
    EXPECT_EQ(dlg.result(), 0);
}

// Without a host the list is empty, with no dash in it. The two messages show the order of the
// checks: the name first, then the source.
TEST_F(NameDialogTest, WithoutAHostNothingIsOffered)
{
    SceneHostScope noHost(nullptr);
    Open("添加水域风格", "浑水");
    EXPECT_EQ(Combo()->count(), 0);
    EXPECT_EQ(Gbk(Edit()->text()), "");
    EXPECT_EQ(PressOk(1), std::vector<std::string>{"名称不能为空！"});
    Edit()->setText(FromGbk("新"));
    EXPECT_EQ(PressOk(1), std::vector<std::string>{"请选择风格复制源"});
}

// The name cannot be typed here and follows the combo box, so the resulting name and source are
// the same style.
TEST_F(NameDialogTest, PickModeMirrorsTheChoice)
{
    Open("更换水域风格", "W2", true);
    EXPECT_EQ(Gbk(Edit()->text()), "W2");
    EXPECT_TRUE(Edit()->isReadOnly());
    EXPECT_EQ(Gbk(dlg.findChild<QLabel*>(IdName(IDC_WATER_SOURCE_LABEL))->text()), "更换风格名称");
    Combo()->setCurrentIndex(1);
    EXPECT_EQ(Gbk(Edit()->text()), "浑水");
    EXPECT_TRUE(PressOk(0).empty());
    EXPECT_EQ(dlg.m_strResultName, "浑水");
    EXPECT_EQ(dlg.m_strResultSource, "浑水");
}

// The only entry is the preset itself and the host is not asked for its styles, so the dialog has
// no list to compare the new name with.
TEST_F(NameDialogTest, RenameModeChecksOnlyForAnEmptyName)
{
    Open("修改水域风格名称", "浑水", false, true);
    EXPECT_EQ(Entries(), std::vector<std::string>{"浑水"});
    EXPECT_EQ(Gbk(dlg.findChild<QLabel*>(IdName(IDC_WATER_SOURCE_LABEL))->text()), "原有风格名称");
    EXPECT_EQ(host.Count("GetWaterStyles"), 0);
    Edit()->setText(FromGbk("W2"));  // another style's name passes here
    EXPECT_TRUE(PressOk(0).empty());
    EXPECT_EQ(dlg.m_strResultName, "W2");
    EXPECT_EQ(dlg.m_strResultSource, "浑水");
}
