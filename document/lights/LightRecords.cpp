// The light's record, the same in the native and internet bodies: the name
// in 32 bytes, then the numbers of its field table.

#include "core/archive/Archive.h"
#include "document/lights/Light.h"
#include "document/tables/TableArchive.h"

// The order of the rows is the order of the numbers in the record. Adding, removing or moving a
// row changes the stored layout, so drawings saved before would be misread, and kRecordBytes has
// to stay in step.
const KxFieldTable<CKxLight>& CKxLight::StoredFields() {
  // Full doubles in both archive forms.
  static constexpr auto Raw = [](KxStoredField<CKxLight> field) { return field.RawNative().RawInternet(); };
  // Static and constexpr because Of takes the array as a template argument, which needs static
  // storage and constant contents. Enabled is the one row not passed through Raw, as it is a flag
  // and not a double. A spot cutoff of 180 is OpenGL's value for a light that shines in all
  // directions, with no cone.
  static constexpr KxStoredField<CKxLight> kFields[] = {
      KxField("Enabled", &CKxLight::m_enabled).Default(1),
      Raw(KxField("PositionX", &CKxLight::m_position, 0)),
      Raw(KxField("PositionY", &CKxLight::m_position, 1)),
      Raw(KxField("PositionZ", &CKxLight::m_position, 2).Default(1)),
      Raw(KxField("PositionW", &CKxLight::m_position, 3).Default(1)),
      Raw(KxField("AmbientR", &CKxLight::m_ambient, 0).Default(0.4)),
      Raw(KxField("AmbientG", &CKxLight::m_ambient, 1).Default(0.4)),
      Raw(KxField("AmbientB", &CKxLight::m_ambient, 2).Default(0.4)),
      Raw(KxField("AmbientA", &CKxLight::m_ambient, 3).Default(1)),
      Raw(KxField("DiffuseR", &CKxLight::m_diffuse, 0).Default(0.3)),
      Raw(KxField("DiffuseG", &CKxLight::m_diffuse, 1).Default(0.3)),
      Raw(KxField("DiffuseB", &CKxLight::m_diffuse, 2).Default(0.3)),
      Raw(KxField("DiffuseA", &CKxLight::m_diffuse, 3).Default(1)),
      Raw(KxField("SpecularR", &CKxLight::m_specular, 0).Default(1)),
      Raw(KxField("SpecularG", &CKxLight::m_specular, 1).Default(1)),
      Raw(KxField("SpecularB", &CKxLight::m_specular, 2).Default(1)),
      Raw(KxField("SpecularA", &CKxLight::m_specular, 3).Default(1)),
      Raw(KxField("SpotTargetX", &CKxLight::m_spotTarget, 0)),
      Raw(KxField("SpotTargetY", &CKxLight::m_spotTarget, 1)),
      Raw(KxField("SpotTargetZ", &CKxLight::m_spotTarget, 2).Default(-1)),
      Raw(KxField("SpotExponent", &CKxLight::m_spotExponent)),
      Raw(KxField("SpotCutoff", &CKxLight::m_spotCutoff).Default(180)),
      Raw(KxField("ConstantAttenuation", &CKxLight::m_constantAttenuation).Default(1)),
      Raw(KxField("LinearAttenuation", &CKxLight::m_linearAttenuation)),
      Raw(KxField("QuadraticAttenuation", &CKxLight::m_quadraticAttenuation)),
  };
  // Static, so the reference handed out stays valid and all lights share one table.
  static constexpr auto kTable = KxFieldTable<CKxLight>::Of<kFields>();
  return kTable;
}

// The name has to come first in both directions: it leads the record, and on loading its size
// check covers the fields that follow.
void CKxLight::SerializeNative(CKxArchive& archive) {
  SerializeName(archive);
  StoredFields().SerializeNative(archive, *this);
}

void CKxLight::SerializeInternet(CKxArchive& archive) {
  SerializeName(archive);
  StoredFields().SerializeInternet(archive, *this);
}

void CKxLight::SerializeName(CKxArchive& archive) {
  if (archive.IsStoring()) {
    // Writes the whole buffer and not just the text, so a name of 3 characters still takes 32
    // bytes and the record keeps its fixed length.
    archive.Write(m_name.data(), kNameBytes);
    return;
  }
  // The whole record first, so that a cut record leaves the light as it was.
  KxCheckRecordsFit(archive, 1, kRecordBytes);
  std::array<char, kNameBytes> name{};
  KxReadExact(archive, name.data(), kNameBytes);
  // The stored bytes may hold no terminator. Forcing one keeps later reads inside the buffer and
  // limits a name to 31 characters.
  name[kNameBytes - 1] = '\0';
  m_name = name;
  // Called last, once m_name holds the loaded text; the storing path returns earlier because
  // saving changes no name.
  NoteNameChanged();
}
