#include "control/progress/ExportProgress.h"

namespace {

KxProgressCallback g_exportProgressCallback = nullptr;

}  // namespace

KxProgressCallback ExportProgressCallback() { return g_exportProgressCallback; }

KxExportProgressScope::KxExportProgressScope(KxProgressCallback callback) : m_previous(g_exportProgressCallback) {
  g_exportProgressCallback = callback;
}

KxExportProgressScope::~KxExportProgressScope() { g_exportProgressCallback = m_previous; }
