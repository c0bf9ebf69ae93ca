#include "core/units/UnitParse.h"

#include <string_view>

#include "core/geometry/Constants.h"
#include "core/units/NumberText.h"
#include "core/units/Units.h"
#include "core/units/UserLocale.h"

namespace {

constexpr char16_t kDegreeMark = u'\u00B0';
constexpr auto npos = std::u16string_view::npos;

std::u16string_view View(const CString& text) {
  return std::u16string_view(text.GetString(), static_cast<std::size_t>(text.GetLength()));
}

// The number right after position pos (0 when pos is the end or nothing follows).
double NumberAfter(std::u16string_view text, std::size_t pos) {
  return pos == npos || pos + 1 > text.size() ? 0.0 : KxLeadingValue(text.substr(pos + 1));
}

// "w n/d": the fraction n/d when the text has a blank and a "/" whose following
// number is not 0, else 0. The numerator is the number after the last blank in
// front of the "/", so blanks elsewhere ("5' - 6 1/2") do not hide it.
double TrailingFraction(std::u16string_view text) {
  const std::size_t slash = text.find(u'/');
  if (slash == npos) return 0.0;
  const double denominator = NumberAfter(text, slash);
  if (denominator == 0.0) return 0.0;
  const std::size_t blank = text.substr(0, slash).rfind(u' ');
  if (blank == npos) return 0.0;
  return NumberAfter(text, blank) / denominator;
}

// Feet and inches: the leading number, in feet when a "'" follows, plus the inches
// after the first "-".
double FeetAndInches(std::u16string_view text, bool& hasDash) {
  double value = KxLeadingValue(text);
  if (text.find(u'\'') != npos) value *= 12;
  const std::size_t dash = text.find(u'-');
  hasDash = dash != npos;
  if (hasDash) value += NumberAfter(text, dash);
  return value;
}

double UnsignedLength(std::u16string_view text, int unit) {
  bool hasDash = false;
  switch (unit) {
    case lu_Scientific:
    case lu_Decimal:
      return KxLeadingValue(text);
    case lu_Engineering:
      return FeetAndInches(text, hasDash);
    case lu_Architectural: {
      const double value = FeetAndInches(text, hasDash);
      return hasDash ? value + TrailingFraction(text) : value;
    }
    case lu_Fractional:
      return KxLeadingValue(text) + TrailingFraction(text);
    default:
      return unit <= 0 ? KxLeadingValue(text) : 0.0;
  }
}

// d°m's" in degrees; the sign in front applies to all three fields.
double DegreesMinutesSeconds(std::u16string_view text) {
  const bool negative = !text.empty() && text.front() == u'-';
  if (negative) text.remove_prefix(1);
  double degrees = KxLeadingValue(text);
  const std::size_t degreeMark = text.find(kDegreeMark);
  const std::size_t minuteMark = text.find(u'\'');
  if (degreeMark != npos && minuteMark != npos) {
    degrees += NumberAfter(text, degreeMark) / 60;
    if (text.find(u'"') != npos) degrees += NumberAfter(text, minuteMark) / 3600;
  }
  return negative ? -degrees : degrees;
}

}  // namespace

void KxStringToLength(const CString& text, int unit, int /*precision*/, double& out) {
  std::u16string_view body = KxTrimBlanks(View(text));
  const bool negative = !body.empty() && body.front() == u'-';
  if (negative) body.remove_prefix(1);
  const KxEffectiveLengthUnit effective = KxResolveLengthUnit(unit, 0, false);
  const double value = UnsignedLength(body, effective.unit);
  out = negative ? -value : value;
}

bool KxStringToAngle(const CString& text, int unit, int /*precision*/, double base, bool clockwise, double& out) {
  const std::u16string_view body = KxTrimBlanks(View(text));
  double a = 0.0;
  switch (unit) {
    case au_Decdegrees: {
      const double degrees = KxLeadingValue(body);
      // A full turn typed as 360 is the system's own 2pi, not 360 * its deg-to-rad.
      a = degrees == 360.0 ? KX_2PI : degrees * KX_DEG2RAD;
      break;
    }
    case au_Degrees:
      a = DegreesMinutesSeconds(body) * KX_DEG2RAD;
      break;
    case au_Gradians:
    case au_Surveyor:
      a = KxLeadingValue(body) * KX_PI / 200;
      break;
    case au_Radians:
      a = KxLeadingValue(body);
      break;
    default:
      return false;
  }
  out = clockwise ? base - a : base + a;
  return true;
}
