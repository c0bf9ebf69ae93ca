#pragma once

// KxDocumentHandles: a drawing's handle counter, the 8 bytes (most
// significant first, HandleBytes.h) every new handle is counted up from. The
// document owns one; its records carry the bytes as they are.

#include "core/util/HandleCounter.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CQUARNDataBase;

class KxDocumentHandles {
 public:
  // The counter of the document.
  static KxDocumentHandles& Of(CQUARNDataBase& document);
  static const KxDocumentHandles& Of(const CQUARNDataBase& document);

  // The counter at 0, then advanced by count.
  void Reset(int count);
  // Advances the counter by count (nothing below 1); the new value's text.
  CString NewHandle(int count);
  // Raises the counter to handle when that is greater, the two compared as
  // signed numbers.
  void CorrectMax(const CString& handle);
  void CorrectMax(ULONGLONG handle);

  ULONGLONG GetValue() const;
  void SetValue(ULONGLONG value);
  const BYTE* GetBytes() const { return m_bytes; }
  // For the records that read the counter into place.
  BYTE* GetBytes() { return m_bytes; }

 private:
  BYTE m_bytes[kKxHandleByteCount] = {};
};
