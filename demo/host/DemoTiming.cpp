/*
 * Prints elapsed phase times to stderr behind one cached environment check.
 */
#include "host/DemoTiming.h"

#include <QDateTime>
#include <cstdio>

namespace QorVexaDemo {
bool TimingWanted()
{
    // The static is initialised on the first call, so later environment changes have no effect.
    static const bool wanted = qEnvironmentVariableIsSet("QORVEXA_DEMO_TIMING");
    return wanted;
}

void TimingNote(const char* what, const QElapsedTimer& since)
{
    if (!TimingWanted()) return;
    std::fprintf(stderr, "qorvexa-demo timing: %s %.1f ms (at %lld)\n", what, double(since.nsecsElapsed()) / 1e6,
                 static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
}
}  // namespace QorVexaDemo
