#pragma once

// The automation collection of a document's pictures (KxDocumentPictures is
// its table). Add reads a picture file the list does not hold yet; Purge
// removes the pictures no image entity shows.

#include "document/tables/automation/NamedRecordsCollection.h"
#include "typelib/generated/linetypes.h"

class KxDocumentPictures;

class CkxImages final : public KxNamedRecordsCollection<CkxImages, kxImages, KxDocumentPictures, kxImageDef> {
 public:
  explicit CkxImages(KxDocumentPictures* pictures = nullptr);

  // count: the pictures left; 0 without a table.
  HRESULT Purge(LONG* count) override;

 private:
  friend KxNamedRecordsCollection;

  ~CkxImages() override;
  // A new definition filled from the picture at index.
  kxImageDef* MakeItem(int index);
};
