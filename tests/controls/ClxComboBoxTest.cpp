/*
 * Checks that Enter typed in the edit field of a ClxComboBox is seen by the combo box and still
 * handled by the edit field.
 */
#include <gtest/gtest.h>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "controls/ClxComboBox.h"

namespace {
class KeyCounter : public QObject {
public:
    int enters = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) ++enters;
        }
        // False lets the event continue, so counting does not change what is being tested.
        return false;
    }
};
}  // namespace

TEST(ClxComboBox, EnterInTheEditFieldReachesTheComboBoxAndGoesOn)
{
    ClxComboBox combo;
    combo.addItem(QStringLiteral("a"));
    ASSERT_NE(combo.lineEdit(), nullptr);
    KeyCounter counter;
    combo.installEventFilter(&counter);
    QSignalSpy returned(combo.lineEdit(), &QLineEdit::returnPressed);
    combo.lineEdit()->setText(QStringLiteral("abc"));
    QTest::keyClick(combo.lineEdit(), Qt::Key_Return);
    // At least one is asked for, so the combo box may see the key more than once.
    EXPECT_GE(counter.enters, 1);
    EXPECT_GE(returned.count(), 1);  // the edit field still handled it
    // Enter must not replace the typed text with the list entry "a".
    EXPECT_EQ(combo.currentText(), QStringLiteral("abc"));
}
