// The document body record: both forms live in KxDocumentBody.
#include "document/DataBase.h"
#include "document/persist/DocumentBody.h"

// What a body read makes comes from the drawing's own storage, in chunks that
// go as a whole when the drawing is let go.
void CQUARNDataBase::SerializeNative(CKxArchive& archive) {
  const KxStorageScope scope(*m_storage);
  KxDocumentBody::SerializeNative(*this, archive);
}

void CQUARNDataBase::SerializeInternet(CKxArchive& archive) {
  const KxStorageScope scope(*m_storage);
  KxDocumentBody::SerializeInternet(*this, archive);
}
