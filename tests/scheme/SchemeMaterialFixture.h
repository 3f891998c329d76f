// The scheme manager with the material windows: the material picker answered by choosing rows,
// materials dropped from the material manager onto the tree.
#pragma once

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMimeData>

#include <functional>
#include <vector>

#include "SchemeWindowFixture.h"
#include "material/CDlgFaceStyleManager.h"
#include "material/MaterialListModel.h"

// Turns a material id into its list position, since selection works by row. With ids 1, 2, 3
// listed in that order, id 2 gives row 1; an id not listed gives -1.
inline int RowOf(CDlgFaceStyleManager* m, int id)
{
    for (int i = 0; i < m->ListModel()->Count(); ++i)
        if (m->ListModel()->Row(i).id == id) return i;
    return -1;
}

// Replaces the selection: it is cleared first and the rows then add up, so an empty list leaves
// nothing selected.
inline void SelectRows(CDlgFaceStyleManager* m, const std::vector<int>& rows)
{
    QItemSelectionModel* s = m->CurrentView()->selectionModel();
    s->clearSelection();
    for (int r : rows)
        s->select(m->ListModel()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

class SchemeMaterialTest : public SchemeWindowTest {
protected:
    // Chooses "修改关联材质" on a model type; the picker, when it opens, is handed to step.
    void ChooseMaterialOf(CDlgRenderStyleManager* w, const std::string& label,
                          std::function<void(CDlgFaceStyleManager*)> step)
    {
        QTreeWidget* tree = TreeOf(w);
        // The command works on the current item, so this comes before the trigger.
        tree->setCurrentItem(Find(tree, label));
        ModalScript script;
        // Registered before the trigger, because a modal picker holds up Trigger until it closes.
        // For the same reason a picker the step leaves open is closed here.
        script.OnModal([step](QWidget* m) {
            auto* picker = qobject_cast<CDlgFaceStyleManager*>(m);
            ASSERT_NE(picker, nullptr);
            step(picker);
            if (picker->isVisible()) picker->close();
        });
        Trigger(w, ID_SCHEME_MODEL_MATERIAL);
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(script.unexpected, 0);
    }
    // Plays a drag and drop of one material without a mouse. The position is in viewport
    // coordinates, and the result tells whether the tree accepted the drop.
    bool Drop(QTreeWidget* tree, int id, QPoint at)
    {
        QMimeData data;
        // The id travels as decimal text, so 2 is sent as "2".
        data.setData(QLatin1String(kMaterialIdMimeType), QByteArray::number(id));
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &drop);
        // Lets queued work finish, so the caller sees its effects.
        QApplication::processEvents();
        return drop.isAccepted();
    }
};
