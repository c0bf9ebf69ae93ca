// The selection export: a set's members with everything they refer to copied
// into a drawing of their own, moved so that a base point becomes the
// origin, handed back as a memory image or written to a file.

#include <initializer_list>

#include "core/figure/Figure.h"
#include "document/DataBase.h"
#include "document/persist/FilePreview.h"
#include "document/roads/FileRoads.h"
#include "document/selection/SelectionSet.h"
#include "document/tables/DrawingTables.h"
#include "platform/win32/GlobalMemory.h"

namespace {

// A drawing for the export: no default entries and empty tables, the
// source's line types, hatch patterns and code page, no undo.
KxObjectRef<CQUARNDataBase> ExportDrawing(const CQUARNDataBase& source) {
  auto drawing = KxMakeObject<CQUARNDataBase>(source.GetControl());
  drawing->NewDocument(false, false, true);
  KxDrawingTables::Of(*drawing).GetLineTypes().CopyLineTypes(KxDrawingTables::Of(source).GetLineTypes());
  KxDrawingTables::Of(*drawing).GetHatchPatterns().CopyHatchPatterns(KxDrawingTables::Of(source).GetHatchPatterns());
  KxDocumentCodePage::Of(*drawing).SetStored(KxDocumentCodePage::Of(source).GetId(),
                                             KxDocumentCodePage::Of(source).GetCharSet());
  KxDrawingTables& tables = KxDrawingTables::Of(*drawing);
  for (CKxObList* table : std::initializer_list<CKxObList*>{&tables.GetLayers(), &tables.GetTextStyles(),
                                                            &tables.GetDimStyles(), &tables.GetBlocks()}) {
    table->ReleaseAll();
  }
  tables.ForgetActiveEntries();
  drawing->DeleteUndoStream();
  return drawing;
}

}  // namespace

HGLOBAL CQUARNDataBase::SelectionToMemory(const CKxSelectionSet* set, const KxPoint3d& base) {
  if (!set || set->IsEmpty()) return nullptr;
  KxObjectRef<CQUARNDataBase> drawing = ExportDrawing(*this);
  KxDrawingTables& tables = KxDrawingTables::Of(*drawing);
  for (CKxFigure* member : set->GetMembers()) {
    member->AddStyles(&tables.GetTextStyles());
    member->AddDimStyles(&tables.GetDimStyles());
    member->AddLayers(&tables.GetLayers());
    member->AddBlocks(&tables.GetBlocks());
    CKxFigure* copy = member->Clone();
    if (!copy) continue;
    if (!tables.GetModelEntities().Add(copy)) {
      copy->ExternalRelease();
      continue;
    }
    copy->MoveImpl(base.x, base.y, base.z, 0.0, 0.0, 0.0);
  }
  return drawing->SaveToGlobalMemory(0);
}

int CQUARNDataBase::SelectionToFile(const CKxSelectionSet* set, const KxPoint3d& base, const CString& name) {
  if (!set || set->IsEmpty()) return 0;
  HGLOBAL image = SelectionToMemory(set, base);
  if (!image) return 0;
  KxObjectRef<CQUARNDataBase> drawing = ExportDrawing(*this);
  const int loaded = drawing->LoadFromGlobalMemory(image);
  GlobalFree(image);
  if (!loaded) return 0;
  // The file's preview shows the selection, whatever the view shows.
  KxFileRoads::Of(*drawing).SetPreview(KxRenderEntitiesPreview(*drawing));
  return drawing->SaveByExtension(name);
}
