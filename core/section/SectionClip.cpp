/*
 * Holds a cutting plane as an origin and a direction, with a matrix derived from both that the
 * point test uses. The constructor, the two setters and loading each rebuild the matrix, so it
 * follows every change of the plane. The automation properties go through the same setters, and
 * Serialize writes and reads its fields in one order.
 */
#include "core/section/SectionClip.h"

#include "core/archive/Archive.h"
#include "core/archive/ArchiveValues.h"
#include "core/geometry/RenderGeometry.h"
#include "core/section/ClipPoints.h"
#include "platform/com/Bstr.h"

CkxSectionClip::CkxSectionClip(const KxPoint3d& origin, const KxVector& direction)
    : m_origin(origin), m_direction(direction) {
  UpdateMatrix(m_clipMatrix);
}

void CkxSectionClip::UpdateMatrix(const KxPoint3d& origin, const KxVector& direction, KxMatrix& out) {
  // Normalises a copy, so the member direction keeps the length it was given, and that is what the
  // getters and the archive see.
  KxVector normal = direction;
  KxVector::Normalize(normal);
  KxMatrix toWorld;
  KxgeoRenderGeometry::ExtrusionToOcsMatrix(normal, toWorld);
  KxMatrix toPlane;
  // The helper yields plane to world; the point test needs the opposite way.
  KxMatrix::Invert(toWorld, toPlane);
  KxMatrix shift;
  // For origin (0, 0, 5) and direction (0, 0, 2), the world point (1, 1, 7) ends at z = 7 - 5 = 2
  // and is visible, while one at height 4 ends at z = -1.
  KxMatrix::Translation(-origin.x, -origin.y, -origin.z, shift);
  KxMatrix::Multiply(shift, toPlane, out);
}

void CkxSectionClip::SetOrigin(const KxPoint3d& origin) {
  m_origin = origin;
  UpdateMatrix(m_clipMatrix);
}

void CkxSectionClip::SetDirection(const KxVector& direction) {
  m_direction = direction;
  UpdateMatrix(m_clipMatrix);
}

bool CkxSectionClip::IsPointVisible(const KxPoint3d& point) const {
  KxPoint3d inPlane;
  KxgeoRenderGeometry::TransformPoint(m_clipMatrix, point, inPlane);
  return !(inPlane.z < 0.0);
}

namespace {

void WritePoint(const KxPoint3d& p, CKxArchive& archive) { archive << p.x << p.y << p.z; }
void ReadPoint(KxPoint3d& p, CKxArchive& archive) { archive >> p.x >> p.y >> p.z; }

}  // namespace

void CkxSectionClip::Serialize(CKxArchive& archive) {
  if (archive.IsStoring()) {
    WriteCStringToArchive(m_name, archive);
    archive << m_enabled;
    WritePoint(m_origin, archive);
    WritePoint(m_direction, archive);
    return;
  }
  // Read into locals first: a record cut short leaves the clip as it was.
  CString name;
  DWORD enabled = 0;
  KxPoint3d origin;
  KxVector direction;
  ReadCStringFromArchive(name, archive);
  archive >> enabled;
  ReadPoint(origin, archive);
  ReadPoint(direction, archive);
  m_name = name;
  m_enabled = enabled;
  m_origin = origin;
  m_direction = direction;
  UpdateMatrix(m_clipMatrix);
}

// --- kxSectionClip -------------------------------------------------------------

HRESULT CkxSectionClip::get_Name(BSTR* name) {
  if (name == nullptr) return E_POINTER;
  *name = m_name.AllocSysString();
  return S_OK;
}

HRESULT CkxSectionClip::put_Name(BSTR name) {
  // SysStringLen gives 0 for a null BSTR, so null sets an empty name; the literal only supplies a
  // valid pointer for the view.
  m_name = CString(std::u16string_view(name ? name : u"", SysStringLen(name)));
  return S_OK;
}

HRESULT CkxSectionClip::get_OriginPoint(kxxyz** point) { return KxMakeXyz(m_origin, point); }

HRESULT CkxSectionClip::put_OriginPoint(kxxyz* point) {
  KxPoint3d value;
  // An ignored point still returns S_OK; a client notices only by reading the property back.
  if (KxReadXyzArgument(point, value) == KxXyzArgument::valid) SetOrigin(value);
  return S_OK;
}

HRESULT CkxSectionClip::get_Direction(kxxyz** point) { return KxMakeXyz(m_direction, point); }

HRESULT CkxSectionClip::put_Direction(kxxyz* point) {
  KxVector value;
  if (KxReadXyzArgument(point, value) == KxXyzArgument::valid) SetDirection(value);
  return S_OK;
}

// After put_Enable(-1) the word is 0xFFFFFFFF and reads back as 0xFFFF, which is VARIANT_TRUE; the
// initial word 1 reads back as 1.
HRESULT CkxSectionClip::get_Enable(VARIANT_BOOL* enable) {
  if (enable == nullptr) return E_POINTER;
  *enable = static_cast<VARIANT_BOOL>(static_cast<WORD>(m_enabled & 0xFFFFu));
  return S_OK;
}

HRESULT CkxSectionClip::put_Enable(VARIANT_BOOL enable) {
  m_enabled = static_cast<DWORD>(static_cast<LONG>(enable));
  return S_OK;
}
