#include "core/archive/ArchiveValues.h"

#include <bit>
#include <cfloat>
#include <cstring>
#include <limits>

#include "core/archive/Archive.h"

namespace {

bool FloatsByPlainRule(const CKxArchive& archive) { return !archive.IsAtLeast(4, 6); }

// Rounding to single precision; magnitudes beyond the float range become
// infinities, as the rounding of the hardware gives them.
float ToFloat(double value) {
  if (value > FLT_MAX) return std::numeric_limits<float>::infinity();
  if (value < -FLT_MAX) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

void ReadDouble(double& value, CKxArchive& archive, bool asFloat) {
  if (!asFloat) {
    archive >> value;
    return;
  }
  float single;
  archive >> single;
  value = single;
}

void WriteDouble(double value, CKxArchive& archive, bool asFloat) {
  if (asFloat) {
    archive << ToFloat(value);
  } else {
    archive << value;
  }
}

void ReadDoubles(CKxArchive& archive, bool asFloat, std::span<double* const> values) {
  const auto bytes = static_cast<UINT>(values.size() * sizeof(double));
  if constexpr (std::endian::native == std::endian::little) {
    // A run the buffer holds takes one bounds check instead of one per value;
    // otherwise each value is read in turn, so that a cut record keeps what
    // came before the cut.
    if (const BYTE* run = asFloat ? nullptr : archive.PeekBuffered(bytes)) {
      for (double* value : values) {
        std::memcpy(value, run, sizeof(double));
        run += sizeof(double);
      }
      archive.Skip(bytes);
      return;
    }
  }
  for (double* value : values) ReadDouble(*value, archive, asFloat);
}

void ReadPoint(KxPoint3d& point, CKxArchive& archive, bool asFloat) {
  double* const coordinates[] = {&point.x, &point.y, &point.z};
  ReadDoubles(archive, asFloat, coordinates);
}

void WritePoint(const KxPoint3d& point, CKxArchive& archive, bool asFloat) {
  WriteDouble(point.x, archive, asFloat);
  WriteDouble(point.y, archive, asFloat);
  WriteDouble(point.z, archive, asFloat);
}

}  // namespace

void ReadU16FromArchive(WORD& value, CKxArchive& archive) { archive >> value; }

void WriteU16ToArchive(WORD value, CKxArchive& archive) { archive << value; }

void ReadU32FromArchive(DWORD& value, CKxArchive& archive) { archive >> value; }

void WriteU32ToArchive(DWORD value, CKxArchive& archive) { archive << value; }

void ReadDoubleVersioned(double& value, CKxArchive& archive) { ReadDouble(value, archive, FloatsByPlainRule(archive)); }

void WriteDoubleVersioned(double value, CKxArchive& archive) {
  WriteDouble(value, archive, FloatsByPlainRule(archive));
}

void ReadDoubleVersioned2(double& value, CKxArchive& archive) {
  ReadDouble(value, archive, archive.IsNativeRuleFloats());
}

void WriteDoubleVersioned2(double value, CKxArchive& archive) {
  WriteDouble(value, archive, archive.IsNativeRuleFloats());
}

void ReadDoublesVersioned2(CKxArchive& archive, std::initializer_list<double*> values) {
  ReadDoubles(archive, archive.IsNativeRuleFloats(), {values.begin(), values.size()});
}

void ReadDoublesVersioned2(CKxArchive& archive, std::span<double* const> values) {
  ReadDoubles(archive, archive.IsNativeRuleFloats(), values);
}

void ReadDoublesVersioned(CKxArchive& archive, std::span<double* const> values) {
  ReadDoubles(archive, FloatsByPlainRule(archive), values);
}

void ReadPoint3dFromArchive(KxPoint3d& point, CKxArchive& archive) {
  ReadPoint(point, archive, FloatsByPlainRule(archive));
}

void WritePoint3dToArchive(const KxPoint3d& point, CKxArchive& archive) {
  WritePoint(point, archive, FloatsByPlainRule(archive));
}

void ReadPoint2dVersioned(KxPoint3d& point, CKxArchive& archive) {
  ReadPoint(point, archive, archive.IsNativeRuleFloats());
}

void WritePoint3dVersioned(const KxPoint3d& point, CKxArchive& archive) {
  WritePoint(point, archive, archive.IsNativeRuleFloats());
}

void ReadPoint3dOldFromArchive(KxPoint3d* points, int count, CKxArchive& archive) {
  if (count <= 0) return;
  const bool asFloat = FloatsByPlainRule(archive);
  const ULONGLONG bytes = static_cast<ULONGLONG>(count) * 3 * (asFloat ? sizeof(float) : sizeof(double));
  if (bytes > archive.GetRemainingBytes()) {
    AfxThrowArchiveException(CArchiveException::endOfFile, archive.m_strFileName);
  }
  for (int i = 0; i < count; ++i) ReadPoint(points[i], archive, asFloat);
}

void WritePoint3dOldToArchive(const KxPoint3d* points, int count, CKxArchive& archive) {
  const bool asFloat = FloatsByPlainRule(archive);
  for (int i = 0; i < count; ++i) WritePoint(points[i], archive, asFloat);
}

void ReadCStringFromArchive(CString& text, CKxArchive& archive) { archive >> text; }

void WriteCStringToArchive(const CString& text, CKxArchive& archive) { archive << text; }
