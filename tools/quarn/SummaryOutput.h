#pragma once

// `quarn info` output: a readable listing, or one JSON object.

#include <iosfwd>

#include "tools/quarn/DrawingSummary.h"

void KxWriteSummaryText(const KxDrawingSummary& summary, std::ostream& out);
void KxWriteSummaryJson(const KxDrawingSummary& summary, std::ostream& out);
