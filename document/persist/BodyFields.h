#pragma once

// One call per field for both directions, so that what a body writes and
// what it reads cannot drift apart. Integers and doubles are raw
// little-endian values (doubles always 8 bytes in the body's own rows).

#include "core/archive/Archive.h"
#include "core/archive/ArchiveValues.h"
#include "core/util/HandleCounter.h"
#include "document/tables/TableArchive.h"
#include "platform/mfc/String.h"

template <class Value>
void KxExchange(CKxArchive& archive, Value& value) {
  if (archive.IsStoring()) {
    archive << value;
  } else {
    archive >> value;
  }
}

// The archive string form, never converted.
inline void KxExchangeString(CKxArchive& archive, CString& text) {
  if (archive.IsStoring()) {
    WriteCStringToArchive(text, archive);
  } else {
    ReadCStringFromArchive(text, archive);
  }
}

// A drawing string: in the drawing's code page unless the file holds wide
// strings.
inline void KxExchangeDrawingString(CKxArchive& archive, CString& text) {
  if (archive.IsStoring()) {
    archive.WriteString(text);
  } else {
    archive.ReadString(text);
  }
}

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
