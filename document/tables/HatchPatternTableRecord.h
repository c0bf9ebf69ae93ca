#pragma once

// The hatch-pattern table in a native body, from version 4.7: u32 count, then
// per pattern the 32 name bytes, u16 line count, i32 data size and the data.
// Older files carry no table and leave the document's as it is.
// The records come from their field table (HatchPatternRecords.cpp).

class CKxArchive;
class KxHatchPatternTable;

// Loading replaces the table; a count or size beyond the remaining bytes, or
// data that is not exactly its line count of families, raises the archive
// exception, and the table keeps the patterns read before.
void SerializeHatchPatternTable(CKxArchive& archive, KxHatchPatternTable& table);
