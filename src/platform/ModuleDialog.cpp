#include "platform/ModuleDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "platform/GbkText.h"
#include "platform/MessageBox.h"
#include "platform/ResourceSwitch.h"
#include "platform/ToolkitTranslation.h"

// Only a reference to the template is kept, so the template must outlive the dialog. Build() waits
// for Create or DoModal because virtual calls made here would not reach a derived class.
CModuleDialog::CModuleDialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent), m_template(dialogTemplate)
{
}

CModuleDialog::~CModuleDialog() = default;

bool CModuleDialog::Build()
{
    if (m_built) return true;
    m_built = true;
    QFont f = font();
    f.setPointSize(9);
    setFont(f);
    setWindowTitle(Tr(m_template.title ? m_template.title : ""));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    const QSize clientSize(DialogUnitsToPixelsX(m_template.width), DialogUnitsToPixelsY(m_template.height));
    m_client->setMinimumSize(0, 0);
    layout->addWidget(m_client);
    if (QMenuBar* bar = CreateMenuBar()) SetMenuBar(bar);
    m_controls = BuildControls(m_client, m_template, CreateCustomControls(m_client));
    // The template's buttons 1 and 2 are the dialog's OK and Cancel, as the platform's are.
    if (auto* ok = qobject_cast<QPushButton*>(Control(IDOK)))
        connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    if (auto* cancel = qobject_cast<QPushButton*>(Control(IDCANCEL)))
        connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    const int menuHeight = m_menuBar ? m_menuBar->sizeHint().height() : 0;
    resize(clientSize.width(), clientSize.height() + menuHeight);
    m_client->resize(clientSize);
    m_client->installEventFilter(this);
    return true;
}

void CModuleDialog::SetMenuBar(QMenuBar* bar)
{
    m_menuBar = bar;
    if (auto* l = qobject_cast<QVBoxLayout*>(layout())) l->setMenuBar(bar);
}

bool CModuleDialog::Create(QWidget* parent)
{
    CResourceSwitch resources;
    // setParent with the parent alone would clear the window flags and embed the dialog in its
    // parent; passing them with Qt::Dialog keeps it a window.
    if (parent != parentWidget()) setParent(parent, windowFlags() | Qt::Dialog);
    setModal(false);
    Build();
    return OnInitDialog();
}

int CModuleDialog::DoModal()
{
    CResourceSwitch resources;
    Build();
    OnInitDialog();
    return exec();
}

// Ends a modal run with result; a modeless window is hidden and keeps its object.
void CModuleDialog::EndDialog(int result) { done(result); }

intptr_t CModuleDialog::OnModuleMessage(unsigned, const ModulePayload&) { return 0; }

QWidget* CModuleDialog::Control(int id) const
{
    auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

bool CModuleDialog::OnInitDialog() { return true; }
void CModuleDialog::OnOK() { EndDialog(IDOK); }
void CModuleDialog::OnCancel() { EndDialog(IDCANCEL); }
void CModuleDialog::OnClose() { OnCancel(); }

// Qt's own endings, such as Escape, are sent to the handlers; EndDialog calls done() and not
// these, so there is no recursion.
void CModuleDialog::accept() { OnOK(); }
void CModuleDialog::reject() { OnCancel(); }

void CModuleDialog::closeEvent(QCloseEvent* event)
{
    // The close box is the window's own business: the handler decides to hide or end. The event
    // is accepted once the window is hidden (the object stays in its slot), so that a close the
    // application asks for when it quits goes through; a window still shown refuses it.
    if (!m_inCloseBox) {
        m_inCloseBox = true;
        OnClose();
        m_inCloseBox = false;
    }
    event->setAccepted(!isVisible());
}

void CModuleDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter is the OK command also in a dialog without a default button (a manager window).
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        bool hasDefault = false;
        // A hidden or disabled default button does not count, so Enter then still means OK.
        for (QPushButton* b : findChildren<QPushButton*>())
            if (b->isDefault() && b->isVisible() && b->isEnabled()) hasDefault = true;
        if (!hasDefault) {
            event->accept();
            OnOK();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

bool CModuleDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_client && event->type() == QEvent::Resize) {
        OnClientResized(static_cast<QResizeEvent*>(event)->size(), isMinimized());
    }
    return QDialog::eventFilter(watched, event);
}

intptr_t SendModuleMessage(QWidget* target, unsigned message, const ModulePayload& payload)
{
    auto* dialog = qobject_cast<CModuleDialog*>(target);
    return dialog ? dialog->OnModuleMessage(message, payload) : 0;
}
