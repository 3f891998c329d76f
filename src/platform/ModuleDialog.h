// The module's dialog: built from a dialog template, run modeless (Create) or modal (DoModal),
// and the receiver of the module's synchronous messages.
#pragma once

#include <QDialog>
#include <cstdint>
#include <map>
#include <typeinfo>

#include "platform/DialogTemplate.h"

class QMenuBar;

// What a module message carries besides its number: nothing, or one record that lives on the
// sender's stack until the send returns. The receiver names the record type it expects and gets
// null for none or for any other type, so no window reinterprets another window's integers.
class ModulePayload {
public:
    ModulePayload() = default;
    template <class Record>
    explicit ModulePayload(const Record& record) : m_record(&record), m_type(&typeid(Record))
    {
    }
    template <class Record>
    const Record* Get() const
    {
        return m_type && *m_type == typeid(Record) ? static_cast<const Record*>(m_record) : nullptr;
    }

private:
    const void* m_record = nullptr;
    const std::type_info* m_type = nullptr;
};

class CModuleDialog : public QDialog {
    Q_OBJECT
public:
    CModuleDialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);
    ~CModuleDialog() override;

    // Builds the window from the template as a modeless window owned by parent.
    virtual bool Create(QWidget* parent);
    // Builds the window, runs it modally; IDOK (1) or IDCANCEL (2), or what EndDialog was given.
    int DoModal();
    void EndDialog(int result);

    // A module message sent to this window (see SendModuleMessage); returns its result.
    virtual intptr_t OnModuleMessage(unsigned message, const ModulePayload& payload);

    int TemplateId() const { return m_template.id; }
    QWidget* Control(int id) const;  // null when the template has no such control
    const DialogTemplate& Template() const { return m_template; }
    QWidget* ClientArea() const { return m_client; }
    QMenuBar* MenuBar() const { return m_menuBar; }
    bool IsBuilt() const { return m_built; }

protected:
    // Called once the controls exist; derived dialogs call the base first.
    virtual bool OnInitDialog();
    virtual void OnOK();      // Enter and the OK button: ends with IDOK
    virtual void OnCancel();  // Escape and the Cancel button: ends with IDCANCEL
    virtual void OnClose();   // the title-bar close box: OnCancel by default
    // Controls the dialog makes itself (trees, lists), by id, before the template is laid out.
    virtual std::map<int, QWidget*> CreateCustomControls(QWidget* client) { return {}; }
    // Menu bar of the template's menu id; null when the dialog has none.
    virtual QMenuBar* CreateMenuBar() { return nullptr; }
    // The client area (below the menu bar) now has newSize; minimised tells a minimised window.
    virtual void OnClientResized(QSize newSize, bool minimised) {}

    void accept() override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void SetMenuBar(QMenuBar* bar);

private:
    bool Build();

    const DialogTemplate& m_template;
    QWidget* m_client = nullptr;
    QMenuBar* m_menuBar = nullptr;
    std::map<int, QWidget*> m_controls;
    bool m_built = false;
    bool m_inCloseBox = false;
};

// Sends message to target synchronously: the target's OnModuleMessage runs before this returns.
// 0 when target is not a module dialog.
intptr_t SendModuleMessage(QWidget* target, unsigned message, const ModulePayload& payload = ModulePayload());
