/*
 * Converts between UTF-8 and UTF-16 by decoding one code point at a time and appending it in the
 * other encoding. Ill-formed input yields U+FFFD and sets a flag, and decoding goes on after the
 * bad part. The forms without a flag call the ones with it and drop the answer.
 */
#include "platform/win32/Utf.h"

#include <cstdint>

namespace quarn::utf {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Above U+FFFF, the 20 bits left after subtracting 0x10000 are split between two surrogates:
// U+1F600 leaves 0xF600, whose halves 0x3D and 0x200 give D83D DE00.
void AppendUtf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out.push_back(static_cast<char16_t>(c));
  } else {
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
  }
}

// The lead byte carries the top bits and the following bytes six bits each: U+20AC becomes E2 82
// AC. The caller must pass no surrogate, as none is rejected here.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// The range a second byte may take after a given lead byte; this excludes
// overlong forms, encoded surrogates and values above U+10FFFF, so that a bad
// sequence is replaced by its maximal valid prefix only.
bool SecondByteFits(unsigned lead, unsigned second) {
  // For example, E0 9F BF would spell U+07FF, which fits in two bytes, and F4 90 80 80 would spell
  // U+110000.
  if (lead == 0xE0) return second >= 0xA0 && second <= 0xBF;
  if (lead == 0xED) return second >= 0x80 && second <= 0x9F;
  if (lead == 0xF0) return second >= 0x90 && second <= 0xBF;
  if (lead == 0xF4) return second >= 0x80 && second <= 0x8F;
  return second >= 0x80 && second <= 0xBF;
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8, bool& hadInvalid) {
  hadInvalid = false;
  std::u16string out;
  // Enough for the whole result: no sequence gives more UTF-16 units than it has bytes, and a
  // four-byte one gives two.
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const unsigned lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out.push_back(static_cast<char16_t>(lead));
      ++i;
      continue;
    }
    std::size_t length = 0;
    char32_t c = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      c = lead & 0x07;
    }
    // No sequence starts with a stray continuation byte, with C0 or C1 (overlong forms) or with F5
    // and above (beyond U+10FFFF).
    if (length == 0) {
      hadInvalid = true;
      out.push_back(static_cast<char16_t>(kReplacement));
      ++i;
      continue;
    }
    std::size_t taken = 1;
    bool complete = true;
    while (taken < length) {
      if (i + taken >= utf8.size()) {
        complete = false;
        break;
      }
      const unsigned next = static_cast<unsigned char>(utf8[i + taken]);
      const bool fits = taken == 1 ? SecondByteFits(lead, next) : (next >= 0x80 && next <= 0xBF);
      if (!fits) {
        complete = false;
        break;
      }
      c = (c << 6) | (next & 0x3F);
      ++taken;
    }
    if (complete) {
      AppendUtf16(out, c);
    } else {
      hadInvalid = true;
      out.push_back(static_cast<char16_t>(kReplacement));
    }
    // Steps over the accepted bytes and leaves the offending one to be read again as a lead. E2 82
    // 41 gives one U+FFFD for the first two bytes, then "A".
    i += taken;
  }
  return out;
}

std::string ToUtf8(std::u16string_view utf16, bool& hadInvalid) {
  hadInvalid = false;
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const char16_t unit = utf16[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
      const char32_t c =
          0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(utf16[i + 1]) - 0xDC00);
      AppendUtf8(out, c);
      // The low surrogate has been used too; without this step it would be read again as unpaired.
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      // A surrogate without its partner has no UTF-8 form, so it is replaced.
      hadInvalid = true;
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

std::u16string ToUtf16(std::string_view utf8) {
  bool ignored = false;  // callers of this form accept replacements
  return ToUtf16(utf8, ignored);
}

std::string ToUtf8(std::u16string_view utf16) {
  bool ignored = false;
  return ToUtf8(utf16, ignored);
}

}  // namespace quarn::utf
