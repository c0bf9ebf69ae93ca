/*
 * Counts handles up in place in m_bytes through the handle byte helpers. NewHandle advances first
 * and then returns the text, so the counter itself is the handle just given.
 */
#include "document/handles/DocumentHandles.h"

#include "core/util/HandleBytes.h"

void KxDocumentHandles::Reset(int count) {
  KxU64ToHandleBytes(0, m_bytes);
  KxIncrementHandleBytes(m_bytes, count);
}

CString KxDocumentHandles::NewHandle(int count) {
  KxIncrementHandleBytes(m_bytes, count);
  return KxHandleText(m_bytes);
}

void KxDocumentHandles::CorrectMax(const CString& handle) { CorrectMax(KxHandleValue(handle)); }

// A handle with its top bit set counts as negative and cannot raise a counter at 0 or above.
void KxDocumentHandles::CorrectMax(ULONGLONG handle) {
  // Handle values compare as signed numbers here.
  if (static_cast<LONGLONG>(handle) > static_cast<LONGLONG>(GetValue())) SetValue(handle);
}

ULONGLONG KxDocumentHandles::GetValue() const { return KxHandleBytesToU64(m_bytes); }

void KxDocumentHandles::SetValue(ULONGLONG value) { KxU64ToHandleBytes(value, m_bytes); }
