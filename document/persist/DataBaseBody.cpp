// The document body record: both forms live in KxDocumentBody.
#include "document/DataBase.h"
#include "document/persist/DocumentBody.h"

void CQUARNDataBase::SerializeNative(CKxArchive& archive) { KxDocumentBody::SerializeNative(*this, archive); }

void CQUARNDataBase::SerializeInternet(CKxArchive& archive) { KxDocumentBody::SerializeInternet(*this, archive); }
