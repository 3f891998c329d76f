// Answers the modal dialogs, message boxes and popup menus a command opens, in order, from
// inside their nested loops. Every message box seen is recorded (title and text, GBK).
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QWidget;

struct SeenMessage {
    std::string title, text;  // GBK
};

class ModalScript : public QObject {
    Q_OBJECT
public:
    ModalScript();
    ~ModalScript() override;

    // The next modal widget that appears is given to step (it must close it, e.g. with done()).
    ModalScript& OnModal(std::function<void(QWidget*)> step);
    // The next message box is answered with button (a QMessageBox::StandardButton).
    ModalScript& AnswerMessage(int button);
    ModalScript& AcceptMessage();  // OK
    ModalScript& CancelMessage();  // Cancel
    // The next popup menu: the action with this command id is triggered (0: the menu is closed).
    // The ids of the menu's actions are recorded in popupIds.
    ModalScript& ChoosePopup(int commandId);
    // The next popup menu is given to step (it must close it or trigger one of its entries).
    ModalScript& OnPopup(std::function<void(QWidget*)> step);

    bool Finished() const { return m_steps.empty(); }
    std::vector<SeenMessage> messages;       // every message box, answered or not
    std::vector<std::vector<int>> popupIds;  // every popup's entries (command ids)
    int unexpected = 0;                      // modal widgets no step was left for (rejected)

private:
    struct Step {
        bool popup;
        std::function<void(QWidget*)> run;
    };
    void Poll();
    QTimer m_timer;
    std::deque<Step> m_steps;
    std::vector<QPointer<QWidget>> m_handled;
};

// The next count popup menus are closed, each after its entries' shortcuts (by command id) are
// appended to shown.
void RecordPopupShortcuts(ModalScript& script, int count, std::vector<std::map<int, QKeySequence>>* shown);
// The message texts seen, for assertions.
std::vector<std::string> MessageTexts(const ModalScript& script);
