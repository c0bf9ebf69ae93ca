#pragma once

// KxDocumentLink: how an object holds its document. An automation client may
// keep an object after its document has gone; the link then answers null, as
// it does when the object has no document, so that the object never reaches
// a document that is gone.

#include "core/DocumentInterface.h"

class KxDocumentLink {
 public:
  KxDocumentLink() = default;
  KxDocumentLink(KxDocumentInterface* document)  // NOLINT(google-explicit-constructor)
      : m_life(document ? document->m_life : KxShared<KxDocumentInterface*>()) {}

  KxDocumentInterface* Get() const { return m_life ? *m_life : nullptr; }

 private:
  KxShared<KxDocumentInterface*> m_life;
};
