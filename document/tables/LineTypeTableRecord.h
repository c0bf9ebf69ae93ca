#pragma once

// The line-type table in a native body, by version:
//  - below 4.0 nothing is stored; reading gives the predefined line types;
//  - 4.0 to 5.0: u32 count, then 1520-byte records (dash count, name,
//    comments, per element the dash length and its two reserved bytes, the
//    segment length), which keep nothing of shapes, texts and flags;
//  - from 5.1: u32 count, then every 6320-byte record as it is.
// The records come from their field tables (LineTypeRecords.cpp); reading
// recomputes every segment length.

class CKxArchive;
class KxLineTypeTable;

inline constexpr unsigned kKxLineTypeShortRecordBytes = 1520;

// Loading replaces the table; a count beyond the remaining bytes raises the
// end-of-file archive exception and a dash count outside 0..30 the generic
// one; the table keeps the records read before.
void SerializeLineTypeTable(CKxArchive& archive, KxLineTypeTable& table);
