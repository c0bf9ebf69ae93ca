/*
 * Keeps one module-wide callback pointer, which the scope's base class sets and later restores.
 */
#include "control/progress/ExportProgress.h"

namespace {

KxProgressCallback g_exportProgressCallback = nullptr;

}  // namespace

KxProgressCallback ExportProgressCallback() { return g_exportProgressCallback; }

KxExportProgressScope::KxExportProgressScope(KxProgressCallback callback)
    : KxValueScope(g_exportProgressCallback, callback) {}
