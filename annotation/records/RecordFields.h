#pragma once

// The head that the native records of the styles and the block share, and
// the block-name rule of blocks and inserts (the field exchanges themselves
// are core/archive/ArchiveExchange.h).

class CKxArchive;
class CKxFigure;
class CString;

namespace kxrecord {

// The head of the native record of a table record: from 4.5 the progress
// tick, the label, the handle and the extended properties; before it the
// common figure record. Loading takes the archive's document first.
void TableRecordHead(CKxFigure& figure, CKxArchive& archive);

// A block name read from a file loses a leading "*" (the mark of anonymous
// blocks elsewhere); true when it had one.
bool StripLeadingStar(CString& blockName);

}  // namespace kxrecord
