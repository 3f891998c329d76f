// Phase times of the demo on stderr, when QORVEXA_DEMO_TIMING is set: how long a large scene
// takes to read, to lay out for the plan and to draw, without a profiler.
#pragma once

#include <QElapsedTimer>

namespace QorVexaDemo {
bool TimingWanted();
// "qorvexa-demo timing: <what> <ms> ms (at <wall clock ms since the epoch>)".
void TimingNote(const char* what, const QElapsedTimer& since);
}  // namespace QorVexaDemo
