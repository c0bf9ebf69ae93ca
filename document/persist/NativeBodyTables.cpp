// The tables of the native body: the progress total, extents, the plain
// record tables, the block directory and then every table and entity list.

#include "core/geometry/Extents.h"
#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/layouts/LayOut.h"
#include "document/persist/BlockDirectory.h"
#include "document/persist/BodyFields.h"
#include "document/persist/DocumentBody.h"
#include "document/tables/HatchPatternTableRecord.h"
#include "document/tables/LineTypeTableRecord.h"

namespace {

constexpr int kExtentsDoubles = 6;

// Six zeros without a render object or with an empty box.
void ExchangeExtents(CKxArchive& archive, const KxDocumentControl* control) {
  double values[kExtentsDoubles] = {};
  if (archive.IsStoring()) {
    C_extents box;
    if (control && control->GetRenderExtents(box) && !box.IsEmpty()) {
      const double held[kExtentsDoubles] = {box.minX, box.minY, box.minZ, box.maxX, box.maxY, box.maxZ};
      for (int i = 0; i < kExtentsDoubles; ++i) values[i] = held[i];
    }
  }
  for (double& value : values) KxExchange(archive, value);
}

}  // namespace

void KxDocumentBody::ExchangeTableHeads(CQUARNDataBase& document, CKxArchive& archive) {
  ExchangeProgressTotal(document, archive);
  if (archive.IsAtLeast(4, 6)) ExchangeExtents(archive, document.m_control);
  // An older file keeps the hatch patterns the new drawing was given.
  if (archive.IsAtLeast(4, 7)) SerializeHatchPatternTable(archive, KxDrawingTables::Of(document).GetHatchPatterns());
  if (archive.IsAtLeast(4, 5)) {
    SerializeLineTypeTable(archive, KxDrawingTables::Of(document).GetLineTypes());
    if (archive.IsStoring()) {
      KxWriteBlockDirectory(archive, document.GetBlocks());
    } else {
      KxSkipBlockDirectory(archive);
    }
  }
}

void KxDocumentBody::ExchangeProgressTotal(CQUARNDataBase& document, CKxArchive& archive) {
  DWORD total = 0;
  if (archive.IsStoring()) {
    total = document.CountDocumentObjects();
    // The total counts what follows: before 3.3 the layouts (and so their
    // entities) stay behind, and a drawing read back would count fewer.
    if (!archive.IsAtLeast(3, 3))
      total -= static_cast<DWORD>(KxDrawingTables::Of(document).GetLayouts().GetEntityCount());
  }
  KxExchange(archive, total);
  document.m_expectedObjectCount = static_cast<LONG>(total);
  archive.OnExpectedCountChanged();
}

void KxDocumentBody::ExchangeTables(CQUARNDataBase& document, CKxArchive& archive, CString& activeLayoutName) {
  document.GetLayers().SerializeNative(archive);
  document.GetTextStyles().SerializeNative(archive);
  if (archive.IsAtLeast(2, 2)) document.GetDimStyles().SerializeNative(archive);
  document.GetBlocks().SerializeNative(archive);
  if (archive.IsAtLeast(4, 0)) {
    KxDrawingTables::Of(document).GetModelLayout().SerializeNative(archive);
    if (archive.IsLoading()) EnsureModelHandle(document);
  } else {
    document.GetModelEntities().SerializeNative(archive);
  }
  if (archive.IsAtLeast(3, 0)) document.m_lights.SerializeNative(archive);
  // Every version: a file before 3.3 leaves no paper layouts.
  if (archive.IsLoading()) EmptyLayouts(document);
  if (archive.IsAtLeast(3, 3)) {
    KxDrawingTables::Of(document).GetLayouts().SerializeNative(archive);
    if (archive.IsStoring()) activeLayoutName = DrawnLayout(document).GetName();
    KxExchangeDrawingString(archive, activeLayoutName);
  }
}
