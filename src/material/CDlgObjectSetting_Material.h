// The material editor "材质编辑": every field of one material, a picture chosen for it copied into
// the texture folder, the material stored in the host on OK and the other windows told.
#pragma once

#include <string>
#include <vector>

#include "frame/ModuleState.h"
#include "material/MaterialEditMode.h"
#include "material/MaterialManagerUi.h"
#include "platform/ModuleDialog.h"
#include "qorvexa/SceneHost.h"

class QLineEdit;
class QSlider;
class QCheckBox;
struct TextureScaleAxis;

// Runs the editor modally for owner on the material with that id (-1: a new material), with this
// module's resources current; the editor's record when it closed.
MaterialRecord RunMaterialEditor(QWidget* owner, int materialId);

class CDlgObjectSetting_Material : public CModuleDialog {
    Q_OBJECT
public:
    // For the material manager: the request's mode (Add, Copy, anything else Modify), its record
    // and the manager told of the stored record.
    CDlgObjectSetting_Material(const MaterialEditorRequest& request, QWidget* owner,
                               const HostHandle& host = ModuleHost());
    // For the other windows: modify the material with that id.
    CDlgObjectSetting_Material(int materialId, QWidget* owner, const HostHandle& host = ModuleHost());

    const HostHandle& m_host;
    MaterialRecord m_material;
    MaterialEditorRequest m_request;
    int m_nMaterialId = -1;
    MaterialEditMode m_mode = MaterialModify;
    std::vector<MaterialRecord> m_materials;
    std::string m_strOldName;
    std::string m_strNewTexturePath;
    std::string m_strWidthBase;
    std::string m_strLengthBase;
    // The record as the dialog received it, before any box or slider touched it: what Cancel
    // leaves behind.
    MaterialRecord m_opened;

    // Choosing a picture ("纹理图..."): the open-file dialog, then the picture check.
    void ChoosePicture();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    // Cancel, Escape and the close box: nothing is stored and the edits are discarded.
    void OnCancel() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* Box(int id) const;
    QSlider* Slider(int id) const;
    QCheckBox* Check(int id) const;
    std::string BoxText(int id) const;
    // Sets a box's text; its text-changed rule runs as if the user had typed it.
    void SetBoxText(int id, const std::string& text);
    // Moves a slider without running its release rule.
    void SetSliderPosition(int id, int position);
    void ConnectRules();
    void RunTextRule(int id);
    void RunSliderRule(int id);
    void OnTranslucentClicked();
    void OnLightingClicked();
    void OnTextureClicked();
    void TakeNameFromBox();
    // A new scale factor of the texture's width or length (from its slider, or its factor box).
    void ApplyScale(const TextureScaleAxis& axis, double factor, bool fromSlider);
    // The axis's base (and value) from its box.
    void TakeScaleBase(const TextureScaleAxis& axis);
    bool CheckBoxes();
    bool CheckName();
    bool StoreMaterial();
    void UpdateWeightLabel();
    // The value labels beside the lighting and transparency sliders follow their sliders.
    void ConnectValueLabels();
    void ShowSliderValue(int sliderId, double value);
    // The texture's file name and preview: the picture chosen in this run, else the material's.
    void ShowTexture();
};
