#include "document/handles/DocumentHandles.h"

#include <algorithm>

#include "core/util/HandleBytes.h"

void KxDocumentHandles::Reset(int count) {
  KxU64ToHandleBytes(0, m_bytes);
  KxIncrementHandleBytes(m_bytes, count);
}

CString KxDocumentHandles::NewHandle(int count) {
  KxIncrementHandleBytes(m_bytes, count);
  return KxHandleText(m_bytes);
}

void KxDocumentHandles::CorrectMax(const CString& handle) {
  BYTE value[kKxHandleByteCount];
  KxHexToBytes(handle, value);
  // Handle values compare as signed numbers here.
  if (static_cast<LONGLONG>(KxHandleBytesToU64(value)) > static_cast<LONGLONG>(GetValue())) {
    std::copy(value, value + kKxHandleByteCount, m_bytes);
  }
}

ULONGLONG KxDocumentHandles::GetValue() const { return KxHandleBytesToU64(m_bytes); }

void KxDocumentHandles::SetValue(ULONGLONG value) { KxU64ToHandleBytes(value, m_bytes); }
