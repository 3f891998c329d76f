/*
 * Turns the warnings of Qt's model checks into test failures through the process-wide message
 * handler. The replaced handler sits in a single global, so only one ModelFaults may live at a
 * time.
 */
#include "support/ModelFaults.h"

#include <gtest/gtest.h>
#include <cstring>

namespace {
QtMessageHandler g_previous = nullptr;

void FailOnModelFault(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (context.category && std::strcmp(context.category, "qt.modeltest") == 0 && type != QtDebugMsg) {
        ADD_FAILURE() << text.toStdString();
        return;
    }
    if (g_previous) g_previous(type, context, text);
}
}  // namespace

ModelFaults::ModelFaults(QAbstractItemModel* model)
{
    // Installed before the checks start: they run every check once as they are made.
    m_previous = qInstallMessageHandler(FailOnModelFault);
    g_previous = m_previous;
    m_tester =
        std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::Warning);
}

ModelFaults::~ModelFaults()
{
    // The checks go first, so that they report nothing once the old handler is back.
    m_tester.reset();
    qInstallMessageHandler(m_previous);
    g_previous = nullptr;
}
