#pragma once

#include <optional>
#include <string>

#include "core/util/ValueScope.h"

// The two items of the user's locale that unit 6 (lu_windesk) and above follow.
// Each is the locale's text for the item, or nothing when it cannot be read.
struct KxUserLocaleItems {
  std::optional<std::u16string> measurement;       // "0" metric, "1" U.S.
  std::optional<std::u16string> fractionalDigits;  // digits after the decimal point
};

// The items as they stand now: the override of the innermost live
// KxUserLocaleOverride, else the process environment's locale.
KxUserLocaleItems KxReadUserLocaleItems();

// Sets the items for as long as it lives (tests, or a host with its own settings).
// Not thread-safe, like every module-wide switch here.
class KxUserLocaleOverride : public KxValueScope<std::optional<KxUserLocaleItems>> {
 public:
  explicit KxUserLocaleOverride(KxUserLocaleItems items);
};

// A locale item's text read as an integer the way the locale readers do: at most
// its first three characters, leading digits only (0 when there are none).
int KxLocaleItemToInt(const std::u16string& text);

// The unit and precision a length is shown or read in: units above 5 become
// decimal (metric locale) or architectural (any other or unreadable), and when
// formatting the locale's fractional digits replace the precision if readable.
struct KxEffectiveLengthUnit {
  int unit;
  int precision;
};
KxEffectiveLengthUnit KxResolveLengthUnit(int unit, int precision, bool formatting);
