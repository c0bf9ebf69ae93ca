/*
 * Reads what a user types at a prompt by cutting the text at its ",", "@" and "<" marks and
 * passing each piece to KxParseTypedNumber. That function picks the length or the angle reader and
 * gives angles in degrees, which PolarOffset turns back into radians. The forms that need a mark
 * look for it before they write, so a failed attempt leaves the output as it was.
 */
#include "core/units/TypedInput.h"

#include <cmath>
#include <string_view>

#include "core/geometry/Constants.h"
#include "core/units/NumberText.h"
#include "core/units/UnitParse.h"

namespace {

constexpr auto npos = std::u16string_view::npos;
constexpr int kTypedPrecision = 8;

// The view borrows the string's buffer, so the CString must stay alive and unchanged while pieces
// are cut from it.
std::u16string_view View(const CString& text) {
  return std::u16string_view(text.GetString(), static_cast<std::size_t>(text.GetLength()));
}

bool ParseNumber(bool isAngle, const KxUnitSettings& units, std::u16string_view text, double& out) {
  return KxParseTypedNumber(isAngle, units, CString(text), out);
}

// Offset of a polar form: dist * (cos, sin) of the angle typed in degrees.
void PolarOffset(double distance, double degrees, double& x, double& y) {
  const double angle = degrees * KX_DEG2RAD;
  x = std::cos(angle) * distance;
  y = std::sin(angle) * distance;
}

}  // namespace

bool KxParseTypedNumber(bool isAngle, const KxUnitSettings& units, CString text, double& out) {
  // Leaving out alone lets an omitted coordinate survive: "1,,3" sets x and z and keeps y. A piece
  // holding just a blank is not empty and sets 0.
  if (text.IsEmpty()) return true;
  out = 0.0;
  if (!isAngle) {
    KxStringToLength(text, units.lunits, kTypedPrecision, out);
    return true;
  }
  // The reader has already applied angbase and angdir: with a base of 90 degrees, clockwise, "30"
  // in decimal degrees becomes 60. For an unknown unit the 0 set above stays.
  if (KxStringToAngle(text, units.aunits, kTypedPrecision, units.angbase, units.angdir == CLOCKWISE, out))
    out *= KX_TYPED_RAD2DEG;
  return true;
}

bool KxParseTypedValue(bool isAngle, const KxUnitSettings& units, CString text, double& out) {
  out = 0.0;
  return KxParseTypedNumber(isAngle, units, std::move(text), out);
}

bool KxParsePointXYZ(const KxUnitSettings& units, const CString& text, KxPoint3d& point) {
  const std::u16string_view all = View(text);
  const std::size_t first = all.find(u',');
  if (first == npos) return false;
  const std::size_t second = all.find(u',', first + 1);
  const std::u16string_view x = all.substr(0, first);
  // In "1,2,3" the commas are at 1 and 3, so y takes 3 - 1 - 1 = 1 character.
  const std::u16string_view y = all.substr(first + 1, second == npos ? npos : second - first - 1);
  const std::u16string_view z = second == npos ? std::u16string_view() : all.substr(second + 1);
  ParseNumber(false, units, x, point.x);
  ParseNumber(false, units, y, point.y);
  ParseNumber(false, units, z, point.z);
  return true;
}

bool KxParsePointAbsolute(const KxUnitSettings& units, CString text, KxPoint3d& point) {
  return KxParsePointXYZ(units, text, point);
}

bool KxParsePointRelative(const KxUnitSettings& units, CString text, const KxPoint3d& base, KxPoint3d& out) {
  const std::u16string_view all = View(text);
  if (all.empty() || all.front() != u'@') return false;
  KxPoint3d offset;
  if (!KxParsePointXYZ(units, CString(all.substr(1)), offset)) return false;
  // All of base is read before out is assigned, which lets both be the same point.
  out = {base.x + offset.x, base.y + offset.y, base.z + offset.z};
  return true;
}

bool KxParsePointRelativePolar(const KxUnitSettings& units, CString text, const KxPoint3d& base, KxPoint3d& out) {
  const std::u16string_view all = View(text);
  // Text in front of the "@" is ignored. With angles counter-clockwise from 0, "@10<90" from (5,
  // 5, 2) gives about (5, 15, 2).
  const std::size_t at = all.find(u'@');
  if (at == npos) return false;
  const std::size_t less = all.find(u'<', at + 1);
  if (less == npos) return false;
  double distance = 0.0;
  double degrees = 0.0;
  ParseNumber(false, units, all.substr(at + 1, less - at - 1), distance);
  ParseNumber(true, units, all.substr(less + 1), degrees);
  double dx = 0.0, dy = 0.0;
  PolarOffset(distance, degrees, dx, dy);
  out = {base.x + dx, base.y + dy, base.z};
  return true;
}

bool KxParsePolarOffset(const KxUnitSettings& units, CString text, double& x, double& y) {
  const std::u16string_view all = View(text);
  const std::size_t less = all.find(u'<');
  if (less == npos) return false;
  double distance = 0.0;
  double degrees = 0.0;
  // The "<" stays with the distance: the number reader stops at it.
  ParseNumber(false, units, all.substr(0, less + 1), distance);
  ParseNumber(true, units, all.substr(less + 1), degrees);
  PolarOffset(distance, degrees, x, y);
  return true;
}

bool KxParsePointAtAngle(const KxUnitSettings& units, CString text, const KxPoint3d& base, KxPoint3d& out) {
  // Decides the result alone; out is written either way.
  const bool hasNumber = KxReadLeadingNumber(KxTrimBlanks(View(text))).length > 0;
  double degrees = 0.0;
  KxParseTypedNumber(true, units, text, degrees);
  double dx = 0.0, dy = 0.0;
  PolarOffset(1.0, degrees, dx, dy);
  out = {base.x + dx, base.y + dy, base.z};
  return hasNumber;
}

void KxParsePointAtDistance(double direction, const KxUnitSettings& units, CString text, const KxPoint3d& base,
                            KxPoint3d& out) {
  double length = 0.0;
  KxParseTypedNumber(false, units, std::move(text), length);
  // direction is already in radians, so PolarOffset, which expects degrees, does not fit here.
  out = {base.x + std::cos(direction) * length, base.y + std::sin(direction) * length, base.z};
}

bool KxParseTypedText(CString text, CString& out) {
  out = CString(KxTrimBlanks(View(text)));
  return true;
}
