// The bar above the scene tree while it shows where something is used: what it shows, and a
// button that gives the whole tree back. It lies inside the tree's frame, above its items, so the
// window's layout stays as it is.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "qorvexa/SceneHost.h"

class CStateTreeCtrl;
class QLabel;
class QPushButton;

class WhereUsedBar : public QWidget {
    Q_OBJECT
public:
    WhereUsedBar(CStateTreeCtrl* tree, std::function<void()> clear);
    // Shown with text (GBK); hidden for an empty text. The text's label carries the nodes as its
    // dynamic property "whereUsedNodes", the 16 bytes of each id one after the other (empty while
    // hidden), for a host in the same program that shows them too.
    void ShowText(const std::string& text, const std::vector<QorVexa::ID>& nodes);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();

    CStateTreeCtrl* m_tree;
    QLabel* m_text;
    QPushButton* m_clear;
};
