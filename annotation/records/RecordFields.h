#pragma once

// The head that the native records of the styles and the block share (the
// field exchanges themselves are core/archive/ArchiveExchange.h).

class CKxArchive;
class CKxFigure;

namespace kxrecord {

// The head of the native record of a table record: from 4.5 the progress
// tick, the label, the handle and the extended properties; before it the
// common figure record. Loading takes the archive's document first.
void TableRecordHead(CKxFigure& figure, CKxArchive& archive);

}  // namespace kxrecord
