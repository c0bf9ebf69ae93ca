#pragma once

// `quarn info` output: a readable listing, or one JSON object.

#include <iosfwd>

#include "control/facade/DrawingSummary.h"

void KxWriteSummaryText(const KxDrawingSummary& summary, std::ostream& out);
void KxWriteSummaryJson(const KxDrawingSummary& summary, std::ostream& out);
