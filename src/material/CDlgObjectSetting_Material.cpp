/*
 * Runs a modal editor for one material record, turning text boxes, sliders and check boxes into
 * fields of m_material and storing the result in the host on OK. A value with both a box and a
 * slider has a rule for each: the slider's rule writes the box, and the box's rule stores the
 * value and moves the slider with its signals blocked, which keeps the two from calling each other
 * forever. Texture width and length are instead a base text multiplied by a factor. OnInitDialog
 * connects the rules before it fills the controls, so filling a box already writes to the record.
 * OnOK collects what is still only in the boxes, checks it, stores it, and then tells the other
 * windows.
 */
#include "material/CDlgObjectSetting_Material.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include "MaterialResources.h"
#include "frame/ModuleMessages.h"
#include "frame/ModuleState.h"
#include "frame/Settings.h"
#include "frame/WindowSlots.h"
#include "material/MaterialEditorMath.h"
#include "material/MaterialNames.h"
#include "material/MaterialRecordOps.h"
#include "material/MaterialSteps.h"
#include "material/MaterialStore.h"
#include "material/MaterialThumbnails.h"
#include "platform/FileOps.h"
#include "platform/GbkText.h"
#include "platform/MessageBox.h"
#include "platform/Picture.h"
#include "platform/ResourceSwitch.h"
#include "platform/ToolkitTranslation.h"
#include "frame/ModuleUsage.h"

// The texture's width and length: each has its box, a scale factor box and slider, and the base
// the factor multiplies (the box's text when it last lost the focus).
struct TextureScaleAxis {
    // Control ids. The struct stays outside the unnamed namespace because the class header
    // forward-declares it for its private methods.
    int box, factorBox, slider;
    // Pointers to members let ApplyScale and TakeScaleBase serve both width and length with the
    // same code.
    double MaterialRecord::*value;
    std::string CDlgObjectSetting_Material::*base;
};

namespace {
// The folder a picture was last chosen from, where the next choice starts.
const char* const kPictureFolderSection = "FaceStyleManager";
const char* const kPictureFolderKey = "m_strLastPictureFolder";

// "图片 (*.bmp *.jpg ...)": every picture format the reader knows, by its file name patterns.
QString PictureFilesFilter()
{
    // Lower-casing comes before removeDuplicates, so two spellings of one format, such as JPG and
    // jpg, collapse into a single *.jpg pattern.
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format).toLower();
    patterns.removeDuplicates();
    patterns.sort();
    return Tr("图片") + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// Boxes whose text counts at each change. The width and length boxes are left out on purpose:
// ApplyScale writes to them itself, and a typed text there becomes the new base only when the box
// loses the focus.
const int kTextRuleBoxes[] = {IDC_EDIT_TRANSPARENCY, IDC_EDIT_OFFSET_X, IDC_EDIT_OFFSET_Y, IDC_EDIT_WIDTH_FACTOR,
                              IDC_EDIT_LENGTH_FACTOR};
const int kRuleSliders[] = {
    IDC_EDIT_TRANSPARENCY_SLIDER, IDC_EDIT_AMBIENT,      IDC_EDIT_DIFFUSE,       IDC_EDIT_SPECULAR,
    IDC_EDIT_SHININESS,           IDC_EDIT_WIDTH_SLIDER, IDC_EDIT_LENGTH_SLIDER, IDC_EDIT_OFFSET_X_SLIDER,
    IDC_EDIT_OFFSET_Y_SLIDER,     IDC_EDIT_WEIGHT_SLIDER};

// These constants take the addresses of m_strWidthBase and m_strLengthBase from outside the class,
// so those members have to stay accessible here.
const TextureScaleAxis kWidthAxis{IDC_EDIT_WIDTH, IDC_EDIT_WIDTH_FACTOR, IDC_EDIT_WIDTH_SLIDER,
                                  &MaterialRecord::m_dTextureWidth, &CDlgObjectSetting_Material::m_strWidthBase};
const TextureScaleAxis kLengthAxis{IDC_EDIT_LENGTH, IDC_EDIT_LENGTH_FACTOR, IDC_EDIT_LENGTH_SLIDER,
                                   &MaterialRecord::m_dTextureLength,
                                   &CDlgObjectSetting_Material::m_strLengthBase};
const TextureScaleAxis* const kScaleAxes[] = {&kWidthAxis, &kLengthAxis};

// Each lighting slider and the transparency slider with the label that shows its value.
struct SliderValueLabel {
    int slider, label;
    bool percent;  // transparency shows percents, the lighting coefficients the value itself
};
const SliderValueLabel kValueLabels[] = {
    {IDC_EDIT_AMBIENT, IDC_EDIT_AMBIENT_VALUE, false},
    {IDC_EDIT_DIFFUSE, IDC_EDIT_DIFFUSE_VALUE, false},
    {IDC_EDIT_SPECULAR, IDC_EDIT_SPECULAR_VALUE, false},
    {IDC_EDIT_SHININESS, IDC_EDIT_SHININESS_VALUE, false},
    {IDC_EDIT_TRANSPARENCY_SLIDER, IDC_EDIT_TRANSPARENCY_VALUE, true},
};

MaterialEditMode EditorMode(MaterialEditMode m)
{
    return m == MaterialAdd || m == MaterialCopy ? m : MaterialModify;
}
}  // namespace

MaterialRecord RunMaterialEditor(QWidget* owner, int materialId)
{
    // Declared before the editor, so it is destroyed after it and covers the dialog's whole
    // lifetime.
    CResourceSwitch resources;
    CDlgObjectSetting_Material editor(materialId, owner);
    editor.DoModal();
    // The result of DoModal is not passed on. After Cancel this is the record as it was opened,
    // because OnCancel puts m_opened back; after OK it is the stored one.
    return editor.m_material;
}

// The host handle is kept by reference, not copied, so it has to outlive the dialog.
CDlgObjectSetting_Material::CDlgObjectSetting_Material(const MaterialEditorRequest& request, QWidget* owner,
                                                       const HostHandle& host)
    : CModuleDialog(kMaterialEditorDialog, owner), m_host(host), m_request(request),
      m_mode(EditorMode(request.mode))
{
}

CDlgObjectSetting_Material::CDlgObjectSetting_Material(int materialId, QWidget* owner, const HostHandle& host)
    : CModuleDialog(kMaterialEditorDialog, owner), m_host(host), m_nMaterialId(materialId), m_mode(MaterialModify)
{
}

// These three lookups give null when the control is missing or is of another widget type, which is
// why most callers test the result.
QLineEdit* CDlgObjectSetting_Material::Box(int id) const { return qobject_cast<QLineEdit*>(Control(id)); }
QSlider* CDlgObjectSetting_Material::Slider(int id) const { return qobject_cast<QSlider*>(Control(id)); }
QCheckBox* CDlgObjectSetting_Material::Check(int id) const { return qobject_cast<QCheckBox*>(Control(id)); }

std::string CDlgObjectSetting_Material::BoxText(int id) const
{
    // A missing box reads as an empty text, so callers can't tell it from a box the user left
    // empty.
    QLineEdit* box = Box(id);
    return box ? ToGbk(box->text()) : std::string();
}

void CDlgObjectSetting_Material::SetBoxText(int id, const std::string& text)
{
    QLineEdit* box = Box(id);
    if (!box) return;
    const QString t = FromGbk(text);
    // QLineEdit emits textChanged only when the text differs. Without the direct call, a slider
    // move too small to change the formatted text would leave the slider's raw value in the record
    // instead of the value the box shows.
    if (box->text() == t) RunTextRule(id);  // the rule runs also when the text stays the same
    else box->setText(t);                   // textChanged runs it
}

void CDlgObjectSetting_Material::SetSliderPosition(int id, int position)
{
    if (QSlider* s = Slider(id)) {
        // With the signals blocked, neither the slider's rule nor its value label reacts. Code
        // that moves a slider this way has to update the label itself where there is one.
        const QSignalBlocker quiet(s);
        s->setValue(position);
    }
}

void CDlgObjectSetting_Material::ConnectRules()
{
    for (int id : kTextRuleBoxes)
        if (QLineEdit* box = Box(id)) connect(box, &QLineEdit::textChanged, this, [this, id] { RunTextRule(id); });
    for (int id : kRuleSliders) {
        QSlider* s = Slider(id);
        if (!s) continue;
        // The value counts when the user lets go: a drag's release, or a key or page step.
        connect(s, &QSlider::sliderReleased, this, [this, id] { RunSliderRule(id); });
        // valueChanged also fires throughout a drag, when isSliderDown is true. Those steps are
        // skipped here and the release handler above runs the rule once; keyboard, page and wheel
        // steps never set the slider down, so they run it at once.
        connect(s, &QSlider::valueChanged, this, [this, id, s] {
            if (!s->isSliderDown()) RunSliderRule(id);
        });
    }
    // The check boxes use clicked, which only a user action emits, not toggled. OnInitDialog and
    // SwitchKeepingTheOtherOn can therefore call setChecked without starting these handlers.
    if (QCheckBox* c = Check(IDC_EDIT_TRANSLUCENT))
        connect(c, &QCheckBox::clicked, this, [this] { OnTranslucentClicked(); });
    if (QCheckBox* c = Check(IDC_EDIT_LIGHTING))
        connect(c, &QCheckBox::clicked, this, [this] { OnLightingClicked(); });
    if (QCheckBox* c = Check(IDC_EDIT_TEXTURE))
        connect(c, &QCheckBox::clicked, this, [this] { OnTextureClicked(); });
    if (QCheckBox* c = Check(IDC_EDIT_CAST_SHADOW))
        connect(c, &QCheckBox::clicked, this, [this](bool on) { m_material.m_bCastShadow = on; });
    if (auto* mapping = qobject_cast<QComboBox*>(Control(IDC_EDIT_MAPPING)))
        connect(mapping, QOverload<int>::of(&QComboBox::activated), this, [this](int entry) {
            // The entry number doubles as the index into kMappingValues, because OnInitDialog adds
            // the entries in table order. activated is not emitted by setCurrentIndex, so filling
            // the combo leaves the record alone.
            if (entry >= 0 && entry < kMappingCount) m_material.m_nMapping = kMappingValues[entry];
        });
    if (auto* picture = qobject_cast<QPushButton*>(Control(IDC_EDIT_PICTURE)))
        connect(picture, &QPushButton::clicked, this, [this] { ChoosePicture(); });
    // These boxes have no text rule; eventFilter takes their text when the focus leaves them.
    for (int id : {IDC_EDIT_NAME, IDC_EDIT_WIDTH, IDC_EDIT_LENGTH})
        if (QWidget* w = Control(id)) w->installEventFilter(this);
}

void CDlgObjectSetting_Material::RunTextRule(int id)
{
    // This runs on every keystroke, half-typed text included: typing 35 for the transparency
    // stores 0.03 after the first digit and 0.35 after the second. Nothing is refused here;
    // CheckBoxes judges the texts on OK.
    const double v = AtoF(BoxText(id));
    switch (id) {
    case IDC_EDIT_TRANSPARENCY:
        // Boxes hold percents and the record holds fractions, so 25 in the box is stored as 0.25.
        // The same goes for the two offsets.
        m_material.m_dTransparency = v / 100;
        SetSliderPosition(IDC_EDIT_TRANSPARENCY_SLIDER, LinearSliderPosition(m_material.m_dTransparency));
        break;
    case IDC_EDIT_OFFSET_X:
        m_material.m_dOffsetX = v / 100;
        SetSliderPosition(IDC_EDIT_OFFSET_X_SLIDER, LinearSliderPosition(m_material.m_dOffsetX));
        break;
    case IDC_EDIT_OFFSET_Y:
        m_material.m_dOffsetY = v / 100;
        SetSliderPosition(IDC_EDIT_OFFSET_Y_SLIDER, LinearSliderPosition(m_material.m_dOffsetY));
        break;
    // Only the applied factor goes through ClampScaleFactor. The factor box keeps what was typed,
    // since rewriting it would disturb the user in the middle of a number.
    case IDC_EDIT_WIDTH_FACTOR: ApplyScale(kWidthAxis, ClampScaleFactor(v), false); break;
    case IDC_EDIT_LENGTH_FACTOR: ApplyScale(kLengthAxis, ClampScaleFactor(v), false); break;
    default: break;
    }
}

void CDlgObjectSetting_Material::RunSliderRule(int id)
{
    QSlider* slider = Slider(id);
    if (!slider) return;
    const int p = slider->value();
    switch (id) {
    case IDC_EDIT_TRANSPARENCY_SLIDER:
        m_material.m_dTransparency = LinearSliderValue(p);
        // SetBoxText runs the box's rule, which stores the transparency again from the formatted
        // text and moves the slider to match. The record thus ends up holding exactly what the box
        // shows, not the raw slider value.
        SetBoxText(IDC_EDIT_TRANSPARENCY, FormatTwoDecimals(m_material.m_dTransparency * 100));
        break;
    // The lighting coefficients have no text box, so the slider value is final here. Their labels
    // are updated by the connections made in ConnectValueLabels.
    case IDC_EDIT_AMBIENT: m_material.m_dAmbient = LightingSliderValue(p); break;
    case IDC_EDIT_DIFFUSE: m_material.m_dDiffuse = LightingSliderValue(p); break;
    case IDC_EDIT_SPECULAR: m_material.m_dSpecular = LightingSliderValue(p); break;
    case IDC_EDIT_SHININESS: m_material.m_dShininess = LightingSliderValue(p); break;
    case IDC_EDIT_WIDTH_SLIDER: ApplyScale(kWidthAxis, ScaleFactorFromPosition(p), true); break;
    case IDC_EDIT_LENGTH_SLIDER: ApplyScale(kLengthAxis, ScaleFactorFromPosition(p), true); break;
    case IDC_EDIT_OFFSET_X_SLIDER:
        m_material.m_dOffsetX = LinearSliderValue(p);
        SetBoxText(IDC_EDIT_OFFSET_X, FormatTwoDecimals(m_material.m_dOffsetX * 100));
        break;
    case IDC_EDIT_OFFSET_Y_SLIDER:
        m_material.m_dOffsetY = LinearSliderValue(p);
        SetBoxText(IDC_EDIT_OFFSET_Y, FormatTwoDecimals(m_material.m_dOffsetY * 100));
        break;
    case IDC_EDIT_WEIGHT_SLIDER:
        // The weight has no text box either, and its label is not in kValueLabels, so it changes
        // only here, once the slider is released or stepped.
        m_material.m_dTextureWeight = LinearSliderValue(p);
        UpdateWeightLabel();
        break;
    default: break;
    }
}

void CDlgObjectSetting_Material::ApplyScale(const TextureScaleAxis& axis, double factor, bool fromSlider)
{
    // The factor multiplies the base, never the current value, so repeated changes do not pile up:
    // with a base of 200, a factor of 1.5 gives 300 and a following factor of 2 gives 400, not
    // 600.
    m_material.*axis.value = AtoF(this->*axis.base) * factor;
    // This leaves the base alone, because the width and length boxes have no textChanged rule.
    if (QLineEdit* box = Box(axis.box)) box->setText(FromGbk(FormatTwoDecimals(m_material.*axis.value)));
    // The other control of the pair follows: the factor box runs its own rule, the slider only moves.
    if (fromSlider) SetBoxText(axis.factorBox, FormatTwoDecimals(factor));
    else SetSliderPosition(axis.slider, ScalePositionFromFactor(factor));
}

void CDlgObjectSetting_Material::TakeScaleBase(const TextureScaleAxis& axis)
{
    // Whatever the box shows becomes the new base, including a number ApplyScale put there. Later
    // factors count from it: after a base of 200 was scaled to 400 and taken, a factor of 1.5
    // gives 600.
    this->*axis.base = BoxText(axis.box);
    m_material.*axis.value = AtoF(this->*axis.base);
}

void CDlgObjectSetting_Material::UpdateWeightLabel()
{
    if (auto* label = qobject_cast<QLabel*>(Control(IDC_EDIT_WEIGHT_LABEL)))
        label->setText(FromGbk(FormatWeightLabel(m_material.m_dTextureWeight)));
}

void CDlgObjectSetting_Material::ConnectValueLabels()
{
    for (const SliderValueLabel& v : kValueLabels)
        if (QSlider* s = Slider(v.slider)) {
            // The percent flag also selects the conversion from position to value. An entry added
            // to kValueLabels with percent set is read through LinearSliderValue, any other
            // through LightingSliderValue.
            const bool lighting = !v.percent;
            // Unlike the rules, this also follows a drag in progress, so the label shows the
            // coming value while the record still holds the old one until the release.
            connect(s, &QSlider::valueChanged, this, [this, v, lighting](int p) {
                ShowSliderValue(v.slider, lighting ? LightingSliderValue(p) : LinearSliderValue(p));
            });
        }
    // Typing a transparency moves its slider quietly; the value label follows the typed value.
    if (QLineEdit* box = Box(IDC_EDIT_TRANSPARENCY))
        connect(box, &QLineEdit::textChanged, this,
                [this] { ShowSliderValue(IDC_EDIT_TRANSPARENCY_SLIDER, m_material.m_dTransparency); });
    // toggled, unlike clicked, also fires when code changes the state, but not when setChecked
    // repeats the present state. That is why OnInitDialog also sets the label's enabled state
    // itself.
    if (QCheckBox* c = Check(IDC_EDIT_TRANSLUCENT))
        connect(c, &QCheckBox::toggled, this, [this](bool on) {
            if (QWidget* label = Control(IDC_EDIT_TRANSPARENCY_VALUE)) label->setEnabled(on);
        });
}

void CDlgObjectSetting_Material::ShowSliderValue(int sliderId, double value)
{
    // The slider id serves only as the key to the label; the value is the caller's and need not
    // match the slider's position. A transparency of 0.35 is shown as 35 percent, while a lighting
    // value of 0.35 is shown as it is.
    for (const SliderValueLabel& v : kValueLabels)
        if (v.slider == sliderId)
            if (auto* label = qobject_cast<QLabel*>(Control(v.label)))
                label->setText(
                    FromGbk(v.percent ? FormatTwoDecimals(value * 100) + "%" : FormatTwoDecimals(value)));
}

void CDlgObjectSetting_Material::ShowTexture()
{
    auto* name = qobject_cast<QLabel*>(Control(IDC_EDIT_TEXTURE_NAME));
    auto* preview = qobject_cast<QLabel*>(Control(IDC_EDIT_TEXTURE_PREVIEW));
    MaterialThumbnails t;
    std::string file;
    // A picture chosen in this dialog takes precedence over the material's texture. The record's
    // texture name is not changed by choosing; the path waits in m_strNewTexturePath until
    // StoreMaterial passes it on.
    if (!m_strNewTexturePath.empty()) {
        file = FileNamePart(m_strNewTexturePath);
        // On failure the thumbnails are reset, so nothing partly filled reaches the preview.
        if (!MakeFileThumbnails(m_strNewTexturePath, &t)) t = MaterialThumbnails();
    } else {
        file = m_material.m_strTexture;
        // The picture the material list shows for it (the placeholder when the texture is unreadable).
        t = MakeMaterialThumbnails(m_host.Get(), m_material);
    }
    if (name) {
        name->setText(FromGbk(file));
        name->setToolTip(FromGbk(m_strNewTexturePath.empty() ? t.path : m_strNewTexturePath));
    }
    // An empty pixmap clears the label; otherwise the previous picture would stay visible beside
    // the new file name.
    if (preview) preview->setPixmap(t.small.isNull() ? QPixmap() : QPixmap::fromImage(t.small));
}

void CDlgObjectSetting_Material::OnTranslucentClicked()
{
    const bool on = Check(IDC_EDIT_TRANSLUCENT)->isChecked();
    if (QWidget* box = Control(IDC_EDIT_TRANSPARENCY)) box->setEnabled(on);
    if (QSlider* s = Slider(IDC_EDIT_TRANSPARENCY_SLIDER)) {
        // The box and slider are only disabled, so switching translucency off and on again brings
        // the slider's value back, although the record held 0 in between.
        s->setEnabled(on);
        // Checked again, the transparency comes from the slider; the box keeps its text.
        m_material.m_dTransparency = on ? LinearSliderValue(s->value()) : 0.0;
    }
}

namespace {
// Lighting and texture are never both off: the box clicked off while the other is off switches
// the other on.
void SwitchKeepingTheOtherOn(QCheckBox* clicked, bool& clickedValue, QCheckBox* other, bool& otherValue)
{
    if (!clicked->isChecked() && !other->isChecked()) {
        // By the time clicked is emitted the box already has its new state. setChecked does not
        // emit clicked, so the other box's handler does not run and its value has to be stored by
        // hand: switching lighting off while texture is off gives lighting false and texture true.
        other->setChecked(true);
        otherValue = true;
    }
    clickedValue = clicked->isChecked();
}
}  // namespace

void CDlgObjectSetting_Material::OnLightingClicked()
{
    SwitchKeepingTheOtherOn(Check(IDC_EDIT_LIGHTING), m_material.m_bLighting, Check(IDC_EDIT_TEXTURE),
                            m_material.m_bTexture);
}

void CDlgObjectSetting_Material::OnTextureClicked()
{
    SwitchKeepingTheOtherOn(Check(IDC_EDIT_TEXTURE), m_material.m_bTexture, Check(IDC_EDIT_LIGHTING),
                            m_material.m_bLighting);
}

void CDlgObjectSetting_Material::TakeNameFromBox()
{
    // While the user types, m_strName still holds the earlier name; it is refreshed when the box
    // loses the focus and again in OnOK.
    if (QLineEdit* box = Box(IDC_EDIT_NAME)) m_material.m_strName = ToGbkKeeping(box->text(), m_strOldName);
}

bool CDlgObjectSetting_Material::eventFilter(QObject* watched, QEvent* event)
{
    const bool in = event->type() == QEvent::FocusIn, out = event->type() == QEvent::FocusOut;
    if (in || out) {
        bool axisBox = false;
        for (const TextureScaleAxis* axis : kScaleAxes)
            if (watched == Control(axis->box)) {
                axisBox = true;
                // Entering the box puts only the slider at 500. The factor box, the base and the
                // record keep their values until the focus leaves.
                if (in) SetSliderPosition(axis->slider, 500);
                else TakeScaleBase(*axis);
            }
        if (!axisBox && watched == Control(IDC_EDIT_NAME) && out) TakeNameFromBox();
    }
    // The event is passed on and not consumed, so the box still does its own focus handling.
    return CModuleDialog::eventFilter(watched, event);
}

bool CDlgObjectSetting_Material::OnInitDialog()
{
    CModuleDialog::OnInitDialog();
    // Connected before any control is filled, because the SetBoxText calls below count on the
    // rules to set sliders and record.
    ConnectRules();
    // Has to come after ConnectRules: Qt calls slots in the order they were connected, so the
    // transparency label reads m_dTransparency after RunTextRule has stored the new value.
    ConnectValueLabels();
    auto* mapping = qobject_cast<QComboBox*>(Control(IDC_EDIT_MAPPING));
    SceneHost* host = m_host.Get();
    m_materials.clear();
    if (!host || !host->GetMaterialLibrary(&m_materials, 0)) {
        m_materials.clear();
        return true;  // empty controls: OK stops at the first number check
    }
    // A prepare function in the request goes before the material id. Without one, -1 asks for the
    // defaults of a new material and any other id is looked up in the library just fetched.
    if (m_request.prepare) {
        m_request.prepare(m_material);
    } else if (m_nMaterialId == -1) {
        SetNewMaterialDefaults(m_material);
    } else {
        const int index = FindMaterialIndexById(m_materials, m_nMaterialId);
        if (index >= 0) m_material = m_materials[static_cast<size_t>(index)];
    }
    // Taken before the first SetBoxText, whose rule writes the record back from formatted text. A
    // later copy would make Cancel return those reread values instead of the ones received.
    m_opened = m_material;
    m_strOldName = m_material.m_strName;
    if (QLineEdit* name = Box(IDC_EDIT_NAME)) name->setText(FromGbk(m_strOldName));

    const double percent = m_material.m_dTransparency * 100;
    SetBoxText(IDC_EDIT_TRANSPARENCY, FormatTwoDecimals(percent));
    // Translucency is derived from a transparency other than zero, which matches
    // OnTranslucentClicked storing 0 when the box is switched off.
    const bool translucent = percent != 0;
    Check(IDC_EDIT_TRANSLUCENT)->setChecked(translucent);
    Control(IDC_EDIT_TRANSPARENCY)->setEnabled(translucent);
    Control(IDC_EDIT_TRANSPARENCY_SLIDER)->setEnabled(translucent);
    SetSliderPosition(IDC_EDIT_TRANSPARENCY_SLIDER, LinearSliderPosition(m_material.m_dTransparency));

    Check(IDC_EDIT_LIGHTING)->setChecked(m_material.m_bLighting);
    Check(IDC_EDIT_CAST_SHADOW)->setChecked(m_material.m_bCastShadow);
    // Moved quietly so that the slider's rule does not replace the stored coefficients with values
    // converted back from a position. The labels don't follow either, hence the ShowSliderValue
    // calls at the end.
    SetSliderPosition(IDC_EDIT_AMBIENT, LightingSliderPosition(m_material.m_dAmbient));
    SetSliderPosition(IDC_EDIT_DIFFUSE, LightingSliderPosition(m_material.m_dDiffuse));
    SetSliderPosition(IDC_EDIT_SPECULAR, LightingSliderPosition(m_material.m_dSpecular));
    SetSliderPosition(IDC_EDIT_SHININESS, LightingSliderPosition(m_material.m_dShininess));
    Check(IDC_EDIT_TEXTURE)->setChecked(m_material.m_bTexture);

    if (mapping) {
        mapping->clear();
        for (int i = 0; i < kMappingCount; ++i) mapping->addItem(Tr(kMappingTexts[i]), kMappingValues[i]);
        mapping->setCurrentIndex(MappingEntryForValue(m_material.m_nMapping));
    }

    for (const TextureScaleAxis* axis : kScaleAxes) {
        // The bases have to be set before the factor boxes receive 1.0 below: that text runs
        // ApplyScale, which overwrites width and length with base times factor.
        this->*axis->base = FormatTwoDecimals(m_material.*axis->value);
        Box(axis->box)->setText(FromGbk(this->*axis->base));
    }

    // The box's rule stores the offset again from this text, so the slider positions set further
    // down come from the offset as the box shows it.
    SetBoxText(IDC_EDIT_OFFSET_X, FormatWholePercent(m_material.m_dOffsetX));
    SetBoxText(IDC_EDIT_OFFSET_Y, FormatWholePercent(m_material.m_dOffsetY));

    for (const TextureScaleAxis* axis : kScaleAxes) SetSliderPosition(axis->slider, 500);
    for (const TextureScaleAxis* axis : kScaleAxes) SetBoxText(axis->factorBox, "1.0");

    SetSliderPosition(IDC_EDIT_OFFSET_X_SLIDER, LinearSliderPosition(m_material.m_dOffsetX));
    SetSliderPosition(IDC_EDIT_OFFSET_Y_SLIDER, LinearSliderPosition(m_material.m_dOffsetY));
    SetSliderPosition(IDC_EDIT_WEIGHT_SLIDER, LinearSliderPosition(m_material.m_dTextureWeight));
    UpdateWeightLabel();
    // Cleared before ShowTexture, which would otherwise prefer the chosen path to the material's
    // own texture.
    m_strNewTexturePath.clear();
    // The values as the record holds them (a stored shininess of 100 shows as such until moved).
    ShowSliderValue(IDC_EDIT_AMBIENT, m_material.m_dAmbient);
    ShowSliderValue(IDC_EDIT_DIFFUSE, m_material.m_dDiffuse);
    ShowSliderValue(IDC_EDIT_SPECULAR, m_material.m_dSpecular);
    ShowSliderValue(IDC_EDIT_SHININESS, m_material.m_dShininess);
    ShowSliderValue(IDC_EDIT_TRANSPARENCY_SLIDER, m_material.m_dTransparency);
    if (QWidget* label = Control(IDC_EDIT_TRANSPARENCY_VALUE)) label->setEnabled(translucent);
    ShowTexture();
    return true;
}

void CDlgObjectSetting_Material::ChoosePicture()
{
    // The process's current folder is remembered and put back after the file dialog is gone,
    // whether or not a picture was chosen, so browsing does not affect code that relies on
    // relative paths.
    const std::string folder = CurrentFolder();
    std::string chosen;
    bool accepted = false;
    {
        QFileDialog dialog(this, Tr("选择纹理图文件"));
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        // The pictures the reader knows first, every file as the second choice.
        dialog.setNameFilters({PictureFilesFilter(), Tr("图形 (*.*)")});
        const std::string last = ReadSetting(kPictureFolderSection, kPictureFolderKey, "", false);
        // A remembered folder that no longer exists is ignored and the dialog starts in its
        // default place.
        if (!last.empty() && FolderExists(last)) dialog.setDirectory(NativePath(last));
        dialog.selectFile(QStringLiteral("*.*"));
        if (dialog.exec() == QDialog::Accepted) {
            accepted = true;
            const QStringList files = dialog.selectedFiles();
            if (!files.isEmpty()) chosen = ToGbk(files.front());
        }
    }
    SetCurrentFolder(folder);
    if (!accepted) return;
    QImage picture;
    // The picture is loaded only to prove that it can be read. On failure an earlier choice and
    // the remembered folder both stay as they were.
    if (chosen.empty() || !LoadPicture(chosen, &picture)) {
        ShowMessageBox(this, TR_NOOP("文件格式不支持!"), MessageCaption::Qor, MessageButtons::Ok,
                       MessageIcon::Information);
        return;
    }
    m_strNewTexturePath = chosen;
    // Qt returns paths with forward slashes, so D:/pics/wood.jpg leaves D:/pics as the folder to
    // remember.
    const size_t cut = chosen.rfind('/');
    if (cut != std::string::npos) WriteSetting(kPictureFolderSection, kPictureFolderKey, chosen.substr(0, cut));
    ShowTexture();
}

bool CDlgObjectSetting_Material::CheckBoxes()
{
    std::string texts[kEditorBoxCount];
    // The texts are gathered in the order of kEditorBoxIds, because check.box is used below as an
    // index into that same table to find the box at fault.
    for (int i = 0; i < kEditorBoxCount; ++i) texts[i] = BoxText(kEditorBoxIds[i]);
    const EditorBoxCheck check = CheckEditorBoxes(texts);
    if (check.fault == EditorBoxFault::None) return true;
    switch (check.fault) {
    case EditorBoxFault::NotANumber:
        // The answer to the message is not used: OK and Cancel alike lead back to the open editor.
        ShowMessageBox(this, TR_NOOP("请输入数字"), MessageCaption::Qor, MessageButtons::OkCancel);
        break;
    case EditorBoxFault::TooLarge:
        ShowMessageBox(this, TR_NOOP("输入的数字太大"), MessageCaption::Qor, MessageButtons::OkCancel);
        break;
    default:
        ShowMessageBox(this, TR_NOOP("请输入0.1到10之间的数值！"), MessageCaption::Application,
                       MessageButtons::Ok);
        break;
    }
    if (QLineEdit* box = Box(kEditorBoxIds[check.box])) {
        box->setFocus();
        box->deselect();
    }
    return false;
}

bool CDlgObjectSetting_Material::CheckName()
{
    const std::string name = m_material.m_strName;
    // The names are compared with the library as fetched when the dialog opened. m_strName has to
    // be current, so OnOK calls TakeNameFromBox first.
    const MaterialNameCheck check = CheckEditedMaterialName(m_mode, name, m_strOldName, m_materials);
    if (check == MaterialNameCheck::Ok) return true;
    ShowMessageBox(
        this, check == MaterialNameCheck::Empty ? TR_NOOP("材质名称不能为空！") : TR_NOOP("材质名称已经存在！"),
        MessageCaption::Application);
    if (QLineEdit* box = Box(IDC_EDIT_NAME)) box->setFocus();
    return false;
}

bool CDlgObjectSetting_Material::StoreMaterial()
{
    SceneHost* host = m_host.Get();
    if (!host) return false;
    MaterialStoreEdit edit;
    edit.added = m_mode != MaterialModify;
    const int index = FindMaterialIndexById(m_materials, m_material.m_nId);
    // The earlier record is copied before the store call and the new one after it, so that the
    // history step holds both states.
    if (!edit.added && index >= 0) edit.before = m_materials[static_cast<size_t>(index)];
    MaterialStoreFiles files;
    if (StoreMaterialInHost(
            *host, m_mode, m_strNewTexturePath, m_materials, m_material,
            [this] {
                ShowMessageBox(this, TR_NOOP("复制文件时出错，请确认文件未被锁定"), MessageCaption::Application);
            },
            &files)) {
        edit.after = m_material;
        edit.copiedFile = files.copiedFile;
        edit.replaced = files.replaced;
        // A modified material that was not in the fetched library has no earlier state to go back
        // to, so no history step is pushed for it; the store still counts as successful.
        if (edit.added || index >= 0) {
            const MaterialStepName name = m_mode == MaterialAdd    ? MaterialStepName::Add
                                          : m_mode == MaterialCopy ? MaterialStepName::Copy
                                                                   : MaterialStepName::Modify;
            History().Push(MakeMaterialStoreStep(host, name, {edit}));
        }
        return true;
    }
    ShowMessageBox(this, TR_NOOP("保存材质失败！"), MessageCaption::Qor, MessageButtons::Ok, MessageIcon::Warning);
    return false;
}

void CDlgObjectSetting_Material::OnCancel()
{
    m_material = m_opened;
    CModuleDialog::OnCancel();
}

void CDlgObjectSetting_Material::OnOK()
{
    // OK can be triggered with the focus still in a box, for example by the Enter key, and then no
    // FocusOut has delivered the text. The name and both bases are therefore taken explicitly
    // before the checks.
    TakeNameFromBox();
    for (const TextureScaleAxis* axis : kScaleAxes) TakeScaleBase(*axis);
    // Each failed step returns before EndDialog, which leaves the editor open with the user's
    // entries. The checks run before the store, so a refused value never reaches the host.
    if (!CheckBoxes()) return;
    if (!CheckName()) return;
    if (!StoreMaterial()) return;
    if (m_request.stored) m_request.stored(m_material);
    // m_strOldName is the name the record had when the dialog opened. Usage records are updated
    // before the scene window hears of the rename.
    if (m_material.m_strName != m_strOldName) {
        UsageMaterialRenamed(m_strOldName, m_material.m_strName);
        if (CModuleDialog* scene = SlotWindow(WindowSlot::SceneManager)) {
            SendMaterialRename(scene, MaterialRename{m_strOldName, m_material.m_strName});
        }
    }
    // Sent after every successful store, renamed or not, since other fields of the material may
    // have changed too. SlotWindow's result is tested because the window may not be there.
    if (CModuleDialog* schemes = SlotWindow(WindowSlot::SchemeManager))
        SendModuleMessage(schemes, WM_RELOAD_SCHEMES);
    EndDialog(IDOK);
}
