#pragma once

// The block-name rule of blocks and inserts (the table records' head is
// document/tables/TableRecord.h).

class CString;

namespace kxrecord {

// A block name read from a file loses a leading "*" (the mark of anonymous
// blocks elsewhere); true when it had one.
bool StripLeadingStar(CString& blockName);

}  // namespace kxrecord
