#pragma once

// The document's own picture collection: made with the document, handed out
// with a reference for the caller, and cut off from the list before the list
// goes, so a client still holding it sees an empty collection.

#include <utility>

#include "document/tables/automation/Images.h"

class KxImagesHolder {
 public:
  KxImagesHolder(KxPictureList* list, CkxImages::ContextSource context)
      : m_collection(new CkxImages(list, std::move(context))) {}
  KxImagesHolder(const KxImagesHolder&) = delete;
  KxImagesHolder& operator=(const KxImagesHolder&) = delete;
  ~KxImagesHolder() {
    m_collection->SetList(nullptr);
    m_collection->Release();
  }

  // With a reference added for the caller.
  kxImages* Get() const {
    m_collection->AddRef();
    return m_collection;
  }

 private:
  CkxImages* m_collection;  // one reference
};
