#include "support/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QWidget>

#include "frame/Settings.h"
#include "platform/FileOps.h"

void ResetSettingsFile() { QFile::remove(NativePath(GetSettingsFilePath())); }

std::string SettingsFileText()
{
    QFile f(NativePath(GetSettingsFilePath()));
    if (!f.open(QIODevice::ReadOnly)) return std::string();
    return f.readAll().toStdString();
}

bool ActivateWindow(QWidget* window, QWidget* focus)
{
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) return false;
    if (focus) focus->setFocus(Qt::MouseFocusReason);
    return true;
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    if (target) QTest::keyClick(target, key, modifiers);
}
