/*
 * Implements a drawing light's lifetime, its fixed-size name and its transfer to OpenGL. Values
 * are kept as doubles and narrowed to floats only when SetUpLight passes them to the renderer.
 */
#include "document/lights/Light.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "document/lights/LightRenderer.h"
#include "document/tables/TableText.h"

IMPLEMENT_DYNCREATE(CKxLight, CKxObject)

CKxLight::CKxLight() { StoredFields().ApplyDefaults(*this); }

void CKxLight::OnFinalRelease() {
  // The count has just reached zero; taking a reference again keeps an embedded light alive for
  // its owner and ready for further clients.
  if (m_heldByValue) {
    ExternalAddRef();
    return;
  }
  CKxObject::OnFinalRelease();
}

CString CKxLight::GetName() const { return KxFieldToString(m_name); }

bool CKxLight::SetName(const CString& name) {
  std::string ansi;
  if (!KxStringToAnsi(name, ansi)) return false;
  // A terminator inside the text ends the name there.
  ansi.resize(std::min(ansi.find('\0'), std::size_t{kNameBytes - 1}));
  // Cleared first so no bytes of a longer old name remain. At most 31 bytes are copied, so the
  // last of the 32 stays a terminator: a 40-byte text keeps its first 31.
  m_name.fill('\0');
  std::copy(ansi.begin(), ansi.end(), m_name.begin());
  NoteNameChanged();
  return true;
}

bool CKxLight::HasName(const CString& name) const { return GetName().CompareNoCase(name.GetString()) == 0; }

void CKxLight::SetAttenuation(double constant, double linear, double quadratic) {
  m_constantAttenuation = constant;
  m_linearAttenuation = linear;
  m_quadraticAttenuation = quadratic;
}

namespace {

// The returned array is a temporary, so a pointer from data() is good only until the end of the
// call it is passed to.
std::array<float, 4> ToFloats(const std::array<double, 4>& values) {
  return {static_cast<float>(values[0]), static_cast<float>(values[1]), static_cast<float>(values[2]),
          static_cast<float>(values[3])};
}

}  // namespace

// A disabled light still gets its parameters. OpenGL transforms position and spot direction by the
// modelview matrix current at the call, so that matrix must be set beforehand.
void CKxLight::SetUpLight(KxLightRenderer& renderer, UINT light) const {
  if (IsEnabled())
    renderer.Enable(light);
  else
    renderer.Disable(light);
  const bool ownPlace = light != kxgl::kLight0;
  if (ownPlace) renderer.Lightfv(light, kxgl::kPosition, ToFloats(m_position).data());
  renderer.Lightfv(light, kxgl::kAmbient, ToFloats(m_ambient).data());
  renderer.Lightfv(light, kxgl::kDiffuse, ToFloats(m_diffuse).data());
  renderer.Lightfv(light, kxgl::kSpecular, ToFloats(m_specular).data());
  if (ownPlace) {
    // The stored spot value is a point, while OpenGL wants a direction: a light at (0, 0, 10)
    // aimed at (0, 0, 0) gives (0, 0, -10), scaled to (0, 0, -1).
    double dx = m_spotTarget[0] - m_position[0];
    double dy = m_spotTarget[1] - m_position[1];
    double dz = m_spotTarget[2] - m_position[2];
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    // A target on the light itself has no direction: OpenGL's own (0, 0, -1).
    if (length > 0 && std::isfinite(length)) {
      dx /= length;
      dy /= length;
      dz /= length;
    } else {
      // A length that is infinite or not a number also lands here, so no such component reaches
      // the renderer.
      dx = 0;
      dy = 0;
      dz = -1;
    }
    const float direction[4] = {static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(dz), 0.0f};
    renderer.Lightfv(light, kxgl::kSpotDirection, direction);
  }
  renderer.Lightf(light, kxgl::kSpotExponent, static_cast<float>(m_spotExponent));
  renderer.Lightf(light, kxgl::kSpotCutoff, static_cast<float>(m_spotCutoff));
  renderer.Lightf(light, kxgl::kConstantAttenuation, static_cast<float>(m_constantAttenuation));
  renderer.Lightf(light, kxgl::kLinearAttenuation, static_cast<float>(m_linearAttenuation));
  renderer.Lightf(light, kxgl::kQuadraticAttenuation, static_cast<float>(m_quadraticAttenuation));
}
