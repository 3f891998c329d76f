// The steps of a --screenshot run, in order. A step opens or drives windows and saves pictures
// through the session; it answers false when it could not do its job.
//
// To add a picture (the material manager in each view, the material editor, the water
// parameter dialog, the scheme picker ...), add a function and a row in ScreenshotPlan.cpp.
// Windows are driven the way a test drives them: by the exports, by QAction and control
// objectNames (their command and control ids), and found by metaObject()->className().
#pragma once

#include <vector>

class ScreenshotSession;

struct ScreenshotStep {
    const char* name;
    bool (*run)(ScreenshotSession& session);
};

const std::vector<ScreenshotStep>& ScreenshotPlan();
