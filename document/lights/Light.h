#pragma once

// CKxLight: one OpenGL light of the drawing. Its name is an 8-bit field in the
// thread's ANSI code page; its record is the same in the native and internet
// bodies and has no version gates (225 bytes, full doubles throughout).

#include <array>

#include "core/automation/AutomationPart.h"
#include "core/object/Object.h"
#include "core/record/FieldTable.h"
#include "document/tables/NamedTableEntry.h"
#include "platform/com/Variant.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"
#include "typelib/generated/lights.h"

class CQUARNDataBase;
class KxLightRenderer;

class CKxLight : public CKxObject, public KxNamedTableEntry {
  DECLARE_DYNCREATE(CKxLight)

 public:
  static constexpr UINT kRecordBytes = 225;
  static constexpr int kNameBytes = 32;

  // The default light: enabled, named DEFAULT, the defaults of its field
  // table.
  CKxLight();

  // Every number of the record but the name, in record order; both archive
  // forms hold full doubles at every version.
  static const KxFieldTable<CKxLight>& StoredFields();

  // A light held inside its owner (the collection's default light) lives as
  // long as the owner, whatever its clients release.
  void OnFinalRelease() override;
  void SetHeldByValue() { m_heldByValue = true; }
  bool IsHeldByValue() const { return m_heldByValue; }

  void SerializeInternet(CKxArchive& archive) override;
  void SerializeNative(CKxArchive& archive) override;

  CQUARNDataBase* GetDocument() const { return m_document; }
  void SetDocument(CQUARNDataBase* document) { m_document = document; }

  // The name as text; setting converts to 8 bits and keeps at most 31 bytes.
  // False (name unchanged) when the text has no ANSI form.
  CString GetName() const;
  bool SetName(const CString& name);
  // Equal to name without regard to case.
  bool HasName(const CString& name) const;
  CString GetTableEntryName() const override { return GetName(); }

  bool IsEnabled() const { return m_enabled != 0; }
  BYTE GetEnabledByte() const { return m_enabled; }
  void SetEnabled(bool enabled) { m_enabled = enabled ? 1 : 0; }

  using Vector4 = std::array<double, 4>;
  using Vector3 = std::array<double, 3>;
  const Vector4& GetPosition() const { return m_position; }
  const Vector4& GetAmbient() const { return m_ambient; }
  const Vector4& GetDiffuse() const { return m_diffuse; }
  const Vector4& GetSpecular() const { return m_specular; }
  const Vector3& GetSpotTarget() const { return m_spotTarget; }
  double GetSpotExponent() const { return m_spotExponent; }
  double GetSpotCutoff() const { return m_spotCutoff; }
  double GetConstantAttenuation() const { return m_constantAttenuation; }
  double GetLinearAttenuation() const { return m_linearAttenuation; }
  double GetQuadraticAttenuation() const { return m_quadraticAttenuation; }
  void SetPosition(const Vector4& value) { m_position = value; }
  void SetAmbient(const Vector4& value) { m_ambient = value; }
  void SetDiffuse(const Vector4& value) { m_diffuse = value; }
  void SetSpecular(const Vector4& value) { m_specular = value; }
  void SetSpotTarget(const Vector3& value) { m_spotTarget = value; }
  void SetSpotExponent(double value) { m_spotExponent = value; }
  void SetSpotCutoff(double value) { m_spotCutoff = value; }
  void SetAttenuation(double constant, double linear, double quadratic);

  // Sets the light up as OpenGL light number light; the position and the
  // spot direction are left to OpenGL for GL_LIGHT0.
  void SetUpLight(KxLightRenderer& renderer, UINT light) const;

  // IUnknown, IDispatch, kxObject and kxLight are the interface part.
  LPUNKNOWN GetInterfaceHook(const void* iid) override { return m_interface.AnswerFor(iid); }
  kxLight& Interface() { return m_interface; }

  // --- kxLight ---------------------------------------------------------------
  // Getters hand out new values; setters change nothing when the VARIANT does
  // not hold the numbers they need. None records undo or marks the drawing
  // modified.
  short get_EnableLight() const { return m_enabled; }
  void put_EnableLight(short enable) { SetEnabled(enable != 0); }
  HRESULT get_Position(VARIANT& out) const;
  void put_Position(const VARIANT& value);
  HRESULT get_Ambient(VARIANT& out) const;
  void put_Ambient(const VARIANT& value);
  HRESULT get_Diffuse(VARIANT& out) const;
  void put_Diffuse(const VARIANT& value);
  HRESULT get_Specular(VARIANT& out) const;
  void put_Specular(const VARIANT& value);
  HRESULT get_Spotdirection(VARIANT& out) const;
  void put_Spotdirection(const VARIANT& value);
  double get_Spotexponent() const { return m_spotExponent; }
  void put_Spotexponent(double value) { m_spotExponent = value; }
  double get_Spotcutoff() const { return m_spotCutoff; }
  void put_Spotcutoff(double value) { m_spotCutoff = value; }

 private:
  // The name, the one field the table does not hold, before the table's.
  void SerializeName(CKxArchive& archive);

  CQUARNDataBase* m_document = nullptr;
  std::array<char, kNameBytes> m_name{'D', 'E', 'F', 'A', 'U', 'L', 'T'};
  BYTE m_enabled = 0;
  Vector4 m_position{};
  Vector4 m_ambient{};
  Vector4 m_diffuse{};
  Vector4 m_specular{};
  Vector3 m_spotTarget{};
  double m_spotExponent = 0;
  double m_spotCutoff = 0;
  double m_constantAttenuation = 0;
  double m_linearAttenuation = 0;
  double m_quadraticAttenuation = 0;
  bool m_heldByValue = false;
  KxAutomationPart<kxLight, CKxLight> m_interface{*this};
};
