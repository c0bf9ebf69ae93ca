// The colour index of the internet variant and of old files.

#include "core/DocumentInterface.h"
#include "core/archive/Archive.h"
#include "core/archive/ArchiveValues.h"
#include "core/color/DefaultPalette.h"
#include "core/color/EntityColor.h"

void ReadColorFromArchive(kxCmEntityColor& color, CKxArchive& archive) {
  DWORD value = color.GetColorValue();
  kxCmEntityColor::ExchangeIndexValue(value, color.GetPalette(), archive);
  color.SetColorValue(value);
}

const KxPalette& CKxArchive::GetColorPalette() const {
  const KxPalette* control = m_document ? m_document->GetControlPalette() : nullptr;
  return control ? *control : KxModuleDefaultPalette();
}

void WriteColorToArchive(const kxCmEntityColor& color, CKxArchive& archive) {
  DWORD value = color.GetColorValue();
  kxCmEntityColor::ExchangeIndexValue(value, color.GetPalette(), archive);
}
