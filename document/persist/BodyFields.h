#pragma once

// The body's own field exchanges beyond core/archive/ArchiveExchange.h.
// Integers and doubles of the body's own rows are raw little-endian values
// (doubles always 8 bytes).

#include "core/archive/ArchiveExchange.h"
#include "core/util/HandleCounter.h"
#include "document/tables/TableArchive.h"
#include "platform/mfc/String.h"

// A string the reader drops; written as given.
inline void KxExchangeDroppedString(CKxArchive& archive, const CString& written) {
  CString text = written;
  KxExchangeString(archive, text);
}

// The handle counter's 8 bytes as held, most significant first.
inline void KxExchangeHandleBytes(CKxArchive& archive, BYTE* bytes) {
  if (archive.IsStoring()) {
    archive.Write(bytes, kKxHandleByteCount);
  } else {
    KxReadExact(archive, bytes, kKxHandleByteCount);
  }
}
