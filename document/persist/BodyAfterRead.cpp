// What a read body leaves the document: the default tables made sure of, the
// active entries by name with the defaults as fall-back, and the active
// layout.

#include "core/object/ObjectFactory.h"
#include "document/DataBase.h"
#include "document/defaults/DefaultTables.h"
#include "document/layers/Layer.h"
#include "document/layouts/LayOut.h"
#include "document/persist/DocumentBody.h"
#include "document/tables/NamedTableEntry.h"

void KxDocumentBody::ApplyActiveEntries(CQUARNDataBase& document, const KxActiveNames& names) {
  // A new layer "0" takes the active colour and pen style just read.
  document.GetLayers().Add(CString(kKxDefaultLayerName));
  CKxObject* const standardText =
      KxFindOrCreateTableEntry(document.GetTextStyles(), kKxStandardStyleName, kxTypeTextStyle, u"KXTEXTSTYLE");
  CKxObject* const standardDim =
      KxFindOrCreateTableEntry(document.GetDimStyles(), kKxStandardStyleName, kxTypeDimStyle, u"KXDIMSTYLE");

  CKxObject* layer = document.GetLayers().FindName(names.layer);
  if (!layer) layer = document.GetLayers().FindName(kKxDefaultLayerName);
  CKxObject* textStyle = document.GetTextStyles().FindEntry(names.textStyle);
  CKxObject* dimStyle = document.GetDimStyles().FindEntry(names.dimStyle);
  document.m_tables.SetActiveLayer(layer);
  document.m_tables.SetActiveTextStyle(textStyle ? textStyle : standardText);
  document.m_tables.SetActiveDimStyle(dimStyle ? dimStyle : standardDim);
  KxCreateDefaultDimBlocks(document.GetBlocks());
}

void KxDocumentBody::ApplyActiveLayout(CQUARNDataBase& document, const CString& name) {
  CKxLayOut* layout = name.IsEmpty() ? nullptr : KxDrawingTables::Of(document).GetLayouts().FindName(name);
  document.SetActiveLayOut(layout);
}

void KxDocumentBody::EmptyLayouts(CQUARNDataBase& document) {
  if (document.GetActiveLayOut()) document.SetActiveLayOut(nullptr);
  KxDrawingTables::Of(document).GetLayouts().ReleaseAllIfOwner();
}

void KxDocumentBody::EnsureModelHandle(CQUARNDataBase& document) {
  CKxLayOut& model = KxDrawingTables::Of(document).GetModelLayout();
  if (model.GetHandle().IsEmpty()) model.SetHandle(&document);
}

bool KxDocumentBody::ReadsIntoOwnView(const CQUARNDataBase& document) {
  const CQUARNDataBase* root = KxExternalReferences::Of(document).GetRoot();
  return root == nullptr || (KxExternalReferences::Of(document).IsMainDocument() && root == &document);
}
