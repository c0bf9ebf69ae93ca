#pragma once

// How a command ends a file road of its drawing: a failure is reported as the
// host reports it, after the progress line is ended; a success completes the
// progress line.

#include <string_view>

#include "control/facade/DrawingSession.h"
#include "tools/quarn/HostStreams.h"
#include "tools/quarn/TerminalProgress.h"

// True when the road (action on path: "open", "save") did not fail.
bool KxFinishFileRoad(const KxFileFailure& failure, std::string_view action, std::string_view path,
                      const KxDrawingSession& drawing, KxTerminalProgress* progress, const KxHostStreams& streams);
