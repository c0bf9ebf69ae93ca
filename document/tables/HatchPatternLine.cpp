/*
 * Turns one text definition line into a packed family appended to the caller's bytes. The numbers
 * are split at commas and read in a "C" numeric locale of their own, so a process locale with a
 * decimal comma cannot change them.
 */
#include "document/tables/HatchPatternLine.h"

#include <locale.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "core/geometry/Constants.h"
#include "core/geometry/Matrix.h"
#include "document/tables/HatchFamily.h"
#include "platform/mfc/Exception.h"

namespace {

constexpr int kMaxNumbers = 64;
constexpr int kNumbersBeforeDashes = 5;

locale_t ClassicNumericLocale() {
  // Created once and kept for the life of the process; if creation fails, the null stays and each
  // later conversion throws.
  static const locale_t locale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

}  // namespace

double KxAtofClassic(const char* text) {
  if (text == nullptr) return 0.0;
  const locale_t locale = ClassicNumericLocale();
  if (locale == static_cast<locale_t>(nullptr)) AfxThrowMemoryException();
  return strtod_l(text, nullptr, locale);
}

void ParseHatchPatternLine(const char* line, std::vector<BYTE>& data, bool rotateOffset) {
  if (line == nullptr) line = "";
  std::array<double, kMaxNumbers> numbers{};
  int count = 0;
  numbers[count++] = KxAtofClassic(line);
  // The search starts past the first character, so a leading comma is not a
  // separator: the first number reads as 0 and the one after it is lost.
  const char* searchFrom = line[0] != '\0' ? line + 1 : line;
  while (count < kMaxNumbers) {
    const char* comma = std::strchr(searchFrom, ',');
    if (comma == nullptr) break;
    // Reading stops at the next comma, so an empty place counts as 0: "1,,2" gives 1, 0, 2.
    numbers[count++] = KxAtofClassic(comma + 1);
    searchFrom = comma + 1;
  }

  // Five numbers or fewer give no dashes and 7 give 2; a full 64 would give 59, cut to 58.
  const int dashCount = std::min(std::max(count - kNumbersBeforeDashes, 0), static_cast<int>(kKxMaxHatchDashes));
  KxHatchLineFamily family;
  family.angle = numbers[0] * KX_DEG2RAD;
  family.originX = numbers[1];
  family.originY = numbers[2];
  KxPoint3d offset{numbers[3], numbers[4], 0.0};
  if (rotateOffset) {
    KxMatrix rotation;
    KxMatrix::RotationZ(family.angle, rotation);
    KxMatrix::TransformPoint(rotation, offset, offset);
  }
  family.offsetX = offset.x;
  family.offsetY = offset.y;
  family.dashes.assign(numbers.begin() + kNumbersBeforeDashes, numbers.begin() + kNumbersBeforeDashes + dashCount);
  KxAppendHatchFamily(data, family);
}
