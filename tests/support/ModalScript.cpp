/*
 * Drives modal widgets from a repeating timer, which keeps firing inside the nested loop that a
 * dialog or menu runs while the test's own call is blocked. The builder methods only append steps
 * to one queue; Poll finds the widget now on top and hands it to the front step if that step is of
 * the same kind, popup or other modal. Steps therefore have to be queued before the widget they
 * answer appears, in the order the widgets will open.
 */
#include "support/ModalScript.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTest>
#include <algorithm>

#include "platform/GbkText.h"
#include "support/TestSupport.h"

ModalScript::ModalScript()
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalScript::Poll);
    m_timer.start();
}

ModalScript::~ModalScript() { m_timer.stop(); }

ModalScript& ModalScript::OnModal(std::function<void(QWidget*)> step)
{
    m_steps.push_back(Step{false, std::move(step)});
    return *this;
}

ModalScript& ModalScript::AnswerMessage(int button)
{
    return OnModal([button](QWidget* w) {
        // A dialog that is no message box is rejected, and the step is used up all the same.
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            return;
        }
        // button() gives null when the box lacks that standard button; done() then still ends the
        // box with the wanted code.
        QAbstractButton* b = box->button(static_cast<QMessageBox::StandardButton>(button));
        if (b) b->click();
        else box->done(button);
    });
}

ModalScript& ModalScript::AcceptMessage() { return AnswerMessage(QMessageBox::Ok); }
ModalScript& ModalScript::CancelMessage() { return AnswerMessage(QMessageBox::Cancel); }

ModalScript& ModalScript::OnPopup(std::function<void(QWidget*)> step)
{
    m_steps.push_back(Step{true, std::move(step)});
    return *this;
}

ModalScript& ModalScript::ChoosePopup(int commandId)
{
    // Actions are matched by object name. With id 0, or an id the menu lacks, nothing is chosen
    // and the menu is just closed.
    m_steps.push_back(Step{true, [commandId](QWidget* w) {
                               auto* menu = qobject_cast<QMenu*>(w);
                               if (!menu) return;
                               QAction* chosen = nullptr;
                               for (QAction* a : menu->actions())
                                   if (commandId != 0 && a->objectName() == IdName(commandId)) chosen = a;
                               if (chosen) {
                                   // Through the menu's own keyboard handling, so exec() returns it.
                                   menu->setActiveAction(chosen);
                                   QTest::keyClick(menu, Qt::Key_Return);
                               }
                               if (menu->isVisible()) menu->close();
                           }});
    return *this;
}

void ModalScript::Poll()
{
    // Forgetting hidden and deleted widgets lets a dialog object that is shown a second time count
    // as a new appearance.
    m_handled.erase(std::remove_if(m_handled.begin(), m_handled.end(),
                                   [](const QPointer<QWidget>& p) { return !p || !p->isVisible(); }),
                    m_handled.end());
    auto handled = [this](QWidget* w) {
        return std::any_of(m_handled.begin(), m_handled.end(), [w](const QPointer<QWidget>& p) { return p == w; });
    };

    // Popups come first because a menu can open over a modal dialog; the dialog waits until the
    // menu is gone.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        if (handled(popup)) return;
        if (auto* menu = qobject_cast<QMenu*>(popup)) {
            std::vector<int> ids;
            for (QAction* a : menu->actions())
                if (!a->isSeparator()) ids.push_back(a->objectName().toInt());
            popupIds.push_back(ids);
        }
        // Noted before the step runs, since the step may delete the widget. While it stays
        // visible, later ticks pass it by, so it cannot use up a second step.
        m_handled.push_back(popup);
        // A front step of the other kind stays queued: with one OnModal step waiting, a popup is
        // closed, unexpected becomes 1, and the step still serves the next dialog.
        if (!m_steps.empty() && m_steps.front().popup) {
            Step s = std::move(m_steps.front());
            m_steps.pop_front();
            s.run(popup);
        } else {
            ++unexpected;
            popup->close();
        }
        return;
    }

    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || handled(modal)) return;
    // A progress dialog is nobody's to answer: the work behind it closes it.
    if (qobject_cast<QProgressDialog*>(modal)) return;
    m_handled.push_back(modal);
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        messages.push_back(SeenMessage{ToGbk(box->windowTitle()), ToGbk(box->text())});
    if (!m_steps.empty() && !m_steps.front().popup) {
        Step s = std::move(m_steps.front());
        // Removed before it runs, so Finished() means that the last step was taken, not that it
        // has returned.
        m_steps.pop_front();
        s.run(modal);
    } else {
        ++unexpected;
        if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
        else modal->close();
    }
}

std::vector<std::string> MessageTexts(const ModalScript& script)
{
    std::vector<std::string> out;
    for (const SeenMessage& m : script.messages) out.push_back(m.text);
    return out;
}

void RecordPopupShortcuts(ModalScript& script, int count, std::vector<std::map<int, QKeySequence>>* shown)
{
    for (int i = 0; i < count; ++i)
        script.OnPopup([shown](QWidget* menu) {
            std::map<int, QKeySequence> keys;
            // Actions whose object name is no number, such as unnamed separators, share key 0.
            for (QAction* a : menu->actions()) keys[a->objectName().toInt()] = a->shortcut();
            shown->push_back(keys);
            menu->close();
        });
}
