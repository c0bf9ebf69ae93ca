#include "core/units/UserLocale.h"

#include "core/units/NumberText.h"
#include "core/units/Units.h"

#include <langinfo.h>
#include <locale.h>

#include <climits>

namespace {

std::optional<KxUserLocaleItems>& OverrideSlot() {
  static std::optional<KxUserLocaleItems> slot;
  return slot;
}

// The environment's locale, as the user set it through LANG / LC_*.
class EnvironmentLocale {
 public:
  EnvironmentLocale()
      : m_locale(newlocale(LC_MEASUREMENT_MASK | LC_MONETARY_MASK, "", static_cast<locale_t>(nullptr))) {}
  ~EnvironmentLocale() {
    if (m_locale != static_cast<locale_t>(nullptr)) freelocale(m_locale);
  }
  EnvironmentLocale(const EnvironmentLocale&) = delete;
  EnvironmentLocale& operator=(const EnvironmentLocale&) = delete;

  // A one-byte numeric item, or -1 when the locale cannot be had or leaves it unset.
  int ByteItem(nl_item item) const {
    if (m_locale == static_cast<locale_t>(nullptr)) return -1;
    const char* text = nl_langinfo_l(item, m_locale);
    if (text == nullptr) return -1;
    const int value = static_cast<unsigned char>(text[0]);
    return value == UCHAR_MAX || value == CHAR_MAX ? -1 : value;
  }

 private:
  locale_t m_locale;
};

std::u16string DigitText(int value) { return KxFormatInteger(value); }

KxUserLocaleItems ReadEnvironmentItems() {
  const EnvironmentLocale locale;
  KxUserLocaleItems items;
  // The C library counts 1 metric and 2 U.S.; the locale item counts 0 and 1.
  const int measurement = locale.ByteItem(_NL_MEASUREMENT_MEASUREMENT);
  if (measurement == 1) items.measurement = DigitText(0);
  if (measurement == 2) items.measurement = DigitText(1);
  // The numeric category carries no digit count; the monetary one is its nearest kin.
  const int digits = locale.ByteItem(FRAC_DIGITS);
  if (digits >= 0 && digits < 100) items.fractionalDigits = DigitText(digits);
  return items;
}

}  // namespace

KxUserLocaleItems KxReadUserLocaleItems() {
  if (OverrideSlot()) return *OverrideSlot();
  return ReadEnvironmentItems();
}

KxUserLocaleOverride::KxUserLocaleOverride(KxUserLocaleItems items) : KxValueScope(OverrideSlot(), std::move(items)) {}

int KxLocaleItemToInt(const std::u16string& text) {
  // Only three characters are fetched, so a longer text is cut before reading.
  const std::u16string_view head = std::u16string_view(text).substr(0, 3);
  std::size_t i = 0;
  while (i < head.size() && head[i] == u' ') ++i;
  bool negative = false;
  if (i < head.size() && (head[i] == u'-' || head[i] == u'+')) negative = head[i++] == u'-';
  int value = 0;
  for (; i < head.size() && head[i] >= u'0' && head[i] <= u'9'; ++i) value = value * 10 + (head[i] - u'0');
  return negative ? -value : value;
}

KxEffectiveLengthUnit KxResolveLengthUnit(int unit, int precision, bool formatting) {
  if (unit <= lu_Fractional) return {unit, precision};
  const KxUserLocaleItems items = KxReadUserLocaleItems();
  const bool metric = items.measurement && KxLocaleItemToInt(*items.measurement) == 0;
  KxEffectiveLengthUnit effective{metric ? lu_Decimal : lu_Architectural, precision};
  if (formatting && items.fractionalDigits) effective.precision = KxLocaleItemToInt(*items.fractionalDigits);
  return effective;
}
