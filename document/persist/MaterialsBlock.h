#pragma once

// The materials and palette block of the native body (from 4.2): u32 count
// (255 when written), that many material records, the palette as 256 raw
// u32 entries (1024 bytes), and before 5.0 a u16 written 0 and skipped.
//
// Written from the control's materials and palette; a document without a
// control (or a control keeping no materials or palette) writes the default
// materials and the default palette. Read into scratch tables that reach the
// control only when apply is set and the whole block was read. A count above
// 255 is a damaged file; a negative count reads no records.

class CKxArchive;
class KxDocumentControl;

void KxSerializeMaterialsBlock(CKxArchive& archive, KxDocumentControl* control, bool apply);
