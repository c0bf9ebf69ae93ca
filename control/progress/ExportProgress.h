#pragma once

// The module-wide progress function of the converting exports
// (ExportProgressCallback): set for the length of one export call, null
// otherwise. One thread only, like every export.

#include "core/util/ValueScope.h"
#include "platform/win32/Types.h"

using KxProgressCallback = void (*)(WORD percent);

// The callback in force, or null.
KxProgressCallback ExportProgressCallback();

// Installs a callback for its lifetime and puts back the previous one (null
// outside an export) when it ends, also when the export throws.
class KxExportProgressScope : public KxValueScope<KxProgressCallback> {
 public:
  explicit KxExportProgressScope(KxProgressCallback callback);
};
