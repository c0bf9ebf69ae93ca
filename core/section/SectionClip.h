#pragma once
// A section clip: a plane through origin whose normal direction points to the
// side of the drawing that stays visible. The clip matrix maps the world into
// the plane's frame, where the plane is z = 0 and the visible side z >= 0.
//
// A plain reference-counted automation object: born with one reference (its
// creator's), destroyed when the count reaches 0.

#include "core/automation/CountedObject.h"
#include "core/geometry/Matrix.h"
#include "core/geometry/Point3d.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"
#include "typelib/generated/section.h"

class CKxArchive;

class CkxSectionClip final : public KxCountedObject<kxSectionClip> {
 public:
  // Name "_NONE", enabled; direction is kept as given, not normalised.
  CkxSectionClip(const KxPoint3d& origin, const KxVector& direction);
  CkxSectionClip(const CkxSectionClip&) = delete;
  CkxSectionClip& operator=(const CkxSectionClip&) = delete;

  // The frame of the plane through origin with normal direction: translate by
  // -origin, then into the frame of the normalised direction (a direction of
  // length 0 leaves that rotation out).
  static void UpdateMatrix(const KxPoint3d& origin, const KxVector& direction, KxMatrix& out);
  void UpdateMatrix(KxMatrix& out) const { UpdateMatrix(m_origin, m_direction, out); }

  const CString& GetName() const { return m_name; }
  void SetName(const CString& name) { m_name = name; }
  DWORD GetEnabled() const { return m_enabled; }
  bool IsEnabled() const { return m_enabled != 0; }
  void SetEnabled(DWORD enabled) { m_enabled = enabled; }
  const KxPoint3d& GetOrigin() const { return m_origin; }
  void SetOrigin(const KxPoint3d& origin);
  const KxVector& GetDirection() const { return m_direction; }
  void SetDirection(const KxVector& direction);
  const KxMatrix& GetClipMatrix() const { return m_clipMatrix; }

  // point (already in world coordinates) lies on the visible side or on the plane.
  bool IsPointVisible(const KxPoint3d& point) const;

  // Name, enabled word, origin and direction (three 8-byte doubles each). A
  // loaded clip rebuilds its matrix.
  void Serialize(CKxArchive& archive);

  // --- kxSectionClip ---
  HRESULT get_Name(BSTR* name) override;
  HRESULT put_Name(BSTR name) override;
  // A new point for the caller; E_NOTIMPL while no point maker is registered.
  HRESULT get_OriginPoint(kxxyz** point) override;
  // Ignored for a null point or one whose Flag is 0.
  HRESULT put_OriginPoint(kxxyz* point) override;
  HRESULT get_Direction(kxxyz** point) override;
  HRESULT put_Direction(kxxyz* point) override;
  // The low 16 bits of the enabled word.
  HRESULT get_Enable(VARIANT_BOOL* enable) override;
  // Widened with its sign: true is stored as -1.
  HRESULT put_Enable(VARIANT_BOOL enable) override;

 private:
  ~CkxSectionClip() override = default;

  DWORD m_enabled = 1;
  CString m_name{u"_NONE"};
  KxPoint3d m_origin;
  KxVector m_direction;
  KxMatrix m_clipMatrix;
};
