#include <climits>

#include "core/color/EntityColor.h"

namespace {

bool IsCSpace(char16_t ch) { return ch == u' ' || (ch >= u'\t' && ch <= u'\r'); }

// The leading integer of text from position start on, read as atoi reads it
// (spaces, a sign, digits; 0 when there are none), held to the int range.
int LeadingInteger(const CString& text, int start) {
  const std::u16string_view view = text.View();
  std::size_t i = static_cast<std::size_t>(start);
  while (i < view.size() && IsCSpace(view[i])) ++i;
  bool negative = false;
  if (i < view.size() && (view[i] == u'+' || view[i] == u'-')) negative = view[i++] == u'-';
  long long value = 0;
  for (; i < view.size() && view[i] >= u'0' && view[i] <= u'9'; ++i) {
    value = value * 10 + (view[i] - u'0');
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(value);
}

// Components are taken modulo 256.
BYTE Component(int value) { return static_cast<BYTE>(value & 0xFF); }

}  // namespace

CString kxCmEntityColor::ToString() const {
  if (IsByBlock()) return CString(u"BYBLOCK");
  if (IsByLayer()) return CString(u"BYLAYER");
  CString text;
  const int red = Red();
  const int green = Green();
  const int blue = Blue();
  if (IsIndexed())
    text.Format(u"%i (%i,%i,%i)", static_cast<int>(static_cast<short>(Index())), red, green, blue);
  else
    text.Format(u"(%i,%i,%i)", red, green, blue);
  return text;
}

// An empty text changes nothing; "BYBLOCK" and "BYLAYER" in any case set those;
// "(r,g,b)" needs both commas (else nothing changes) and gives a true colour;
// anything else is the palette index of its leading integer, so the indexed
// form of ToString reads back as its index.
void kxCmEntityColor::SetFromString(const CString& text) {
  if (text.IsEmpty()) return;
  if (text.CompareNoCase(u"BYBLOCK") == 0) {
    SetByBlock();
    return;
  }
  if (text.CompareNoCase(u"BYLAYER") == 0) {
    SetByLayer();
    return;
  }
  if (text[0] == u'(') {
    const int firstComma = text.Find(u',', 1);
    if (firstComma < 0) return;
    const int secondComma = text.Find(u',', firstComma + 1);
    if (secondComma < 0) return;
    SetRGB(Component(LeadingInteger(text, 1)), Component(LeadingInteger(text, firstComma + 1)),
           Component(LeadingInteger(text, secondComma + 1)));
    return;
  }
  SetColorIndex(LeadingInteger(text, 0));
}
