#pragma once

// A pattern's packed families as the native records carry them: u16 line
// count, i32 data size, then the data (none for a size of 0). The pattern
// table's records and the fill of closed entities both store their patterns
// this way.

#include <span>
#include <vector>

#include "platform/win32/Types.h"

class CKxArchive;

void KxWriteHatchFamilies(CKxArchive& archive, WORD lineCount, std::span<const BYTE> data);

// Holds the size against the bytes left before anything is allocated, and
// raises the archive exception -- end of file for a size beyond them, the
// generic cause for a negative size or data that is not exactly its line
// count of families -- leaving lineCount and data as they were.
void KxReadHatchFamilies(CKxArchive& archive, WORD& lineCount, std::vector<BYTE>& data);

// The same read in two steps, for a record that reads the count and size
// with the fixed-size fields before them (core/archive/FieldRun.h).
struct KxHatchFamilyHead {
  static constexpr UINT kBytes = sizeof(WORD) + sizeof(LONG);
  WORD lineCount = 0;
  LONG dataSize = 0;

  // No families: there is no data to read.
  bool IsEmpty() const { return lineCount == 0 && dataSize == 0; }
  template <class Fields>
  void Read(Fields& fields) {
    fields.Read(lineCount);
    fields.Read(dataSize);
  }
};
// The data head announces, checked and taken as KxReadHatchFamilies takes it.
void KxReadHatchFamilyData(CKxArchive& archive, const KxHatchFamilyHead& head, WORD& lineCount,
                           std::vector<BYTE>& data);
