/*
 * Fills a new definition from the listed picture for each item asked for, and passes a purge on to
 * the picture table.
 */
#include "document/tables/automation/Images.h"

#include "document/pictures/DocumentPictures.h"
#include "document/tables/automation/ImageDef.h"

CkxImages::CkxImages(KxDocumentPictures* pictures) : KxNamedRecordsCollection(pictures) {}

CkxImages::~CkxImages() = default;

kxImageDef* CkxImages::MakeItem(int index) {
  // The base's NewItem has checked table and index before calling.
  auto* item = new CkxImageDef(this);
  item->FillFrom(GetTable()->GetList().GetAt(index));
  return item;
}

HRESULT CkxImages::Purge(LONG* count) {
  if (count == nullptr) return E_POINTER;
  *count = 0;
  if (GetTable() == nullptr) return S_OK;
  return KxGuardedMember([&] {
    *count = GetTable()->Purge();
    return S_OK;
  });
}
