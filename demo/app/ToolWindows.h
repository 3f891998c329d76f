// The module's tool windows as the demo offers them: one row per Show export.
#pragma once

#include <QString>
#include <string>
#include <vector>

class QWidget;

struct ToolWindow {
    const char* key;    // the name --open takes
    const char* title;  // menu and toolbar text (GBK)
    bool (*show)(QWidget* parent, void* reserved, std::string& unused);
    const char* className;  // the window's class, or null when the window is another module's
};

const std::vector<ToolWindow>& ToolWindows();
// The row for a key ("scene") or a title; null when none matches.
const ToolWindow* FindToolWindow(const QString& name);
