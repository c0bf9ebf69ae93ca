/*
 * Builds complete font files in memory, in three layouts that share the same encoding of a shape:
 * its name, a zero, then its program. The shape file and the big font put an index ahead of the
 * shapes, while the unifont writes each shape right behind its own code and length. Numbers are
 * written low byte first, and each builder returns a new buffer.
 */
#pragma once

// Byte images of small shape fonts built by hand, one shape at a time.

#include <cstdint>
#include <string>
#include <vector>

namespace quarn::test {

struct ShapeDefinition {
  std::uint16_t code;
  std::string name;
  std::vector<std::uint8_t> program;  // the shape's bytes, its final 0 included
};

using Bytes = std::vector<std::uint8_t>;

// Bits above the low 16 are dropped without notice, so counts and lengths passed here have to stay
// below 65536.
inline void PutU16(Bytes& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}
inline void PutU32(Bytes& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}
inline Bytes DefinitionBytes(const ShapeDefinition& shape) {
  Bytes out(shape.name.begin(), shape.name.end());
  out.push_back(0);
  out.insert(out.end(), shape.program.begin(), shape.program.end());
  return out;
}
inline void PutText(Bytes& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }

// The font's description shape: above, below, modes, end.
inline ShapeDefinition Description(std::int8_t above, std::int8_t below) {
  // The casts keep the bit pattern of a negative value: -2 is stored as 0xFE.
  return {0, "hand font", {static_cast<std::uint8_t>(above), static_cast<std::uint8_t>(below), 0, 0}};
}

// The index holds codes and lengths but no offsets, so a shape is found by adding up the lengths
// before it. Both loops therefore have to run in the same order.
inline Bytes ShapeFileImage(const std::vector<ShapeDefinition>& shapes) {
  Bytes out;
  PutText(out, "AutoCAD-86 shapes 1.0\r\n\x1a");
  PutU16(out, 0);
  PutU16(out, 0);
  PutU16(out, static_cast<unsigned>(shapes.size()));
  for (const auto& shape : shapes) {
    PutU16(out, shape.code);
    PutU16(out, static_cast<unsigned>(DefinitionBytes(shape).size()));
  }
  for (const auto& shape : shapes) {
    const Bytes definition = DefinitionBytes(shape);
    out.insert(out.end(), definition.begin(), definition.end());
  }
  return out;
}

inline Bytes UniFontImage(std::int8_t above, std::int8_t below, const std::string& fontName,
                          const std::vector<ShapeDefinition>& shapes) {
  Bytes out;
  PutText(out, "AutoCAD-86 unifont 1.0\r\n\x1a");
  // The description counts as a shape, hence the 1 added. Its length is the font name, a zero and
  // six more bytes: 2 + 7 = 9 for a name of two letters.
  PutU32(out, static_cast<std::uint32_t>(shapes.size() + 1));
  PutU16(out, static_cast<unsigned>(fontName.size() + 7));
  PutText(out, fontName);
  out.push_back(0);
  out.insert(out.end(), {static_cast<std::uint8_t>(above), static_cast<std::uint8_t>(below), 0, 0, 0, 0});
  for (const auto& shape : shapes) {
    const Bytes definition = DefinitionBytes(shape);
    PutU16(out, shape.code);
    PutU16(out, static_cast<unsigned>(definition.size()));
    out.insert(out.end(), definition.begin(), definition.end());
  }
  return out;
}

struct EscapeRange {
  std::uint16_t first;
  std::uint16_t last;
};

// The description comes first in the index, numbered descriptionCode.
inline Bytes BigFontImage(std::uint8_t above, std::uint8_t below, const std::vector<EscapeRange>& ranges,
                          const std::vector<ShapeDefinition>& shapes, std::uint16_t descriptionCode = 0) {
  std::vector<ShapeDefinition> all{{descriptionCode, "big", {above, below, 0, 0}}};
  all.insert(all.end(), shapes.begin(), shapes.end());
  Bytes out;
  PutText(out, "AutoCAD-86 bigfont 1.0\r\n\x1a");
  PutU16(out, 0);
  PutU16(out, static_cast<unsigned>(all.size()));
  PutU16(out, static_cast<unsigned>(ranges.size()));
  for (const auto& range : ranges) {
    PutU16(out, range.first);
    PutU16(out, range.last);
  }
  // An index entry takes 2 + 2 + 4 = 8 bytes, so the first definition starts that far past what is
  // written by now. This has to be computed before the loop makes the buffer grow. With one range
  // and no shapes, 25 + 6 + 4 bytes precede the index and the description lies at 43.
  auto offset = static_cast<std::uint32_t>(out.size() + 8 * all.size());
  for (const auto& shape : all) {
    const auto length = static_cast<std::uint32_t>(DefinitionBytes(shape).size());
    PutU16(out, shape.code);
    PutU16(out, length);
    PutU32(out, offset);
    offset += length;
  }
  // The offsets were summed in this order, so the definitions have to follow in it with no gaps.
  for (const auto& shape : all) {
    const Bytes definition = DefinitionBytes(shape);
    out.insert(out.end(), definition.begin(), definition.end());
  }
  return out;
}

}  // namespace quarn::test
