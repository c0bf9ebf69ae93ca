// The native file container (being written).
#include "document/DataBase.h"

BOOL CQUARNDataBase::OpenFile(const CString&) { return FALSE; }
BOOL CQUARNDataBase::SaveFile(const CString&) { return FALSE; }
