// A drop-down combo box with an edit field that also receives the Enter key pressed in its
// edit field (the key then goes on as usual).
#pragma once

#include <QComboBox>

class ClxComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ClxComboBox(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
