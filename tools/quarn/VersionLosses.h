#pragma once

// What a save at an older version left out: the drawing as it was opened
// against the drawing the written file gives back, counted by what a host
// can name ("2 paper layouts", "1 picture"). Whatever a version's gates drop
// shows here without a list of the gates.

#include <string>
#include <vector>

#include "control/facade/DrawingSummary.h"

std::vector<std::string> KxWhatWasLost(const KxDrawingSummary& before, const KxDrawingSummary& after);
