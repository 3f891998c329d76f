/*
 * Filters the key presses of its own edit field and sends the combo box a copy of each Enter.
 */
#include "controls/ClxComboBox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

ClxComboBox::ClxComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    if (lineEdit()) lineEdit()->installEventFilter(this);
}

bool ClxComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // A separate event, so that whoever accepts or ignores the copy leaves the original
            // untouched for the edit field.
            QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(this, &copy);
        }
    }
    return QComboBox::eventFilter(watched, event);
}
