#pragma once

// One call per field for both directions of a record (the archive's mode
// decides), so that what a record writes and what it reads cannot drift
// apart.

#include "core/archive/Archive.h"
#include "core/archive/ArchiveValues.h"
#include "platform/mfc/String.h"

// A raw little-endian value (an 8-byte double whatever the version).
template <class Value>
void KxExchange(CKxArchive& archive, Value& value) {
  if (archive.IsStoring()) {
    archive << value;
  } else {
    archive >> value;
  }
}

// A value through one of the archive's value writers or readers
// (write(value, archive), read(value, archive)).
template <class Value, class Writer, class Reader>
void KxExchangeThrough(CKxArchive& archive, Value& value, Writer write, Reader read) {
  if (archive.IsStoring()) {
    write(value, archive);
  } else {
    read(value, archive);
  }
}

// The archive's string form, never converted.
inline void KxExchangeString(CKxArchive& archive, CString& text) {
  KxExchangeThrough(archive, text, WriteCStringToArchive, ReadCStringFromArchive);
}

// A drawing string: in the drawing's code page unless the file holds wide
// strings; read and re-decoded with the drawing's code page.
inline void KxExchangeDrawingString(CKxArchive& archive, CString& text) {
  if (archive.IsStoring()) {
    archive.WriteString(text);
  } else {
    archive.ReadString(text);
  }
}

// Shared names by the two string forms above: written as they stand, read
// and shared with the equal names the archive read before.
inline void KxExchangeName(CKxArchive& archive, KxSharedName& name) {
  if (archive.IsStoring()) {
    WriteCStringToArchive(name.Get(), archive);
    return;
  }
  name = archive.ReadSharedName();
}

inline void KxExchangeDrawingName(CKxArchive& archive, KxSharedName& name) {
  if (archive.IsStoring()) {
    archive.WriteString(name.Get());
    return;
  }
  name = archive.ReadSharedDrawingName();
}

// A double by the plain (internet) rule: 4 bytes below 4.6.
inline void KxExchangeDouble(CKxArchive& archive, double& value) {
  KxExchangeThrough(archive, value, WriteDoubleVersioned, ReadDoubleVersioned);
}

// A double by the native rule: 4 bytes below 4.6 only with old floats.
inline void KxExchangeDouble2(CKxArchive& archive, double& value) {
  KxExchangeThrough(archive, value, WriteDoubleVersioned2, ReadDoubleVersioned2);
}

// A colour as its palette index (the internet records).
inline void KxExchangeColorIndex(CKxArchive& archive, kxCmEntityColor& colour) {
  KxExchangeThrough(archive, colour, WriteColorToArchive, ReadColorFromArchive);
}

// The internet records compare their versions as major x 100 + minor.
inline bool KxInternetAtLeast(const CKxArchive& archive, int versionCode) {
  return archive.GetMajorVersion() * 100 + archive.GetMinorVersion() >= versionCode;
}
