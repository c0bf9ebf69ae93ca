#pragma once

// The drawing settings' rows of the native and internet body records, as
// the settings description places them (SettingFields.h).

#include "document/settings/SettingFields.h"

class CKxArchive;

// Exchanges the settings of run in their order, each from its gate; below
// a row's gate a load may copy the run's previous row (copiesBelowGate).
void KxExchangeSettingRun(CKxArchive& archive, KxDocumentSettings& settings, KxSettingRun run);
