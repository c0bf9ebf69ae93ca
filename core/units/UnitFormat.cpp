/*
 * Writes lengths and angles as display text. A length goes through KxResolveLengthUnit first,
 * which settles locale-dependent units, then loses its sign, so the body builders work on a
 * magnitude and the "-" is put in front at the end. An angle is first turned into degrees from the
 * base in the chosen direction, and each angular unit is derived from that one value.
 */
#include "core/units/UnitFormat.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/geometry/Constants.h"
#include "core/geometry/Tolerance.h"
#include "core/units/NumberText.h"
#include "core/units/Units.h"
#include "core/units/UserLocale.h"

namespace {

constexpr char16_t kDegreeMark = u'\u00B0';

// Denominators beyond 2^30 would overflow the fraction's int arithmetic; a
// negative power would make the denominator 0.
long long FractionDenominator(int precision) { return 1LL << std::clamp(precision, 0, 30); }

// Halves n/d while both are even (n >= 2, d >= 2).
void ReduceFraction(long long& n, long long& d) {
  // Halving is enough to reduce fully because d is a power of two: 8/16 ends as 1/2.
  while (n >= 2 && d >= 2 && n % 2 == 0 && d % 2 == 0) {
    n /= 2;
    d /= 2;
  }
}

// " n/d" behind the whole part, when there is a fraction at all.
void AppendFraction(std::u16string& body, long long n, long long d) {
  if (n == 0) return;
  body += u' ';
  body += KxFormatInteger(n);
  body += u'/';
  body += KxFormatInteger(d);
}

std::u16string Engineering(double magnitude, int precision) {
  // The small addition keeps a value a hair under a whole foot from losing it: 23.9999999999 gives
  // 2 feet, and the tiny negative remainder is then set to 0.
  const long long feet = KxTruncToInteger(magnitude / 12 + 1e-6);
  double inches = magnitude - 12.0 * static_cast<double>(feet);
  if (KxIsEqual(inches, 0.0, 1e-8)) inches = 0.0;
  std::u16string body = KxFormatInteger(feet);
  body += u'\'';
  // Inches too small for the shown decimals are dropped with their dash: 60.005 at precision 2 is
  // 5', while 66.5 is 5'-6.50".
  if (KxIsEqual(inches, 0.0, std::pow(10.0, -std::max(precision, 0)))) return body;
  body += u'-';
  body += KxFormatFixed(inches, precision);
  return body + u'"';
}

// At precision 4 the denominator is 16, so 66.5 splits into 5 feet, 6 inches and 8/16, shown as
// 5'-6 1/2".
std::u16string Architectural(double magnitude, int precision) {
  long long d = FractionDenominator(precision);
  long long feet = KxTruncToInteger(magnitude / 12 + 1e-6);
  long long inches = KxTruncToInteger(magnitude - 12.0 * static_cast<double>(feet));
  if (inches >= 12) {
    ++feet;
    inches -= 12;
  }
  const double rest = magnitude - static_cast<double>(inches) - 12.0 * static_cast<double>(feet);
  // The rest is a hair below 0 when the foot was rounded up; no negative numerator.
  long long n = std::max(0LL, KxTruncToInteger(rest * static_cast<double>(d) + 0.5 / static_cast<double>(d)));
  // A numerator that reaches the denominator is a whole inch. At precision 4, 71.999 gives 11
  // inches and 16/16, carries to 12 inches and ends as 6'-0".
  if (n >= d) {
    ++inches;
    n = 0;
  }
  // A carried inch can complete a foot: 5'-12" is 6'.
  if (inches >= 12) {
    ++feet;
    inches -= 12;
  }
  // Reduce only after the carries, since they compare n with the full denominator.
  ReduceFraction(n, d);
  std::u16string body = KxFormatInteger(feet);
  body += u"'-";
  body += KxFormatInteger(inches);
  AppendFraction(body, n, d);
  return body + u'"';
}

std::u16string Fractional(double magnitude, int precision) {
  long long d = FractionDenominator(precision);
  long long whole = KxTruncToInteger(magnitude);
  const double rest = magnitude - static_cast<double>(whole);
  // The added 0.4999 rounds to about the nearest step, where Architectural mostly cuts down: 0.12
  // at precision 4 is 1/8 here and 1/16 there.
  long long n = std::max(0LL, KxTruncToInteger(rest * static_cast<double>(d) + 0.5 / static_cast<double>(d) + 0.4999));
  if (n >= d) {
    ++whole;
    n = 0;
  }
  ReduceFraction(n, d);
  std::u16string body = KxFormatInteger(whole);
  AppendFraction(body, n, d);
  return body + u'"';
}

std::u16string LengthBody(double magnitude, int unit, int precision) {
  // Feet and fractions of infinity or NaN mean nothing; show the plain number.
  if (!std::isfinite(magnitude)) return KxFormatFixed(magnitude, precision);
  switch (unit) {
    case lu_Scientific:
      return KxFormatScientific(magnitude, precision);
    case lu_Engineering:
      return Engineering(magnitude, precision);
    case lu_Architectural:
      return Architectural(magnitude, precision);
    case lu_Fractional:
      return Fractional(magnitude, precision);
    default:
      return KxFormatFixed(magnitude, precision);
  }
}

// 12.7626 degrees splits into 12, 45 and 45. Precision 2 shows all three fields, precision 1 gives
// 12°46' and precision 0 gives 13°.
std::u16string DegreesMinutesSeconds(double d, int precision) {
  long long degrees = KxTruncToInteger(d);
  long long minutes = KxTruncToInteger((d - static_cast<double>(degrees)) * 60);
  long long seconds = KxTruncToInteger((d - (static_cast<double>(minutes) / 60 + static_cast<double>(degrees))) * 3600);
  // Hidden fields round the next one up from 31 on.
  if (precision < 2) minutes += seconds / 31;
  // Runs after the seconds have been carried, so a minute gained from them counts here; the hidden
  // fields are cleared only afterwards.
  if (precision < 1) degrees += minutes / 31;
  if (precision < 2) seconds = 0;
  if (precision < 1) minutes = 0;
  if (seconds >= 60) {
    ++minutes;
    seconds = 0;
  }
  // A carry can fill the degree: 59 minutes and 45 seconds at precision 1 become 60 minutes.
  if (minutes >= 60) {
    ++degrees;
    minutes = 0;
  }
  std::u16string text = KxFormatInteger(degrees) + kDegreeMark;
  if (minutes == 0 && seconds == 0) return text;
  text += KxFormatInteger(minutes) + u"'";
  if (seconds == 0) return text;
  return text + KxFormatInteger(seconds) + u"\"";
}

}  // namespace

void KxLengthToString(double value, int unit, int precision, CString& out) {
  const KxEffectiveLengthUnit effective = KxResolveLengthUnit(unit, precision, true);
  const std::u16string sign = value < 0 ? u"-" : u"";
  out = CString(sign + LengthBody(std::fabs(value), effective.unit, effective.precision));
}

bool KxAngleToString(double angle, int unit, int precision, double base, bool clockwise, CString& out) {
  // One turn at most is added or removed, so angle and base should lie within about a turn of each
  // other. Angle 0 from a base of 90 degrees gives -90, then 270, and 90 when clockwise.
  double d = (angle - base) * 180 / KX_PI;
  if (d > 360) d -= 360;
  if (d < 0) d += 360;
  if (clockwise) d = 360 - d;

  switch (unit) {
    case au_Decdegrees:
      out = CString(KxFormatFixed(d, precision) + kDegreeMark);
      return true;
    case au_Degrees:
      out = CString(DegreesMinutesSeconds(d, precision));
      return true;
    case au_Gradians:
    case au_Surveyor:
      out = CString(KxFormatFixed(d * 200 / 180, precision) + u"g");
      return true;
    case au_Radians:
      out = CString(KxFormatFixed(d * KX_DEG2RAD, precision) + u"r");
      return true;
    default:
      return false;
  }
}
