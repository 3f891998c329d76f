// The item model checks of Qt over a model while this lives: every fault they report fails the
// running test, with the checks' own text.
#pragma once

#include <QAbstractItemModelTester>
#include <memory>

class ModelFaults {
public:
    explicit ModelFaults(QAbstractItemModel* model);
    ~ModelFaults();
    ModelFaults(const ModelFaults&) = delete;
    ModelFaults& operator=(const ModelFaults&) = delete;

private:
    QtMessageHandler m_previous;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};
