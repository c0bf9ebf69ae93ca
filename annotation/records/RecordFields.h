#pragma once

// One call per field for both directions of a record (the archive's mode
// decides), so that a writer and its reader cannot drift apart, and the head
// that the styles and the block share.

#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CKxArchive;
class CKxFigure;

namespace kxrecord {

void U16(WORD& value, CKxArchive& archive);
void U32(DWORD& value, CKxArchive& archive);
// 8 bytes whatever the version and the old-floats switch.
void RawDouble(double& value, CKxArchive& archive);
// The internet rule: a 4-byte float below 4.6, else 8 bytes.
void InternetDouble(double& value, CKxArchive& archive);
// The archive's own string record, no code-page conversion.
void RawString(CString& text, CKxArchive& archive);
// A drawing text: written in the drawing's code page unless the file holds
// wide strings; read and re-decoded with the drawing's code page.
void Text(CString& text, CKxArchive& archive);

// The internet records compare versions as 100 x major + minor.
bool InternetAtLeast(const CKxArchive& archive, int version);

// The head of the native record of a table record: from 4.5 the progress
// tick, the label, the handle and the extended properties; before it the
// common figure record. Loading takes the archive's document first.
void TableRecordHead(CKxFigure& figure, CKxArchive& archive);

}  // namespace kxrecord
