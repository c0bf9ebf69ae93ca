#pragma once

// Byte images written as hexadecimal text ("01 0a ff", spaces and line
// breaks ignored), and the archives that carry them.

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/Types.h"

namespace xhex {

inline std::vector<BYTE> Bytes(std::string_view hex) {
  std::vector<BYTE> out;
  int high = -1;
  for (const char c : hex) {
    if (std::isspace(static_cast<unsigned char>(c)) || c == '|') continue;
    const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
    if (high < 0) {
      high = digit;
    } else {
      out.push_back(static_cast<BYTE>(high * 16 + digit));
      high = -1;
    }
  }
  return out;
}

inline std::vector<BYTE> Zeros(size_t count) { return std::vector<BYTE>(count, 0); }

inline std::vector<BYTE> Join(std::initializer_list<std::vector<BYTE>> parts) {
  std::vector<BYTE> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

inline std::vector<BYTE> Text(std::string_view text) { return {text.begin(), text.end()}; }

// name padded with zeros to size bytes.
inline std::vector<BYTE> Field(std::string_view text, size_t size) {
  std::vector<BYTE> out(size, 0);
  std::copy(text.begin(), text.end(), out.begin());
  return out;
}

}  // namespace xhex
