#pragma once

// Byte fixtures written as hexadecimal text, so that a record's expected
// bytes can be read field by field in the test:
//   HexBytes("02000000 | 0700 # count, then a code")
// Pairs of hexadecimal digits make bytes; blanks, "|" and line breaks only
// separate fields, and "#" starts a comment that runs to the end of the line.
// A stray digit or any other character is a fault in the fixture and throws.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarn::test {

std::vector<std::uint8_t> HexBytes(std::string_view text);

// "01 0A FF": the form failures are shown in.
std::string ToHex(std::span<const std::uint8_t> bytes);

// Fixtures joined in order: a record made of its fields' fixtures.
std::vector<std::uint8_t> Concat(std::initializer_list<std::vector<std::uint8_t>> parts);

}  // namespace quarn::test
