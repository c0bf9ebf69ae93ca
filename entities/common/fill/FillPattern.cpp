/*
 * Holds the single installed provider, null until one is set; a later set replaces it.
 */
#include "entities/common/fill/FillPattern.h"

namespace {

KxFillPatternProvider g_provider = nullptr;

}  // namespace

void KxSetFillPatternProvider(KxFillPatternProvider provider) { g_provider = provider; }

KxFillPatternProvider KxGetFillPatternProvider() { return g_provider; }
