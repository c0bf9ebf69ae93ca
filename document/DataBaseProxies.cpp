/*
 * Hands a proxy's hex text to the block table services, ignoring the byte count.
 */
#include "document/DataBase.h"
#include "document/defaults/BlockTableServices.h"

CKxBlock* CQUARNDataBase::ExplodeProxyString(const CString& hexText, long /*byteCount*/) {
  return KxExplodeProxyString(*this, hexText.View());
}
