// The demo's command line.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

struct DemoOptions {
    QString sceneFile;                // --scene FILE; empty: the built-in sample scene
    QString workFolder;               // --workdir DIR; empty: the user's application data folder
    std::optional<int> softwareType;  // --software-type N
    // --blocklib-init, --treemanager-init, --selectblock 0|1: the sibling stand-ins' answers, as
    // environment variable name and value.
    QList<QPair<QByteArray, QByteArray>> siblingAnswers;
    QStringList open;          // --open NAMES (keys of ToolWindows, comma separated)
    QString screenshotFolder;  // --screenshot DIR
    int generateNodes = 0;     // --generate N: write a scene of N nodes to standard output
};

// Parses the arguments of the running application. On a mistake returns false with the
// message in error, or with helpText filled when --help was asked for.
bool ParseDemoOptions(const QStringList& arguments, DemoOptions* options, QString* error, QString* helpText);
