/*
 * Turns three binary layouts into one form: glyphs, the heights above and below, and a big font's
 * lead-byte ranges. A cursor reads the numbers and hands out views into the image, failing instead
 * of running past its end. Each definition then loses its name and is copied into a glyph, so the
 * result does not depend on the image afterwards. A definition that does not fit drops everything
 * gathered so far.
 */
#include "annotation/shapefonts/ShapeFontFile.h"

#include <cstring>

namespace {

constexpr std::size_t kShapesHeader = 28;
constexpr std::size_t kUniFontHeader = 25;
constexpr std::size_t kBigFontHeader = 25;
constexpr std::size_t kUniFontNameLimit = 129;

class Cursor {
 public:
  explicit Cursor(std::span<const std::uint8_t> image, std::size_t at = 0) : image_(image), at_(at) {}

  std::size_t at() const { return at_; }
  // The cursor may be started past the end of a short image; answering 0 there keeps the
  // subtraction from wrapping.
  std::size_t left() const { return at_ <= image_.size() ? image_.size() - at_ : 0; }
  bool Seek(std::size_t at) {
    if (at > image_.size()) return false;
    at_ = at;
    return true;
  }
  std::optional<std::uint8_t> U8() {
    if (left() < 1) return std::nullopt;
    return image_[at_++];
  }
  std::optional<std::uint16_t> U16() {
    if (left() < 2) return std::nullopt;
    // Low byte first: 0x34 then 0x12 gives 0x1234.
    const auto value = static_cast<std::uint16_t>(image_[at_] | image_[at_ + 1] << 8);
    at_ += 2;
    return value;
  }
  std::optional<std::uint32_t> U32() {
    if (left() < 4) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | image_[at_ + static_cast<std::size_t>(i)];
    at_ += 4;
    return value;
  }
  // The span points into the image and lasts no longer than it.
  std::optional<std::span<const std::uint8_t>> Bytes(std::size_t count) {
    if (left() < count) return std::nullopt;
    auto bytes = image_.subspan(at_, count);
    at_ += count;
    return bytes;
  }

 private:
  std::span<const std::uint8_t> image_;
  std::size_t at_;
};

// A definition: a NUL-terminated name, then the shape's bytes. The glyph
// keeps the bytes after the name and one 0 more.
std::optional<ShxGlyph> GlyphOf(std::uint16_t code, std::span<const std::uint8_t> definition) {
  // An empty definition holds no NUL, so it is refused here too.
  const void* nul = std::memchr(definition.data(), 0, definition.size());
  if (nul == nullptr) return std::nullopt;
  const auto nameLength = static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - definition.data());
  ShxGlyph glyph;
  glyph.used = 1;
  glyph.code = code;
  glyph.bytes.assign(definition.begin() + static_cast<std::ptrdiff_t>(nameLength + 1), definition.end());
  glyph.bytes.push_back(0);
  // Fits 16 bits for any 16-bit length, since the NUL dropped makes up for the 0 added. The
  // definition 65, 0, 16, 0 keeps 16, 0, 0 and a count of 3.
  glyph.byteCount = static_cast<std::uint16_t>(glyph.bytes.size());
  return glyph;
}

// The byte 0xF9 gives -7.
double Signed(std::uint8_t byte) { return static_cast<std::int8_t>(byte); }

}  // namespace

std::optional<ShxFontFile> ShxReadShapeFile(std::span<const std::uint8_t> image) {
  Cursor cursor(image, kShapesHeader);
  if (image.size() < kShapesHeader) return std::nullopt;
  const auto count = cursor.U16();
  // An index entry takes 4 bytes, so this check is what lets the loop below use its reads without
  // testing them.
  if (!count || *count < 1 || cursor.left() / 4 < *count) return std::nullopt;

  struct Entry {
    std::uint16_t code;
    std::uint16_t length;
  };
  std::vector<Entry> index(*count);
  std::size_t total = 0;
  for (Entry& entry : index) {
    entry.code = *cursor.U16();
    entry.length = *cursor.U16();
    total += entry.length;
  }
  // The definitions lie end to end after the index; once their sum fits, taking them one by one
  // cannot fail.
  if (total > cursor.left()) return std::nullopt;

  ShxFontFile file;
  file.slots = *count;
  for (std::size_t i = 0; i < index.size(); ++i) {
    const auto definition = *cursor.Bytes(index[i].length);
    // The first entry describes the font: its number is dropped.
    auto glyph = GlyphOf(i == 0 ? 0 : index[i].code, definition);
    if (!glyph) return std::nullopt;
    // The heights are the first two of the last four bytes: 65, 0, 21, 7, 2, 0 gives 21 above and
    // 7 below. A shorter description leaves both at 0.
    if (i == 0 && definition.size() >= 4) {
      file.above = Signed(definition[definition.size() - 4]);
      file.below = Signed(definition[definition.size() - 3]);
    }
    file.glyphs.push_back(std::move(*glyph));
  }
  return file;
}

std::optional<ShxFontFile> ShxReadUniFont(std::span<const std::uint8_t> image) {
  Cursor cursor(image, kUniFontHeader);
  if (image.size() < kUniFontHeader) return std::nullopt;
  const auto count = cursor.U32();
  // The 16-bit number after the count must be there but is only stepped over.
  if (!count || !cursor.U16()) return std::nullopt;
  // The description's name is not kept; an empty one is allowed.
  std::size_t nameBytes = 0;
  for (;;) {
    const auto byte = cursor.U8();
    if (!byte) return std::nullopt;
    // Stops at the NUL or at the 129th non-zero byte, and the six bytes below are read from there.
    if (*byte == 0 || ++nameBytes == kUniFontNameLimit) break;
  }
  const auto description = cursor.Bytes(6);
  if (!description) return std::nullopt;
  // Each entry after the description takes 4 bytes at least.
  if (*count < 1 || *count - 1 > cursor.left() / 4) return std::nullopt;

  ShxFontFile file;
  // The count includes the description, which becomes no glyph: a count of 96 gives 96 slots and
  // 95 glyphs.
  file.slots = static_cast<std::int32_t>(*count);
  file.above = Signed((*description)[0]);
  file.below = Signed((*description)[1]);
  for (std::uint32_t i = 1; i < *count; ++i) {
    const auto code = cursor.U16();
    const auto length = cursor.U16();
    if (!code || !length || *length > kShxDefinitionLimit) return std::nullopt;
    const auto definition = cursor.Bytes(*length);
    if (!definition) return std::nullopt;
    auto glyph = GlyphOf(*code, *definition);
    if (!glyph) return std::nullopt;
    file.glyphs.push_back(std::move(*glyph));
  }
  return file;
}

std::optional<ShxFontFile> ShxReadBigFont(std::span<const std::uint8_t> image) {
  // These 31 bytes end just after the range count at 29, so reading it cannot fail.
  if (image.size() < kBigFontHeader + 6) return std::nullopt;
  Cursor cursor(image, kBigFontHeader + 4);
  const auto rangeCount = *cursor.U16();
  // A range is two 16-bit lead bytes, as the drawing reads the table.
  if (rangeCount > cursor.left() / 4) return std::nullopt;
  ShxFontFile file;
  for (std::uint16_t i = 0; i < rangeCount; ++i) {
    const auto first = *cursor.U16();
    const auto last = *cursor.U16();
    file.escapeRanges.push_back({static_cast<std::int16_t>(first), static_cast<std::int16_t>(last)});
  }

  // The index runs up to where the first definition begins.
  std::size_t limit = 0;
  for (bool first = true;; first = false) {
    // An entry takes 8 bytes and has to end by the limit. With one range the index starts at 35,
    // and a first offset of 59 leaves room for entries at 35, 43 and 51.
    if (!first && cursor.at() + 8 > limit) break;
    const auto code = cursor.U16();
    const auto length = cursor.U16();
    const auto offset = cursor.U32();
    if (!code || !length || !offset) {
      if (first) return std::nullopt;
      break;
    }
    if (first) limit = *offset;
    // A later entry numbered 0 is an empty one: its length and offset are not looked at and it
    // takes no slot.
    if (!first && *code == 0) continue;
    if (*length > kShxDefinitionLimit) return std::nullopt;
    // A second cursor visits the definition, so the place in the index is kept.
    Cursor at(image);
    if (!at.Seek(*offset)) return std::nullopt;
    const auto definition = at.Bytes(*length);
    if (!definition) return std::nullopt;
    ++file.slots;
    if (first) {
      const void* nul = std::memchr(definition->data(), 0, definition->size());
      if (nul == nullptr) return std::nullopt;
      const auto after = static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - definition->data()) + 1;
      if (after + 2 > definition->size()) return std::nullopt;
      // The heights follow the name's NUL and are taken as 0 to 255. A description with a number
      // other than 0 is also stored as a glyph.
      file.above = (*definition)[after];
      file.below = (*definition)[after + 1];
      if (*code == 0) continue;
    }
    auto glyph = GlyphOf(*code, *definition);
    if (!glyph) return std::nullopt;
    file.glyphs.push_back(std::move(*glyph));
  }
  return file;
}
