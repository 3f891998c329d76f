// The item model checks the model tests rely on do catch a broken model.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractListModel>

#include "support/ModelFaults.h"

namespace {

// Every index it hands out claims row 0.
class RowZeroModel : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 3; }
    QModelIndex index(int, int column, const QModelIndex& = QModelIndex()) const override
    {
        return createIndex(0, column);
    }
    QVariant data(const QModelIndex&, int) const override { return QVariant(); }
};

TEST(ModelFaults, ABrokenModelFailsTheTest)
{
    RowZeroModel model;
    EXPECT_NONFATAL_FAILURE(ModelFaults faults(&model), "");
}

}  // namespace
