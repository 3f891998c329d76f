// The material editor: what it shows, its slider and box rules, its checks on OK, the picture it
// copies and what it stores and tells.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "MaterialFixture.h"
#include "MaterialResources.h"
#include "frame/ModuleHistory.h"
#include "frame/ModuleMessages.h"
#include "frame/WindowSlots.h"
#include "material/CDlgObjectSetting_Material.h"
#include "material/MaterialListModel.h"
#include "platform/FileOps.h"
#include "platform/MessageBox.h"
#include "support/TestSupport.h"

namespace {
// Records the module messages it is sent, standing in for another manager in its slot.
class MessageSink : public CModuleDialog {
public:
    MessageSink() : CModuleDialog(kSinkTemplate) {}
    // Keeps the code of every message and, for a rename, also its payload as "old>new". A rename
    // without a payload is kept as "no record", so it shows up as a failed comparison and not as a
    // null access.
    intptr_t OnModuleMessage(unsigned message, const ModulePayload& payload) override
    {
        received.push_back(message);
        if (message == WM_MATERIAL_RENAMED) {
            const auto* r = payload.Get<MaterialRename>();
            renamed.push_back(r ? r->oldName + ">" + r->newName : "no record");
        }
        return 0;
    }
    // Static because the base class constructor is given it, and bases are built before the
    // members of the object exist.
    static const DialogTemplate kSinkTemplate;
    std::vector<unsigned> received;
    std::vector<std::string> renamed;
};
const DialogTemplate MessageSink::kSinkTemplate = {1, "sink", 50, 30, nullptr, 0, 0};

// These helpers match the widget type as well as the name made from the id, so an id asked for
// with the wrong helper gives null.
QLineEdit* BoxOf(QWidget* d, int id) { return d->findChild<QLineEdit*>(IdName(id)); }
QSlider* SliderOf(QWidget* d, int id) { return d->findChild<QSlider*>(IdName(id)); }
QCheckBox* CheckOf(QWidget* d, int id) { return d->findChild<QCheckBox*>(IdName(id)); }
std::string TextOf(QWidget* d, int id) { return Gbk(BoxOf(d, id)->text()); }
// click() works through the button's signals and needs no position on screen. ClickWhereDrawn is
// used where it matters that the mouse can reach the button.
void ClickOk(QWidget* d) { d->findChild<QPushButton*>(IdName(IDOK))->click(); }
}  // namespace

class MaterialEditor : public MaterialFixture {
protected:
    // Returns a reference into host.library, so a later AddLibraryMaterial can invalidate it. An
    // id that is not found gives the first record, which means the library must not be empty.
    MaterialRecord& Stored(int id)
    {
        for (MaterialRecord& m : host.library)
            if (m.m_nId == id) return m;
        return host.library.front();
    }
    // Builds the editor for material id (no manager) and lets step work it; the dialogs it opens
    // are answered by script from here. The result is the dialog's (IDOK after OK, 0 while open).
    int RunEditor(int id, const std::function<void(CDlgObjectSetting_Material*)>& step, ModalScript& script)
    {
        (void)script;
        // The editor is shown without a modal loop of its own, so step runs straight after show()
        // and can click and check in turn. Dialogs that the editor opens are answered by the
        // script the caller has filled.
        CDlgObjectSetting_Material editor(id, nullptr);
        editor.Create(nullptr);
        editor.show();
        step(&editor);
        // Copied out here because the editor is destroyed on return; the tests read its final
        // record from last.
        last = editor.m_material;
        return editor.isVisible() ? 0 : editor.result();
    }
    MaterialRecord last;
};

TEST_F(MaterialEditor, OpensWithTheRecordAndStoresItUnchangedButForTheShownPrecision)
{
    const int id = AddLibraryMaterial("砖墙", "brick.png");
    // The reference stays good because no material is added to the library after this line. The
    // values below are picked to make the rounding visible: 1.234 has more decimals than its box
    // shows, and 0.256 is no whole percent.
    MaterialRecord& r = host.library.back();
    r.m_dTransparency = 0.25;
    r.m_dAmbient = 0.2;
    r.m_dDiffuse = 0.6;
    r.m_dSpecular = 0.2;
    r.m_dShininess = 100.0;
    r.m_nMapping = 2;
    r.m_dTextureWidth = 2.5;
    r.m_dTextureLength = 1.234;
    r.m_dOffsetX = 0.256;
    r.m_dOffsetY = 0.5;
    r.m_dTextureWeight = 0.5;
    r.m_bTexture = true;
    r.m_bCastShadow = false;
    ModalScript script;
    const int result = RunEditor(
        id,
        [&](CDlgObjectSetting_Material* d) {
            EXPECT_STREQ(d->metaObject()->className(), "CDlgObjectSetting_Material");
            EXPECT_EQ(Gbk(d->windowTitle()), "材质编辑");
            EXPECT_EQ(TextOf(d, IDC_EDIT_NAME), "砖墙");
            EXPECT_EQ(TextOf(d, IDC_EDIT_TRANSPARENCY), "25.00");
            EXPECT_TRUE(CheckOf(d, IDC_EDIT_TRANSLUCENT)->isChecked());
            EXPECT_TRUE(BoxOf(d, IDC_EDIT_TRANSPARENCY)->isEnabled());
            // This slider counts in thousandths: 0.25 stands at 250.
            EXPECT_EQ(SliderOf(d, IDC_EDIT_TRANSPARENCY_SLIDER)->value(), 250);
            // The lighting sliders run the other way, position = 1000 - 1000 x value: 0.2 stands
            // at 800 and 0.6 at 400.
            EXPECT_EQ(SliderOf(d, IDC_EDIT_AMBIENT)->value(), 800);
            EXPECT_EQ(SliderOf(d, IDC_EDIT_DIFFUSE)->value(), 400);
            EXPECT_EQ(SliderOf(d, IDC_EDIT_SHININESS)->value(), 0);  // 100 shows at the top
            EXPECT_EQ(SliderOf(d, IDC_EDIT_AMBIENT)->orientation(), Qt::Vertical);
            EXPECT_EQ(SliderOf(d, IDC_EDIT_WIDTH_SLIDER)->orientation(), Qt::Horizontal);
            EXPECT_EQ(SliderOf(d, IDC_EDIT_WIDTH_SLIDER)->maximum(), 1000);
            EXPECT_TRUE(CheckOf(d, IDC_EDIT_TEXTURE)->isChecked());
            EXPECT_TRUE(CheckOf(d, IDC_EDIT_LIGHTING)->isChecked());
            EXPECT_FALSE(CheckOf(d, IDC_EDIT_CAST_SHADOW)->isChecked());
            auto* mapping = d->findChild<QComboBox*>(IdName(IDC_EDIT_MAPPING));
            // An ASSERT inside a step leaves just the lambda; RunEditor and the checks after it
            // still run.
            ASSERT_EQ(mapping->count(), 4);
            EXPECT_EQ(Gbk(mapping->itemText(0)), "自动");
            EXPECT_EQ(Gbk(mapping->itemText(3)), "三维轴");
            EXPECT_EQ(mapping->currentIndex(), 2);  // a stored 2 shows "二维轴"
            EXPECT_EQ(TextOf(d, IDC_EDIT_WIDTH), "2.50");
            EXPECT_EQ(TextOf(d, IDC_EDIT_LENGTH), "1.23");
            EXPECT_EQ(TextOf(d, IDC_EDIT_WIDTH_FACTOR), "1.0");
            // The scale slider opens in the middle, which is factor 1. Its ends are factor 0.1 at
            // 0 and factor 10 at 1000.
            EXPECT_EQ(SliderOf(d, IDC_EDIT_WIDTH_SLIDER)->value(), 500);
            // The percent is cut, not rounded: 0.256 is 25.6 percent and shows as 25. The slider
            // follows the cut value and stands at 250, not 256.
            EXPECT_EQ(TextOf(d, IDC_EDIT_OFFSET_X), "25");
            EXPECT_EQ(TextOf(d, IDC_EDIT_OFFSET_Y), "50");
            EXPECT_EQ(SliderOf(d, IDC_EDIT_OFFSET_X_SLIDER)->value(), 250);
            EXPECT_EQ(SliderOf(d, IDC_EDIT_WEIGHT_SLIDER)->value(), 500);
            EXPECT_EQ(Gbk(d->findChild<QLabel*>(IdName(IDC_EDIT_WEIGHT_LABEL))->text()), "纹理比重50.00%");
            // The editor itself is shown at this point, so the result tells that the box is hidden
            // on purpose and not merely not yet shown.
            EXPECT_FALSE(d->findChild<QCheckBox*>(IdName(IDC_EDIT_DYNAMIC))->isVisible());
            ClickOk(d);
        },
        script);
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(host.Count("UpdateMaterial"), 1);
    const MaterialRecord& s = Stored(id);
    EXPECT_EQ(s.m_dShininess, 100.0);  // unmoved slider, untouched value
    EXPECT_EQ(s.m_nMapping, 2);
    // What the box shows is what gets stored: 0.256 was shown as 25 and comes back as 0.25. In the
    // same way the length 1.234 comes back as 1.23.
    EXPECT_EQ(s.m_dOffsetX, 0.25);  // whole percents
    EXPECT_EQ(s.m_dTextureLength, 1.23);
    EXPECT_EQ(s.m_dTransparency, 0.25);
    EXPECT_FALSE(s.m_bCastShadow);
    EXPECT_EQ(s.m_strName, "砖墙");
}

TEST_F(MaterialEditor, ScaleSlidersMultiplyTheBaseWithoutCompounding)
{
    // The width and the length follow the same rules, each with its own controls.
    struct Axis {
        int box, factor, slider;
        // A pointer to member lets one loop body check both fields. In x.*a.field the a.field part
        // binds first, so no brackets are needed.
        double MaterialRecord::*field;
    } axes[] = {
        {IDC_EDIT_WIDTH, IDC_EDIT_WIDTH_FACTOR, IDC_EDIT_WIDTH_SLIDER, &MaterialRecord::m_dTextureWidth},
        {IDC_EDIT_LENGTH, IDC_EDIT_LENGTH_FACTOR, IDC_EDIT_LENGTH_SLIDER, &MaterialRecord::m_dTextureLength}};
    for (const Axis& a : axes) {
        const int id = AddLibraryMaterial("W" + std::to_string(a.box), "");
        // 2.5 is the base that the factors below multiply until the box itself is edited.
        host.library.back().*a.field = 2.5;
        ModalScript script;
        RunEditor(
            id,
            [&](CDlgObjectSetting_Material* d) {
                // Position 1000 is factor 10, and 2.5 x 10 = 25.00.
                SliderOf(d, a.slider)->setValue(1000);
                EXPECT_EQ(TextOf(d, a.box), "25.00") << a.box;
                EXPECT_EQ(TextOf(d, a.factor), "10.00") << a.box;
                EXPECT_EQ(d->m_material.*a.field, 25.0) << a.box;
                // Position 0 is factor 0.1 and works on the base 2.5, giving 0.25. Had the 25.00
                // of the step before become the base, this would show 2.50.
                SliderOf(d, a.slider)->setValue(0);
                EXPECT_EQ(TextOf(d, a.box), "0.25") << a.box;
                EXPECT_EQ(TextOf(d, a.factor), "0.10") << a.box;
                EXPECT_EQ(SliderOf(d, a.slider)->value(), 0) << a.box;
                // A typed factor works on the same base and moves the slider back.
                BoxOf(d, a.factor)->setText("2");
                EXPECT_EQ(TextOf(d, a.box), "5.00") << a.box;
                // Above the middle, the 500 positions from 500 to 1000 cover the factors 1 to 10.
                // Factor 2 is one ninth of that way: 500 + 500 / 9 = 555.6, cut to 555.
                EXPECT_EQ(SliderOf(d, a.slider)->value(), 555) << a.box;
                // Typing below the range clamps the factor at once.
                BoxOf(d, a.factor)->setText("0.05");
                // 0.05 counts as 0.1 here, so the width is 2.5 x 0.1 = 0.25. The typed text is
                // still refused on OK, as the next test shows.
                EXPECT_EQ(TextOf(d, a.box), "0.25") << a.box;
                // Focus on the box puts its slider in the middle; leaving it makes its text the base.
                QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
                // The focus events are sent straight to the box, so the test does not depend on
                // the window really having the keyboard.
                QApplication::sendEvent(BoxOf(d, a.box), &in);
                EXPECT_EQ(SliderOf(d, a.slider)->value(), 500) << a.box;
                BoxOf(d, a.box)->setText("4");
                QApplication::sendEvent(BoxOf(d, a.box), &out);
                EXPECT_EQ(d->m_material.*a.field, 4.0) << a.box;
                BoxOf(d, a.factor)->setText("3");
                // 3 x 4 = 12.00 proves the new base; the old one would have given 7.50.
                EXPECT_EQ(TextOf(d, a.box), "12.00") << a.box;
                // Called through QDialog, where reject() is public. It is virtual, so an override
                // in the editor would still be the one that runs.
                static_cast<QDialog*>(d)->reject();
            },
            script);
    }
    EXPECT_EQ(host.Count("UpdateMaterial"), 0);  // closed without OK: nothing stored
}

TEST_F(MaterialEditor, TheOkChecksAndTheirMessages)
{
    const int id = AddLibraryMaterial("W", "");
    // One bad entry per case: the box, the text typed into it, and the message and title that OK
    // must answer with. A null title stands for the application's display name.
    struct Case {
        int box;
        const char* text;
        const char* message;
        const char* title;
    } cases[] = {
        {IDC_EDIT_WIDTH, "", "请输入数字", "Qor提示"},
        {IDC_EDIT_LENGTH, "-1", "请输入数字", "Qor提示"},
        {IDC_EDIT_TRANSPARENCY, "1.2.3", "请输入数字", "Qor提示"},
        {IDC_EDIT_OFFSET_X, "1e2", "请输入数字", "Qor提示"},
        {IDC_EDIT_OFFSET_Y, "abc", "请输入数字", "Qor提示"},
        {IDC_EDIT_TRANSPARENCY, "100.5", "输入的数字太大", "Qor提示"},
        {IDC_EDIT_OFFSET_X, "101", "输入的数字太大", "Qor提示"},
        {IDC_EDIT_WIDTH_FACTOR, "0.05", "请输入0.1到10之间的数值！", nullptr},
        {IDC_EDIT_LENGTH_FACTOR, "11", "请输入0.1到10之间的数值！", nullptr},
        // (after the factors: a typed factor multiplies the width the last OK took as its base)
        {IDC_EDIT_WIDTH,
         "99999999999999999999999999999999999999999999999999"
         "99999999999999999999999999999999999999999999999999"
         "99999999999999999999999999999999999999999999999999"
         "99999999999999999999999999999999999999999999999999"
         "99999999999999999999999999999999999999999999999999"
         "99999999999999999999999999999999999999999999999999"
         "99999999999999999999999999999999999999999999999999",
         "输入的数字太大", "Qor提示"},
        {IDC_EDIT_NAME, "", "材质名称不能为空！", nullptr},
    };
    ModalScript script;
    // Each case brings up one message, so one answer per case is queued before the first OK.
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) script.AcceptMessage();
    RunEditor(
        id,
        [&](CDlgObjectSetting_Material* d) {
            for (const Case& c : cases) {
                // The old text is put back at the end of each round, so that a single box is wrong
                // at a time and the message can be tied to it.
                const QString before = BoxOf(d, c.box)->text();
                BoxOf(d, c.box)->setText(QString::fromUtf8(c.text));
                const size_t seen = script.messages.size();
                ClickOk(d);
                // Exactly one more message: OK stops at the first failed check. The 350 nines pass
                // as digits but lie beyond the largest double, about 1.8e308, so they get the "too
                // large" message and not the "enter a number" one.
                ASSERT_EQ(script.messages.size(), seen + 1) << c.box << " " << c.text;
                EXPECT_EQ(script.messages.back().text, c.message) << c.box << " " << c.text;
                EXPECT_EQ(script.messages.back().title,
                          c.title ? std::string(c.title) : Gbk(QApplication::applicationDisplayName()));
                EXPECT_TRUE(d->isVisible());
                BoxOf(d, c.box)->setText(before);
            }
            // 100 is still accepted for a percent, 0.1 and 10 for a factor.
            BoxOf(d, IDC_EDIT_TRANSPARENCY)->setText("100");
            // The boxes hold the limits themselves, so a check written with >= or <= in place of >
            // or < would refuse this OK.
            BoxOf(d, IDC_EDIT_WIDTH_FACTOR)->setText("10");
            BoxOf(d, IDC_EDIT_LENGTH_FACTOR)->setText("0.1");
            ClickOk(d);
        },
        script);
    // The single update is the last OK; none of the refused ones stored anything.
    EXPECT_EQ(host.Count("UpdateMaterial"), 1);
    EXPECT_EQ(last.m_dTransparency, 1.0);
}

TEST_F(MaterialEditor, AWidthTooLargeForItsBoxIsNoCrash)
{
    const int id = AddLibraryMaterial("W", "");
    // Both values are finite doubles but far outside the range of int, and 1e300 written out takes
    // 301 digits. Turning them into slider positions and box text must cope with that.
    host.library.back().m_dTextureWidth = 1e300;
    host.library.back().m_dOffsetX = -1e300;
    ModalScript script;
    script.AcceptMessage();
    RunEditor(
        id,
        [&](CDlgObjectSetting_Material* d) {
            SliderOf(d, IDC_EDIT_WIDTH_SLIDER)
                ->setValue(1000);  // 1e300 x 10 is no longer a number the box can show
            // OK refuses the width with the one message queued above, so the editor is still open
            // and has to be closed by hand.
            ClickOk(d);
            EXPECT_TRUE(d->isVisible());
            static_cast<QDialog*>(d)->reject();
        },
        script);
    EXPECT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(host.Count("UpdateMaterial"), 0);
}

TEST_F(MaterialEditor, NamesInAddAndCopyMustBeFreeInModifyTheOwnNameIsFine)
{
    AddLibraryMaterial("Brick", "");
    const int stone = AddLibraryMaterial("Stone", "");
    auto m = OpenManager();
    {
        // The block ends this editor and its script before the second part starts with a script of
        // its own.
        ModalScript script;
        script.AcceptMessage();
        // The request comes from the manager's own commands, with -1 because an add has no
        // material to open. The manager is also the parent.
        CDlgObjectSetting_Material editor(m->Commands().EditorRequest(MaterialAdd, -1), m.get());
        editor.Create(m.get());
        editor.show();
        BoxOf(&editor, IDC_EDIT_NAME)->setText("Brick");
        ClickOk(&editor);
        EXPECT_EQ(MessageTexts(script), std::vector<std::string>{"材质名称已经存在！"});
        EXPECT_TRUE(editor.isVisible());
    }
    EXPECT_EQ(host.Count("AddMaterial"), 0);
    ModalScript script;
    // No answer is queued in this script: a name check that found the material's own "Stone" in
    // the library would show up in script.messages.
    EXPECT_EQ(RunEditor(
                  stone, [&](CDlgObjectSetting_Material* d) { ClickOk(d); }, script),
              IDOK);  // its own name
    EXPECT_EQ(host.Count("UpdateMaterial"), 1);
    EXPECT_TRUE(script.messages.empty());
}

TEST_F(MaterialEditor, LightingAndTextureAreNeverBothOff)
{
    const int id = AddLibraryMaterial("W", "");
    ModalScript script;
    RunEditor(
        id,
        [&](CDlgObjectSetting_Material* d) {
            // The test needs this start, texture off and lighting on; from there a click on
            // lighting would leave both off.
            ASSERT_FALSE(CheckOf(d, IDC_EDIT_TEXTURE)->isChecked());
            CheckOf(d, IDC_EDIT_LIGHTING)->click();  // lighting off while texture is off
            EXPECT_TRUE(CheckOf(d, IDC_EDIT_TEXTURE)->isChecked());
            EXPECT_FALSE(CheckOf(d, IDC_EDIT_LIGHTING)->isChecked());
            EXPECT_TRUE(d->m_material.m_bTexture);
            EXPECT_FALSE(d->m_material.m_bLighting);
            // Texture is the one that is on now, so switching it off must bring lighting back.
            CheckOf(d, IDC_EDIT_TEXTURE)->click();  // and the reverse
            EXPECT_TRUE(CheckOf(d, IDC_EDIT_LIGHTING)->isChecked());
            EXPECT_TRUE(d->m_material.m_bLighting);
            EXPECT_FALSE(d->m_material.m_bTexture);
            CheckOf(d, IDC_EDIT_CAST_SHADOW)->click();
            EXPECT_FALSE(d->m_material.m_bCastShadow);
            ClickOk(d);
        },
        script);
    // The record after OK has the state of the last click, not of the first.
    EXPECT_TRUE(Stored(id).m_bLighting);
    EXPECT_FALSE(Stored(id).m_bTexture);
}

TEST_F(MaterialEditor, TranslucencyComesFromTheSliderWhenSwitchedOnAgain)
{
    const int id = AddLibraryMaterial("W", "");
    host.library.back().m_dTransparency = 0.4;
    ModalScript script;
    RunEditor(
        id,
        [&](CDlgObjectSetting_Material* d) {
            // Switching translucency off sets the value to 0 at once but leaves the box and slider
            // as they were, so that there is something to return to.
            CheckOf(d, IDC_EDIT_TRANSLUCENT)->click();
            EXPECT_EQ(d->m_material.m_dTransparency, 0.0);
            EXPECT_FALSE(BoxOf(d, IDC_EDIT_TRANSPARENCY)->isEnabled());
            EXPECT_FALSE(SliderOf(d, IDC_EDIT_TRANSPARENCY_SLIDER)->isEnabled());
            EXPECT_EQ(TextOf(d, IDC_EDIT_TRANSPARENCY), "40.00");  // the box keeps its text
            SliderOf(d, IDC_EDIT_TRANSPARENCY_SLIDER)
                ->setValue(700);  // (disabled: the user cannot, the rule still counts)
            // With signals blocked, the 10 typed here does not reach the slider. Box and slider
            // now disagree, 10 against 70 percent, and the next click shows which one is read.
            BoxOf(d, IDC_EDIT_TRANSPARENCY)->blockSignals(true);
            BoxOf(d, IDC_EDIT_TRANSPARENCY)->setText("10");
            BoxOf(d, IDC_EDIT_TRANSPARENCY)->blockSignals(false);
            CheckOf(d, IDC_EDIT_TRANSLUCENT)->click();
            EXPECT_EQ(d->m_material.m_dTransparency, 0.7);  // from the slider, not the box
            SliderOf(d, IDC_EDIT_SPECULAR)->setValue(300);
            // Specular is one of the reversed sliders: (1000 - 300) / 1000 = 0.7.
            EXPECT_EQ(d->m_material.m_dSpecular, 0.7);
            SliderOf(d, IDC_EDIT_WEIGHT_SLIDER)->setValue(250);
            EXPECT_EQ(Gbk(d->findChild<QLabel*>(IdName(IDC_EDIT_WEIGHT_LABEL))->text()), "纹理比重25.00%");
            SliderOf(d, IDC_EDIT_OFFSET_Y_SLIDER)->setValue(333);
            // The offset slider counts in tenths of a percent, so 333 is 33.30. Moved by the
            // slider, the box has two decimals, where it opens with whole percents.
            EXPECT_EQ(TextOf(d, IDC_EDIT_OFFSET_Y), "33.30");
            static_cast<QDialog*>(d)->reject();
        },
        script);
}

TEST_F(MaterialEditor, APictureIsCheckedWhenChosenAndCopiedOnOk)
{
    const int id = AddLibraryMaterial("W", "");
    WritePicture("old.png", Qt::red);
    host.library.back().m_strTexture = "old.png";
    const QString good = WriteChosenPicture("grass.jpg", Qt::green, QSize(16, 16), "JPG");
    QFile notPicture(ChosenPath("notes.png"));
    notPicture.open(QIODevice::WriteOnly);
    notPicture.write("not a picture");
    // Closed by hand because notPicture lives to the end of the test and its bytes must be on disk
    // before the editor reads the file.
    notPicture.close();
    // A file dialog can change the working directory of the process; it is noted here to check
    // that choosing leaves it alone.
    const QString cwd = QDir::currentPath();

    ModalScript script;
    // Queues the answer for one file dialog. The name is captured by value since the step runs
    // later, when the argument, perhaps a temporary, is gone.
    auto choose = [&](const QString& file) {
        script.OnModal([file](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(dialog);
            // A native dialog would not be a tree of Qt widgets that the script could work on.
            EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
            EXPECT_EQ(Gbk(dialog->windowTitle()), "选择纹理图文件");
            dialog->setDirectory(QFileInfo(file).absolutePath());
            dialog->selectFile(QFileInfo(file).fileName());
            static_cast<QDialog*>(dialog)->accept();
        });
    };
    RunEditor(
        id,
        [&](CDlgObjectSetting_Material* d) {
            choose(good);
            d->findChild<QPushButton*>(IdName(IDC_EDIT_PICTURE))->click();
            EXPECT_EQ(d->m_strNewTexturePath, ToGbk(good));
            choose(ChosenPath("notes.png"));
            // Queued after the file choice because the dialogs come in that order: first the file
            // dialog, then the refusal of the file picked in it.
            script.AcceptMessage();
            d->findChild<QPushButton*>(IdName(IDC_EDIT_PICTURE))->click();
            EXPECT_EQ(d->m_strNewTexturePath, ToGbk(good));  // the earlier choice stays
            EXPECT_EQ(QDir::currentPath(), cwd);
            EXPECT_EQ(d->m_material.m_strTexture, "old.png");  // the record waits for OK
            ClickOk(d);
        },
        script);
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0].text, "文件格式不支持!");
    EXPECT_EQ(script.messages[0].title, "Qor提示");
    // The copy gets a free User_ name and keeps the extension of the chosen file, here jpg.
    EXPECT_EQ(Stored(id).m_strTexture, "User_0.jpg");
    EXPECT_TRUE(FileExists(TexturePath("User_0.jpg")));
    // The replaced picture is removed once the new one is stored; this material was the only one
    // using it.
    EXPECT_FALSE(FileExists(TexturePath("old.png")));
}

TEST_F(MaterialEditor, TheTextureDialogListsPicturesAndStartsWhereThePictureWasLastChosen)
{
    const int id = AddLibraryMaterial("W", "");
    const QString grass = WriteChosenPicture("grass.png", Qt::green);
    QStringList seenFolders;
    QStringList filters;
    ModalScript script;
    auto choose = [&](const QString& file) {
        script.OnModal([&, file](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(dialog);
            seenFolders << dialog->directory().absolutePath();
            filters = dialog->nameFilters();
            // An empty name stands for cancelling; by then the starting folder and the filters
            // have been noted.
            if (file.isEmpty()) return static_cast<QDialog*>(dialog)->reject();
            dialog->setDirectory(QFileInfo(file).absolutePath());
            dialog->selectFile(QFileInfo(file).fileName());
            static_cast<QDialog*>(dialog)->accept();
        });
    };
    // Two editors one after the other: the first picks grass.png, the second just looks where it
    // starts. The folder must therefore outlast the editor that learned it.
    for (const QString& file : {grass, QString()}) {
        RunEditor(
            id,
            [&](CDlgObjectSetting_Material* d) {
                choose(file);
                QWidget* button = d->findChild<QPushButton*>(IdName(IDC_EDIT_PICTURE));
                ClickWhereDrawn(button, button->rect().center());
            },
            script);
    }
    ASSERT_EQ(seenFolders.size(), 2);
    EXPECT_NE(seenFolders[0], QFileInfo(grass).absolutePath());  // nothing chosen before
    EXPECT_EQ(seenFolders[1], QFileInfo(grass).absolutePath());
    // The folder is also in the settings file, not merely in memory.
    EXPECT_NE(SettingsFileText().find("m_strLastPictureFolder=" + ToGbk(QFileInfo(grass).absolutePath())),
              std::string::npos);
    ASSERT_EQ(filters.size(), 2);
    for (const char* pattern : {"*.png", "*.jpg", "*.jpeg", "*.bmp", "*.gif"})
        EXPECT_TRUE(filters[0].contains(QString::fromLatin1(pattern))) << pattern;
    EXPECT_EQ(Gbk(filters[1]), "图形 (*.*)");
}

TEST_F(MaterialEditor, AFailedCopyKeepsTheOldPictureAndStillStores)
{
    const int id = AddLibraryMaterial("W", "old.png");
    WritePicture("old.png", Qt::red);
    ModalScript script;
    script.AcceptMessage();
    RunEditor(
        id,
        [&](CDlgObjectSetting_Material* d) {
            // Set directly, past the check made when a picture is chosen, so that the failure
            // comes from the copying on OK.
            d->m_strNewTexturePath = m_folder + "/vanished.png";
            BoxOf(d, IDC_EDIT_NAME)->setText("W2");
            ClickOk(d);
        },
        script);
    EXPECT_EQ(MessageTexts(script), std::vector<std::string>{"复制文件时出错，请确认文件未被锁定"});
    EXPECT_EQ(script.messages[0].title, Gbk(QApplication::applicationDisplayName()));
    // The failed copy costs the picture alone: the new name is stored, and the record goes on
    // naming the file that is still there.
    EXPECT_EQ(Stored(id).m_strName, "W2");
    EXPECT_EQ(Stored(id).m_strTexture, "old.png");
    EXPECT_TRUE(FileExists(TexturePath("old.png")));
}

TEST_F(MaterialEditor, AHostThatRefusesToStoreKeepsTheDialogOpenAndTheFolderClean)
{
    AddLibraryMaterial("A", "");
    const QString chosen = WriteChosenPicture("p.png", Qt::blue);
    host.Fail("AddMaterial");
    ModalScript script;
    script.AcceptMessage();
    CDlgObjectSetting_Material editor(-1, nullptr);
    // Id -1 together with this mode makes the editor an add without a manager behind it.
    editor.m_mode = MaterialAdd;
    editor.Create(nullptr);
    editor.show();
    BoxOf(&editor, IDC_EDIT_NAME)->setText("New");
    editor.m_strNewTexturePath = ToGbk(chosen);
    ClickOk(&editor);
    EXPECT_TRUE(editor.isVisible());
    // The texture name must be empty again after the refusal, or the open editor would name a file
    // that no longer exists.
    EXPECT_EQ(editor.m_material.m_strTexture, "");
    EXPECT_EQ(MessageTexts(script), std::vector<std::string>{"保存材质失败！"});
    EXPECT_FALSE(FileExists(TexturePath("User_0.png")));
    EXPECT_EQ(host.library.size(), 1u);
}

TEST_F(MaterialEditor, WithoutTheLibraryTheControlsStayEmptyAndOkStopsAtTheFirstBox)
{
    const int id = AddLibraryMaterial("W", "");
    // Set before the editor is built, so the editor has no record to show and its boxes stay
    // blank.
    host.Fail("GetMaterialLibrary");
    ModalScript script;
    script.AcceptMessage();
    RunEditor(
        id,
        [&](CDlgObjectSetting_Material* d) {
            EXPECT_EQ(TextOf(d, IDC_EDIT_NAME), "");
            EXPECT_EQ(TextOf(d, IDC_EDIT_WIDTH), "");
            ClickOk(d);
            static_cast<QDialog*>(d)->reject();
        },
        script);
    // Name and numbers are all blank, yet the message is the one about numbers: those boxes are
    // checked before the name.
    EXPECT_EQ(MessageTexts(script), std::vector<std::string>{"请输入数字"});
    EXPECT_EQ(host.Count("UpdateMaterial"), 0);
}

TEST_F(MaterialEditor, AnUnknownIdShowsTheConstructionValues)
{
    AddLibraryMaterial("W", "");
    ModalScript script;
    RunEditor(
        4242,
        [&](CDlgObjectSetting_Material* d) {
            EXPECT_TRUE(d->m_material == MaterialRecord());
            EXPECT_EQ(TextOf(d, IDC_EDIT_NAME), "");
            // These are the values of a newly built record: diffuse 0.6 stands at 1000 - 600 =
            // 400.
            EXPECT_EQ(SliderOf(d, IDC_EDIT_DIFFUSE)->value(), 400);
            EXPECT_EQ(SliderOf(d, IDC_EDIT_SHININESS)->value(), 0);
            static_cast<QDialog*>(d)->reject();
        },
        script);
    // The id stays at -1; the unknown 4242 is not taken over into the record.
    EXPECT_EQ(last.m_nId, -1);
}

TEST_F(MaterialEditor, OkTellsTheSceneAndSchemeManagers)
{
    // Static so that the factory lambdas below can set the pointers without capturing anything.
    static MessageSink* scene = nullptr;
    static MessageSink* schemes = nullptr;
    WindowSlotRegistrar a(WindowSlot::SceneManager,
                          [] { return static_cast<CModuleDialog*>(scene = new MessageSink); });
    WindowSlotRegistrar b(WindowSlot::SchemeManager,
                          [] { return static_cast<CModuleDialog*>(schemes = new MessageSink); });
    // The sinks must exist before the edit: a factory sets its pointer when it runs, and the
    // checks below go through those pointers.
    SlotInstance(WindowSlot::SceneManager, false, false, nullptr);
    SlotInstance(WindowSlot::SchemeManager, false, false, nullptr);
    const int id = AddLibraryMaterial("Old", "");
    ModalScript script;
    RunEditor(
        id,
        [&](CDlgObjectSetting_Material* d) {
            BoxOf(d, IDC_EDIT_NAME)->setText(QString::fromUtf16(u"新名"));
            ClickOk(d);
        },
        script);
    EXPECT_EQ(scene->renamed, std::vector<std::string>{"Old>新名"});
    // The scheme manager is told to reload and gets no rename message; the scene manager gets the
    // rename.
    EXPECT_EQ(schemes->received, std::vector<unsigned>{WM_RELOAD_SCHEMES});
    // Without a new name only the schemes hear of it.
    RunEditor(
        id, [&](CDlgObjectSetting_Material* d) { ClickOk(d); }, script);
    // Both counts are totals over the two edits: the scene still has its one rename, the schemes
    // have a second reload.
    EXPECT_EQ(scene->received.size(), 1u);
    EXPECT_EQ(schemes->received.size(), 2u);
    SlotInstance(WindowSlot::SceneManager, true, false, nullptr);
    SlotInstance(WindowSlot::SchemeManager, true, false, nullptr);
}

TEST_F(MaterialEditor, AnUndoAndARedoOfItsEditTellTheSceneAndSchemeManagersAsItsOkDid)
{
    static MessageSink* scene = nullptr;
    static MessageSink* schemes = nullptr;
    WindowSlotRegistrar a(WindowSlot::SceneManager,
                          [] { return static_cast<CModuleDialog*>(scene = new MessageSink); });
    WindowSlotRegistrar b(WindowSlot::SchemeManager,
                          [] { return static_cast<CModuleDialog*>(schemes = new MessageSink); });
    SlotInstance(WindowSlot::SceneManager, false, false, nullptr);
    SlotInstance(WindowSlot::SchemeManager, false, false, nullptr);
    // The history is shared, so it is emptied first: Ctrl+Z must meet this test's edit. It is
    // emptied again at the end to leave nothing for the next test.
    History().Clear();
    const int id = AddLibraryMaterial("Old", "");
    auto m = OpenManager();  // where the keys are typed
    ModalScript script;
    // Opened from another window, on the material by id.
    RunEditor(
        id,
        [&](CDlgObjectSetting_Material* d) {
            BoxOf(d, IDC_EDIT_NAME)->setText(QString::fromUtf16(u"新名"));
            ClickOk(d);
        },
        script);
    // The keys go to the active window, and the manager has to be that one after the editor is
    // gone.
    ASSERT_TRUE(ActivateWindow(m.get()));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Stored(id).m_strName, "Old");
    PressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Stored(id).m_strName, "新名");
    // The undo is told as a rename in the other direction, and the redo as the first one again. A
    // listener that follows names therefore ends at the right one after each step.
    EXPECT_EQ(scene->renamed, (std::vector<std::string>{"Old>新名", "新名>Old", "Old>新名"}));
    EXPECT_EQ(schemes->received, (std::vector<unsigned>{WM_RELOAD_SCHEMES, WM_RELOAD_SCHEMES, WM_RELOAD_SCHEMES}));
    History().Clear();
    SlotInstance(WindowSlot::SceneManager, true, false, nullptr);
    SlotInstance(WindowSlot::SchemeManager, true, false, nullptr);
}

TEST_F(MaterialEditor, AddFromTheManagerAppendsTheStoredMaterial)
{
    AddLibraryMaterial("A", "");
    auto m = OpenManager();
    const QString sun = WriteChosenPicture("sun.png", Qt::yellow);
    ModalScript script;
    script.OnModal([&](QWidget* w) {
        auto* d = qobject_cast<CDlgObjectSetting_Material*>(w);
        EXPECT_EQ(d->m_mode, MaterialAdd);
        // 0.416 differs from the 0.6 of a plain MaterialRecord, which shows that an add starts
        // from defaults of its own.
        EXPECT_EQ(d->m_material.m_dDiffuse, 0.416);  // the new-material defaults
        EXPECT_EQ(TextOf(d, IDC_EDIT_WIDTH), "3.00");
        // Sets the picture without the file dialog, as if it had been chosen and accepted.
        d->m_strNewTexturePath = ToGbk(sun);
        ClickOk(d);
    });
    // Returns after the modal editor is closed, so the library can be checked without waiting.
    m->OnCommand(ID_MTL_ADD);
    ASSERT_EQ(host.library.size(), 2u);
    // The name was not touched, so this is the one that the add proposed.
    EXPECT_EQ(host.library[1].m_strName, "新建材质_0");
    EXPECT_EQ(host.library[1].m_strTexture, "User_0.png");
    ASSERT_EQ(m->ListModel()->Count(), 2);
    EXPECT_EQ(m->ListModel()->Row(1).id, host.library[1].m_nId);
    EXPECT_TRUE(Near(BigPictureColour(*m, 1), Qt::yellow));
    // The commands keep a library of their own next to the host's and the list's rows; the new
    // material must be in all three.
    EXPECT_EQ(m->Commands().Library().back().m_nId, host.library[1].m_nId);
}

TEST_F(MaterialEditor, ARefusedUpdateKeepsTheOldPictureAndRemovesTheNewCopy)
{
    const int id = AddLibraryMaterial("W", "old.png");
    WritePicture("old.png", Qt::red);
    const QString chosen = WriteChosenPicture("new.png", Qt::blue);
    // The failure comes late on purpose: the picture is chosen and the checks pass, then the host
    // turns the update down.
    host.Fail("UpdateMaterial");
    ModalScript script;
    script.AcceptMessage();
    const int result = RunEditor(
        id,
        [&](CDlgObjectSetting_Material* d) {
            d->m_strNewTexturePath = ToGbk(chosen);
            ClickOk(d);
            // The editor must be back at the stored name, since the record in the host still
            // points to old.png.
            EXPECT_EQ(d->m_material.m_strTexture, "old.png");
        },
        script);
    EXPECT_EQ(result, 0);  // still open
    EXPECT_EQ(MessageTexts(script), std::vector<std::string>{"保存材质失败！"});
    EXPECT_TRUE(FileExists(TexturePath("old.png")));
    EXPECT_FALSE(FileExists(TexturePath("User_0.png")));
}

TEST_F(MaterialEditor, ALongNameIsStoredWhole)
{
    const int id = AddLibraryMaterial("W", "");
    // 5000 characters fit a QLineEdit, whose default limit is 32767, so a shortened name would
    // have been cut by the editor or the storing.
    const std::string longName(5000, 'n');
    ModalScript script;
    RunEditor(
        id,
        [&](CDlgObjectSetting_Material* d) {
            BoxOf(d, IDC_EDIT_NAME)->setText(QString::fromStdString(longName));
            ClickOk(d);
        },
        script);
    EXPECT_EQ(Stored(id).m_strName, longName);
}

TEST_F(MaterialEditor, KeysTheWheelAndADragWhereTheSlidersAreDrawnAreStoredOnOk)
{
    const int id = AddLibraryMaterial("W", "");
    host.library.back().m_dTransparency = 0.4;
    host.library.back().m_dTextureWeight = 0.5;
    ModalScript script;
    RunEditor(
        id,
        [&](CDlgObjectSetting_Material* d) {
            QSlider* weight = SliderOf(d, IDC_EDIT_WEIGHT_SLIDER);
            weight->setFocus();
            // End goes to the maximum, 1000, which is 100.00 percent.
            QTest::keyClick(weight, Qt::Key_End);
            EXPECT_EQ(Gbk(d->findChild<QLabel*>(IdName(IDC_EDIT_WEIGHT_LABEL))->text()), "纹理比重100.00%");
            QSlider* ambient = SliderOf(d, IDC_EDIT_AMBIENT);
            ambient->setFocus();
            QTest::keyClick(ambient, Qt::Key_PageUp);  // one page step: 800 to 810
            QSlider* transparency = SliderOf(d, IDC_EDIT_TRANSPARENCY_SLIDER);
            // 120 is one notch of the wheel. By Qt's default a notch scrolls three lines, here
            // three single steps, so the slider goes from 400 to 403 and the box to 40.30.
            WheelWhereDrawn(transparency, transparency->rect().center(), 120);
            EXPECT_EQ(TextOf(d, IDC_EDIT_TRANSPARENCY), "40.30");
            QSlider* offset = SliderOf(d, IDC_EDIT_OFFSET_X_SLIDER);
            // Lets go 20 pixels past the right end, so the handle must stop at the maximum and not
            // run on.
            DragWhereDrawn(offset, SliderHandleCentre(offset), QPoint(offset->width() + 20, offset->height() / 2));
            EXPECT_EQ(TextOf(d, IDC_EDIT_OFFSET_X), "100.00");
            ClickOk(d);
        },
        script);
    ASSERT_EQ(host.Count("UpdateMaterial"), 1);
    const MaterialRecord& s = Stored(id);
    EXPECT_EQ(s.m_dTextureWeight, 1.0);
    // The slider stood at 810 after the page step: (1000 - 810) / 1000 = 0.19. The comparison
    // allows the last bits to differ, as these fractions have no exact double.
    EXPECT_DOUBLE_EQ(s.m_dAmbient, 0.19);
    EXPECT_DOUBLE_EQ(s.m_dTransparency, 0.403);
    EXPECT_EQ(s.m_dOffsetX, 1.0);
}

namespace {
QLabel* LabelOf(QWidget* d, int id) { return d->findChild<QLabel*>(IdName(id)); }
// A missing label gives a text naming its id, so the comparison fails with a readable message and
// the step goes on.
std::string LabelText(QWidget* d, int id)
{
    QLabel* l = LabelOf(d, id);
    return l ? Gbk(l->text()) : "<no label " + std::to_string(id) + ">";
}
// The colour at the middle of a label's picture.
QColor PreviewColour(QWidget* d)
{
    const QPixmap p =
        LabelOf(d, IDC_EDIT_TEXTURE_PREVIEW) ? LabelOf(d, IDC_EDIT_TEXTURE_PREVIEW)->pixmap() : QPixmap();
    // No label or no picture gives an invalid colour. The middle pixel is taken to stay clear of
    // the edges.
    return p.isNull() ? QColor() : p.toImage().pixelColor(p.width() / 2, p.height() / 2);
}
// The widget a click at the centre of w reaches from its window.
QWidget* ReachedAt(QWidget* w) { return WidgetDrawnAt(w, w->rect().center()); }
}  // namespace

TEST_F(MaterialEditor, ShowsTheTextureItsPreviewAndTheSliderValues)
{
    const int id = AddLibraryMaterial("砖墙", "brick.png");
    WritePicture("brick.png", Qt::red);
    MaterialRecord& r = host.library.back();
    r.m_dTransparency = 0.25;
    r.m_dShininess = 100.0;  // beyond the slider: shown as stored until the slider moves
    const QString grass = WriteChosenPicture("草地.jpg", Qt::green, QSize(16, 16), "JPG");
    ModalScript script;
    RunEditor(
        id,
        [&](CDlgObjectSetting_Material* d) {
            EXPECT_EQ(LabelText(d, IDC_EDIT_TEXTURE_NAME), "brick.png");
            EXPECT_TRUE(Near(PreviewColour(d), Qt::red, 30));
            EXPECT_EQ(LabelText(d, IDC_EDIT_AMBIENT_VALUE), "0.20");
            EXPECT_EQ(LabelText(d, IDC_EDIT_DIFFUSE_VALUE), "0.60");
            EXPECT_EQ(LabelText(d, IDC_EDIT_SPECULAR_VALUE), "0.20");
            // The slider cannot show 100, so the label must take its text from the record and not
            // from the slider's position.
            EXPECT_EQ(LabelText(d, IDC_EDIT_SHININESS_VALUE), "100.00");
            EXPECT_EQ(LabelText(d, IDC_EDIT_TRANSPARENCY_VALUE), "25.00%");
            // Each value stands beside its slider, drawn where a click reaches it.
            for (int v = 0; v < 4; ++v) {
                // Relies on the ids of the four lighting sliders, and of their four labels,
                // following one another in the same order.
                QSlider* s = SliderOf(d, IDC_EDIT_AMBIENT + v);
                QLabel* l = LabelOf(d, IDC_EDIT_AMBIENT_VALUE + v);
                ASSERT_TRUE(l) << v;
                EXPECT_NEAR(l->geometry().center().x(), s->geometry().center().x(), 4) << v;
                EXPECT_GE(l->geometry().top(), s->geometry().bottom()) << v;
                EXPECT_EQ(ReachedAt(l), l) << v;
            }
            // The label pointers are used directly below, so a missing one has to end the step
            // here.
            ASSERT_TRUE(LabelOf(d, IDC_EDIT_TRANSPARENCY_VALUE) && LabelOf(d, IDC_EDIT_TEXTURE_NAME));
            EXPECT_NEAR(LabelOf(d, IDC_EDIT_TRANSPARENCY_VALUE)->geometry().center().y(),
                        SliderOf(d, IDC_EDIT_TRANSPARENCY_SLIDER)->geometry().center().y(), 4);
            EXPECT_GT(LabelOf(d, IDC_EDIT_TRANSPARENCY_VALUE)->geometry().left(),
                      SliderOf(d, IDC_EDIT_TRANSPARENCY_SLIDER)->geometry().right());
            EXPECT_GT(LabelOf(d, IDC_EDIT_TEXTURE_NAME)->geometry().top(),
                      d->findChild<QPushButton*>(IdName(IDC_EDIT_PICTURE))->geometry().bottom());
            EXPECT_EQ(ReachedAt(LabelOf(d, IDC_EDIT_TEXTURE_NAME)), LabelOf(d, IDC_EDIT_TEXTURE_NAME));

            // Keys move a lighting slider: its value follows.
            QSlider* diffuse = SliderOf(d, IDC_EDIT_DIFFUSE);
            diffuse->setFocus();
            QTest::keyClick(diffuse, Qt::Key_Home);
            // Home is position 0, and on a reversed slider that is the full value, 1.00.
            EXPECT_EQ(LabelText(d, IDC_EDIT_DIFFUSE_VALUE), "1.00");
            QTest::keyClick(SliderOf(d, IDC_EDIT_SHININESS), Qt::Key_End);
            // The first move gives up the stored 100: End is position 1000 and so 0.00.
            EXPECT_EQ(LabelText(d, IDC_EDIT_SHININESS_VALUE), "0.00");
            // A typed transparency shows beside its slider too.
            BoxOf(d, IDC_EDIT_TRANSPARENCY)->setText("40");
            EXPECT_EQ(LabelText(d, IDC_EDIT_TRANSPARENCY_VALUE), "40.00%");

            // A newly chosen picture shows at once, before OK.
            script.OnModal([&](QWidget* w) {
                auto* dialog = qobject_cast<QFileDialog*>(w);
                dialog->setDirectory(QFileInfo(grass).absolutePath());
                dialog->selectFile(QFileInfo(grass).fileName());
                static_cast<QDialog*>(dialog)->accept();
            });
            QPushButton* choose = d->findChild<QPushButton*>(IdName(IDC_EDIT_PICTURE));
            ClickWhereDrawn(choose, choose->rect().center());
            // Before OK the label has the chosen file's own name; the User_ name comes with the
            // copy.
            EXPECT_EQ(LabelText(d, IDC_EDIT_TEXTURE_NAME), "草地.jpg");
            // The wider tolerance leaves room for what JPG compression does to the colour.
            EXPECT_TRUE(Near(PreviewColour(d), Qt::green, 40));
            static_cast<QDialog*>(d)->reject();
        },
        script);
}

TEST_F(MaterialEditor, CancelDiscardsTheEditAndTellsTheHostNothing)
{
    WritePicture("brick.png", Qt::red);
    const QString grass = WriteChosenPicture("grass.png", Qt::green);
    // Cancel's button, Escape and the close box all leave the same way.
    struct Case {
        const char* how;
        std::function<void(QWidget*)> leave;
    } cases[] = {
        {"button",
         [](QWidget* d) {
             QPushButton* cancel = d->findChild<QPushButton*>(IdName(IDCANCEL));
             ASSERT_TRUE(cancel);
             EXPECT_EQ(Gbk(cancel->text()), "取消");
             // The button must be on top at its centre, or the click below would go to another
             // widget.
             EXPECT_EQ(ReachedAt(cancel), cancel);
             QPushButton* ok = d->findChild<QPushButton*>(IdName(IDOK));
             EXPECT_EQ(cancel->geometry().top(), ok->geometry().top());  // beside OK, which stays
             EXPECT_LT(cancel->geometry().right(), ok->geometry().left());
             ClickWhereDrawn(cancel, cancel->rect().center());
         }},
        {"escape", [](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); }},
        {"close box", [](QWidget* d) { d->close(); }},
    };
    for (const Case& c : cases) {
        const int id = AddLibraryMaterial(std::string("墙") + c.how, "brick.png");
        // A copy, so that it stays as it was whatever the editor does to the library.
        const MaterialRecord before = host.library.back();
        ModalScript script;
        const int result = RunEditor(
            id,
            [&](CDlgObjectSetting_Material* d) {
                // Cleared inside the step: what the editor asks the host while opening is not
                // counted, just what follows from editing and leaving.
                host.ClearCalls();
                // Changes one thing of each kind, a text, a slider, a check box and a picture, so
                // that none of them can reach the host or the record unnoticed.
                BoxOf(d, IDC_EDIT_NAME)->setText("改过的名字");
                QTest::keyClick(SliderOf(d, IDC_EDIT_AMBIENT), Qt::Key_Home);
                CheckOf(d, IDC_EDIT_CAST_SHADOW)->click();
                d->m_strNewTexturePath = ToGbk(grass);
                c.leave(d);
            },
            script);
        // The three ways must end with the same result, so a caller need not know how the editor
        // was left.
        EXPECT_EQ(result, IDCANCEL) << c.how;
        EXPECT_TRUE(host.calls.empty()) << c.how << ": " << (host.calls.empty() ? "" : host.calls[0].Text());
        EXPECT_TRUE(host.library.back() == before) << c.how;
        EXPECT_TRUE(last == before) << c.how;  // what the opener reads back is the material as it was
        EXPECT_FALSE(FileExists(TexturePath("User_0.png"))) << c.how;
    }
}

TEST_F(MaterialEditor, CancelInTheManagerLeavesTheListAsItWas)
{
    WritePicture("brick.png", Qt::red);
    const int id = AddLibraryMaterial("砖墙", "brick.png");
    auto m = OpenManager();
    Select(*m, {0});
    ModalScript script;
    script.OnModal([](QWidget* d) {
        BoxOf(d, IDC_EDIT_NAME)->setText("别的");
        QPushButton* cancel = d->findChild<QPushButton*>(IdName(IDCANCEL));
        if (!cancel) {
            ADD_FAILURE() << "no Cancel button";
            // Without this the modal editor would stay open and OnCommand below would not return.
            static_cast<QDialog*>(d)->reject();
            return;
        }
        ClickWhereDrawn(cancel, cancel->rect().center());
    });
    // Cleared after opening and selecting, so the sum below counts just what the cancelled edit
    // caused.
    host.ClearCalls();
    m->OnCommand(ID_MTL_MODIFY);  // "修改材质"
    ASSERT_TRUE(script.Finished());
    // Adding the three counts is enough, since a sum of 0 means that each of them is 0.
    EXPECT_EQ(host.Count("UpdateMaterial") + host.Count("AddMaterial") + host.Count("UpdateScene"), 0);
    EXPECT_EQ(m->ListModel()->Row(0).name, "砖墙");
    EXPECT_EQ(m->ListModel()->Row(0).id, id);
    EXPECT_EQ(host.library[0].m_strName, "砖墙");
}
