#pragma once

// The automation collection of a document's picture list. It refers to the
// list without owning it; whoever owns the list detaches the collection
// (SetList(nullptr)) before the list goes, after which it answers as an
// empty collection.

#include <functional>

#include "core/values/ValueObject.h"
#include "document/pictures/PictureList.h"
#include "typelib/generated/linetypes.h"

class CkxImageDef;

class CkxImages final : public KxValueObject<CkxImages, kxImages> {
 public:
  using ContextSource = std::function<KxPictureList::Context()>;

  // context tells Add where picture files are found.
  explicit CkxImages(KxPictureList* list = nullptr, ContextSource context = {});

  KxPictureList* GetList() const { return m_list; }
  // Where the list's pictures are found and who reads and writes their files.
  KxPictureList::Context GetContext() const { return m_context ? m_context() : KxPictureList::Context{}; }
  void SetList(KxPictureList* list) { m_list = list; }

  // A new definition filled from picture index, or null outside the list.
  CkxImageDef* NewItem(int index);

  HRESULT get_Item(LONG index, kxImageDef** item) override;
  HRESULT get_Count(LONG* count) override;
  // Loads the picture unless the list holds it already; null when it is not
  // in the list afterwards.
  HRESULT Add(BSTR imageFileName, kxImageDef** image) override;
  // Needs the image entities to know which pictures are in use: not yet
  // available, so it reports E_NOTIMPL instead of a made-up count.
  HRESULT Purge(LONG* count) override;
  // The first picture whose file name part matches ignoring case, or null.
  HRESULT FindName(BSTR imageFileName, kxImageDef** image) override;

 private:
  ~CkxImages() override;

  KxPictureList* m_list;  // not owned
  ContextSource m_context;
};
