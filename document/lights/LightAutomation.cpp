// kxLight: the light's automation members that convert between the client's
// arrays and the light's vectors.

#include <array>

#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "document/lights/Light.h"

namespace {

// The array's own length decides how many doubles go out, so no getter has to state a count. A
// failed conversion is reported as out of memory.
template <std::size_t N>
HRESULT DoublesOut(const std::array<double, N>& values, VARIANT& out) {
  return DoublesToVariant(out, values.data(), N, VT_R8) ? S_OK : E_OUTOFMEMORY;
}

// Reads into a zeroed scratch array and copies it over only on success, so a value that does not
// convert leaves the old vector whole, never half replaced.
template <std::size_t N>
void DoublesIn(const VARIANT& value, std::array<double, N>& target) {
  std::array<double, N> read{};
  if (VariantToDoubles(value, static_cast<int>(N), read.data())) target = read;
}

}  // namespace

HRESULT CKxLight::get_Position(VARIANT& out) const { return DoublesOut(m_position, out); }
HRESULT CKxLight::get_Ambient(VARIANT& out) const { return DoublesOut(m_ambient, out); }
HRESULT CKxLight::get_Diffuse(VARIANT& out) const { return DoublesOut(m_diffuse, out); }
HRESULT CKxLight::get_Specular(VARIANT& out) const { return DoublesOut(m_specular, out); }
// The client's spot direction is the vector held in m_spotTarget, the same one the record stores
// as SpotTargetX to SpotTargetZ.
HRESULT CKxLight::get_Spotdirection(VARIANT& out) const { return DoublesOut(m_spotTarget, out); }

void CKxLight::put_Position(const VARIANT& value) { DoublesIn(value, m_position); }
void CKxLight::put_Ambient(const VARIANT& value) { DoublesIn(value, m_ambient); }
void CKxLight::put_Diffuse(const VARIANT& value) { DoublesIn(value, m_diffuse); }
void CKxLight::put_Specular(const VARIANT& value) { DoublesIn(value, m_specular); }
void CKxLight::put_Spotdirection(const VARIANT& value) { DoublesIn(value, m_spotTarget); }
