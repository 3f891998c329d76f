#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "frame/ModuleMessages.h"
#include "platform/DialogTemplate.h"
#include "platform/GbkText.h"
#include "platform/ImageList.h"
#include "platform/MenuTable.h"
#include "platform/MessageBox.h"
#include "platform/ModuleDialog.h"
#include "platform/ResourceSwitch.h"
#include "support/ModalScript.h"

TEST(MessageBox, CaptionRulesAndAnswers)
{
    ModalScript script;
    // Queued before any box opens and used in this order. The first two boxes have the same
    // buttons, so IDOK and then IDCANCEL can only come from the answers.
    script.AcceptMessage().CancelMessage().AcceptMessage();
    EXPECT_EQ(ShowMessageBox(nullptr, "没有选择任何节点！", MessageCaption::Qor, MessageButtons::OkCancel), IDOK);
    EXPECT_EQ(ShowMessageBox(nullptr, "确定删除吗？", MessageCaption::Empty, MessageButtons::OkCancel), IDCANCEL);
    EXPECT_EQ(ShowMessageBox(nullptr, "更新失败!"), IDOK);
    ASSERT_EQ(script.messages.size(), 3u);
    EXPECT_EQ(script.messages[0].title, "Qor提示");
    EXPECT_EQ(script.messages[0].text, "没有选择任何节点！");
    EXPECT_EQ(script.messages[1].title, "");
    EXPECT_EQ(script.messages[2].title, "QorVexaTestHost");
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(script.unexpected, 0);
}

TEST(MessageBox, QtsOwnButtonsSpeakTheModulesLanguage)
{
    std::vector<std::string> buttons;
    ModalScript script;
    script.OnModal([&buttons](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons()) buttons.push_back(ToGbk(b->text()));
        box->reject();
    });
    ShowMessageBox(nullptr, "确定删除吗？", MessageCaption::Empty, MessageButtons::OkCancel);
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(buttons, (std::vector<std::string>{"取消", "确定"}));
}

TEST(ResourceSwitch, MakesThisModuleCurrentAndRestores)
{
    // Read instead of assumed, so the last check holds whichever module was current when the test
    // began.
    const void* before = CurrentResourceModule();
    {
        CResourceSwitch outer;
        EXPECT_EQ(CurrentResourceModule(), ThisResourceModule());
        {
            CResourceSwitch inner;
            EXPECT_EQ(CurrentResourceModule(), ThisResourceModule());
        }
        // Leaving the inner switch must bring back what that switch found, which is the outer
        // one's module. Falling back to the state before both would fail here.
        EXPECT_EQ(CurrentResourceModule(), ThisResourceModule());
    }
    EXPECT_EQ(CurrentResourceModule(), before);
}

namespace {
// Rows with the same first text share a popup: the two "设置" rows make one and "编辑" makes the
// second, hence two actions on the bar, in row order.
const MenuEntry kEntries[] = {
    {"设置", 32859, "自动更新场景", true},
    {"设置", 32819, "显示配材方案后缀", true},
    {"编辑", 32823, "居中定位", false},
};
// The count is written by hand and must follow the number of rows in kEntries; the same holds for
// kControls and kTemplate below.
const MenuTemplate kMenu = {10001, kEntries, 3};
}  // namespace

TEST(MenuTable, BuildsPopupsInOrderAndRemovesAndToggles)
{
    QWidget owner;
    QMenuBar* bar = BuildMenuBar(kMenu, &owner);
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(ToGbk(bar->actions()[0]->text()), "设置");
    QAction* a = FindMenuAction(&owner, 32819);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(ToGbk(a->text()), "显示配材方案后缀");
    EXPECT_TRUE(ToggleMenuCheck(&owner, 32819));
    EXPECT_FALSE(ToggleMenuCheck(&owner, 32819));
    RemoveMenuAction(&owner, 32859);
    EXPECT_EQ(FindMenuAction(&owner, 32859), nullptr);
    // Removing one of the two entries by id leaves the popup in place with the other entry.
    EXPECT_EQ(bar->actions()[0]->menu()->actions().size(), 1);
}

TEST(MenuTable, TrackPopupGivesTheChosenCommand)
{
    ModalScript script;
    // The choice has to be queued first, since tracking a popup waits until something is picked.
    script.ChoosePopup(1033);
    QMenu menu;
    // The popup names are null because these entries go straight into one menu, with no bar to
    // divide them over.
    const MenuEntry e[] = {{nullptr, 1033, "居中定位", false}, {nullptr, 1034, "设置配材方案", false}};
    AddMenuEntries(&menu, e, 2);
    EXPECT_EQ(TrackPopupMenu(menu, QPoint(10, 10)), 1033);
    ASSERT_EQ(script.popupIds.size(), 1u);
    EXPECT_EQ(script.popupIds[0], (std::vector<int>{1033, 1034}));
}

TEST(ImageList, MaskColourIsTransparentAndRemovalShiftsIndices)
{
    CImageList list(QSize(16, 16));
    QImage black(16, 16, QImage::Format_RGB32);
    black.fill(Qt::black);
    // One red pixel on black shows that masking works pixel by pixel: black at (0, 0) gets alpha
    // 0, while (3, 3) keeps its colour and full alpha.
    black.setPixel(3, 3, qRgb(255, 0, 0));
    QImage white(16, 16, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(list.Add(black, Qt::black), 0);
    EXPECT_EQ(list.Add(white), 1);
    const QImage first = list.Pixmap(0).toImage();
    EXPECT_EQ(qAlpha(first.pixel(0, 0)), 0);
    EXPECT_EQ(first.pixel(3, 3), qRgb(255, 0, 0));
    list.Remove(0);
    EXPECT_EQ(list.Count(), 1);
    // White was added at index 1 and now answers at 0. An index kept from before a removal is
    // therefore stale if it lay above the removed picture.
    EXPECT_EQ(list.Pixmap(0).toImage().pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_TRUE(list.Pixmap(5).isNull());
}

TEST(ImageList, ReplacingAPictureShownBeforeShowsTheNewOneAndOthersStay)
{
    CImageList list(QSize(32, 32));
    const auto filled = [](QColor c, QSize size) {
        QImage img(size, QImage::Format_RGB888);
        img.fill(c);
        return img;
    };
    list.Add(filled(Qt::red, QSize(32, 32)));
    list.Add(filled(Qt::green, QSize(64, 16)));  // scaled to the list's size
    // Asking for the picture before replacing it matters: a pixmap kept from this call and not
    // dropped by Replace would still be red below.
    EXPECT_EQ(list.Pixmap(0).toImage().pixel(5, 5), qRgb(255, 0, 0));
    list.Replace(0, filled(Qt::blue, QSize(32, 32)));
    list.Replace(7, filled(Qt::white, QSize(32, 32)));  // out of range: nothing changes
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Pixmap(0).toImage().pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(list.Pixmap(0).toImage().pixel(5, 5), qRgb(0, 0, 255));  // asked for again
    EXPECT_EQ(list.Pixmap(1).size(), QSize(32, 32));
    EXPECT_EQ(list.Icon(1).pixmap(QSize(32, 32)).toImage().pixel(5, 5), qRgb(0, 255, 0));
}

TEST(ImageList, ThePictureForAPixelRatioOfTwoTravelsWithItsPicture)
{
    const auto filled = [](QColor c, QSize size) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(c);
        return img;
    };
    CImageList list(QSize(16, 16));
    list.Add(filled(Qt::red, QSize(16, 16)), filled(Qt::darkRed, QSize(32, 32)));
    list.Add(filled(Qt::green, QSize(16, 16)));                                      // no 2x version
    list.Add(filled(Qt::blue, QSize(16, 16)), filled(Qt::darkBlue, QSize(64, 64)));  // scaled to 32 x 32
    list.Remove(0);
    EXPECT_EQ(list.Pixmap(0, 2.0).devicePixelRatio(), 1.0);  // the 1x picture stands in
    EXPECT_EQ(list.Pixmap(0, 2.0).toImage().pixel(0, 0), qRgb(0, 255, 0));
    const QPixmap sharp = list.Pixmap(1, 2.0);
    EXPECT_EQ(sharp.size(), QSize(32, 32));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(sharp.toImage().pixel(0, 0), QColor(Qt::darkBlue).rgb());
    EXPECT_EQ(list.Pixmap(1).size(), QSize(16, 16));  // the picture itself stays as it was
    EXPECT_EQ(list.Pixmap(1, 1.0).toImage().pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(list.Icon(1).pixmap(QSize(16, 16), 2.0).toImage().pixel(0, 0), QColor(Qt::darkBlue).rgb());
    EXPECT_EQ(list.Icon(1).pixmap(QSize(16, 16), 1.0).toImage().pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_TRUE(ReadPicture2x(QStringLiteral(":/qorvexa/none/missing.xpm")).isNull());
}

namespace {
// The ids do double duty: they become the widgets' object names, and 1 and 2 mark the buttons that
// run the OK and Cancel handlers.
const ControlTemplate kControls[] = {
    {10009, ControlKind::CheckBox, "分类查询", 7, 7, 44, 13, StyleNone},
    {1, ControlKind::DefPushButton, "确定", 10, 30, 40, 14, StyleNone},
    {2, ControlKind::PushButton, "取消", 55, 30, 40, 14, StyleNone},
};
const DialogTemplate kTemplate = {777, "测试", 100, 60, kControls, 3, 0};

// Keeps the record of the last rename it is sent and counts its OK and Cancel handlers.
class Receiver : public CModuleDialog {
public:
    Receiver() : CModuleDialog(kTemplate) {}
    intptr_t OnModuleMessage(unsigned message, const ModulePayload& payload) override
    {
        if (message == WM_MATERIAL_RENAMED) {
            const auto* rename = payload.Get<MaterialRename>();
            renamed = rename ? *rename : MaterialRename{"-", "-"};
        }
        return 42;
    }
    MaterialRename renamed;
    int oks = 0, cancels = 0;

protected:
    // The base handler still runs after counting, so that the modal run can end with its result.
    void OnOK() override
    {
        ++oks;
        CModuleDialog::OnOK();
    }
    void OnCancel() override
    {
        ++cancels;
        CModuleDialog::OnCancel();
    }
};
}  // namespace

TEST(ModuleDialog, TemplateControlsAreNamedByIdAndPlacedInDialogUnits)
{
    Receiver dlg;
    dlg.Create(nullptr);
    QWidget* box = dlg.findChild<QWidget*>("10009");
    ASSERT_NE(box, nullptr);
    // Expected pixels come from the same conversion, not from fixed numbers, because the size of a
    // dialog unit depends on the font.
    EXPECT_EQ(box->geometry(), DialogUnitsToPixels(7, 7, 44, 13));
    EXPECT_EQ(ToGbk(dlg.windowTitle()), "测试");
    EXPECT_EQ(dlg.ClientArea()->size(), QSize(DialogUnitsToPixelsX(100), DialogUnitsToPixelsY(60)));
}

TEST(ModuleDialog, MessagesAreDeliveredSynchronouslyWithTheirRecord)
{
    Receiver dlg;
    EXPECT_EQ(SendMaterialRename(&dlg, MaterialRename{"旧", "新"}), 42);
    EXPECT_EQ(dlg.renamed.newName, "新");
    QWidget plain;
    EXPECT_EQ(SendMaterialRename(&plain, MaterialRename{"旧", "新"}), 0);
}

// The receiver reads the record as the type it expects; none, or one of another type, reads as null.
TEST(ModuleDialog, APayloadReadsOnlyAsTheTypeItWasSentWith)
{
    Receiver dlg;
    EXPECT_EQ(SendModuleMessage(&dlg, WM_MATERIAL_RENAMED), 42);
    EXPECT_EQ(dlg.renamed.newName, "-");
    dlg.renamed = {};
    EXPECT_EQ(
        SendModuleMessage(&dlg, WM_MATERIAL_RENAMED, ModulePayload(MaterialAssignment{"方案", "甲", "乙", "新"})),
        42);
    EXPECT_EQ(dlg.renamed.newName, "-");
    dlg.renamed = {};
    EXPECT_EQ(SendModuleMessage(&dlg, WM_MATERIAL_RENAMED, ModulePayload(MaterialRename{"旧", "新"})), 42);
    EXPECT_EQ(dlg.renamed.newName, "新");
}

TEST(ModuleDialog, ModalRunEndsWithTheButtonsResult)
{
    ModalScript script;
    // One callback serves one DoModal, in order. These end the dialog directly, without a button;
    // the next test takes the way through the buttons.
    script.OnModal([](QWidget* w) { static_cast<QDialog*>(w)->accept(); }).OnModal([](QWidget* w) {
        static_cast<QDialog*>(w)->reject();
    });
    Receiver a, b;
    EXPECT_EQ(a.DoModal(), IDOK);
    EXPECT_EQ(b.DoModal(), IDCANCEL);
}

TEST(ModuleDialog, ButtonsOneAndTwoRunTheOkAndCancelHandlersOnce)
{
    ModalScript script;
    script.OnModal([](QWidget* w) { w->findChild<QPushButton*>("1")->click(); }).OnModal([](QWidget* w) {
        w->findChild<QPushButton*>("2")->click();
    });
    Receiver a, b;
    EXPECT_EQ(a.DoModal(), IDOK);
    EXPECT_EQ(b.DoModal(), IDCANCEL);
    // Exactly one: a click wired to the handler twice would still return IDOK but would count 2.
    EXPECT_EQ(a.oks, 1);
    EXPECT_EQ(a.cancels, 0);
    EXPECT_EQ(b.cancels, 1);
    EXPECT_EQ(b.oks, 0);
}
