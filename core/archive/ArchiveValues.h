#pragma once

// The value encodings shared by every record of the drawing. Each reader is
// the exact inverse of its writer; a value cut off by the end of the data
// raises CArchiveException(endOfFile).
//
// The "plain" rule stores doubles as 4-byte floats in files older than 4.6;
// the "native" rule does so only when the archive's old-floats switch is set
// as well. Floats are written by rounding to single precision and read by
// widening.

#include <initializer_list>
#include <span>

#include "core/geometry/Point3d.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CKxArchive;
class kxCmEntityColor;

void ReadU16FromArchive(WORD& value, CKxArchive& archive);
void WriteU16ToArchive(WORD value, CKxArchive& archive);
void ReadU32FromArchive(DWORD& value, CKxArchive& archive);
void WriteU32ToArchive(DWORD value, CKxArchive& archive);

// Plain rule.
void ReadDoubleVersioned(double& value, CKxArchive& archive);
void WriteDoubleVersioned(double value, CKxArchive& archive);
// Native rule.
void ReadDoubleVersioned2(double& value, CKxArchive& archive);
void WriteDoubleVersioned2(double value, CKxArchive& archive);
// Several in a row by the native rule: the same bytes as one call each, but
// 8-byte doubles come from the buffer in one step.
void ReadDoublesVersioned2(CKxArchive& archive, std::initializer_list<double*> values);
void ReadDoublesVersioned2(CKxArchive& archive, std::span<double* const> values);
// The same by the plain rule.
void ReadDoublesVersioned(CKxArchive& archive, std::span<double* const> values);

// x, y, z by the plain rule.
void ReadPoint3dFromArchive(KxPoint3d& point, CKxArchive& archive);
void WritePoint3dToArchive(const KxPoint3d& point, CKxArchive& archive);
// x, y, z by the native rule.
void ReadPoint2dVersioned(KxPoint3d& point, CKxArchive& archive);
void WritePoint3dVersioned(const KxPoint3d& point, CKxArchive& archive);
// count points (the count is the caller's, not stored): doubles from 4.6,
// floats before. The whole array must be there before anything is read.
void ReadPoint3dOldFromArchive(KxPoint3d* points, int count, CKxArchive& archive);
void WritePoint3dOldToArchive(const KxPoint3d* points, int count, CKxArchive& archive);

// The colour index (u16). Writing looks the index up in the colour's own
// palette when it has one, else in the archive's colour palette; reading sets
// it through SetColorIndex, which refuses indices above 256.
void ReadColorFromArchive(kxCmEntityColor& color, CKxArchive& archive);
void WriteColorToArchive(const kxCmEntityColor& color, CKxArchive& archive);

// The archive string form; always written with the Unicode tag.
void ReadCStringFromArchive(CString& text, CKxArchive& archive);
void WriteCStringToArchive(const CString& text, CKxArchive& archive);
