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
  document.m_layers->Add(CString(kKxDefaultLayerName));
  CKxObject* const standardText =
      KxFindOrCreateTableEntry(*document.m_textStyles, kKxStandardStyleName, kxTypeTextStyle, u"KXTEXTSTYLE");
  CKxObject* const standardDim =
      KxFindOrCreateTableEntry(*document.m_dimStyles, kKxStandardStyleName, kxTypeDimStyle, u"KXDIMSTYLE");

  CKxObject* layer = document.m_layers->FindName(names.layer);
  if (!layer) layer = document.m_layers->FindName(kKxDefaultLayerName);
  CKxObject* textStyle = document.m_textStyles->FindEntry(names.textStyle);
  CKxObject* dimStyle = document.m_dimStyles->FindEntry(names.dimStyle);
  document.m_activeLayer = layer;
  document.m_activeTextStyle = textStyle ? textStyle : standardText;
  document.m_activeDimStyle = dimStyle ? dimStyle : standardDim;
  KxCreateDefaultDimBlocks(*document.m_blocks);
}

void KxDocumentBody::ApplyActiveLayOut(CQUARNDataBase& document, const CString& name) {
  CKxLayOut* layout = name.IsEmpty() ? nullptr : document.m_layouts->FindName(name);
  document.SetActiveLayOut(layout);
}

void KxDocumentBody::EmptyLayOuts(CQUARNDataBase& document) {
  if (document.m_activeLayout) document.SetActiveLayOut(nullptr);
  document.m_layouts->ReleaseAllIfOwner();
}

void KxDocumentBody::EnsureModelHandle(CQUARNDataBase& document) {
  CKxLayOut& model = *document.m_modelLayout;
  if (model.GetHandle().IsEmpty()) model.SetHandle(&document);
}

bool KxDocumentBody::ReadsIntoOwnView(const CQUARNDataBase& document) {
  const CQUARNDataBase* root = document.m_rootDocument;
  return root == nullptr || (document.IsMainDocument() && root == &document);
}
