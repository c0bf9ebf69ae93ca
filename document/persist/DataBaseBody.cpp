// The document body record (being written).
#include "core/archive/Archive.h"
#include "document/DataBase.h"
#include "platform/mfc/Exception.h"

void CQUARNDataBase::SerializeNative(CKxArchive&) { throw CNotSupportedException(); }
void CQUARNDataBase::SerializeInternet(CKxArchive&) { throw CNotSupportedException(); }
