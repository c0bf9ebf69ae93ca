// TGA (Truevision) by our own code: colour-mapped 8-bit, grey 8-bit and true
// colour of 15, 16, 24 and 32 bits, plain or run-length packed, in either row
// order. Colour-mapped pictures become 8-bit, 15- and 16-bit ones 16-bit
// (5-5-5), the others keep their depth; an alpha channel is laid over white
// unless it is all clear or all opaque. Written pictures are plain, rows
// bottom-up, palette depths colour-mapped, with the format's closing
// signature.

#include <algorithm>
#include <cstring>

#include "modules/image/Formats.h"
#include "platform/gdi/dib/DibConvert.h"

namespace {

constexpr std::size_t kHeaderBytes = 18;
constexpr char kSignature[] = "TRUEVISION-XFILE.";  // with its null, the last 18 bytes of a file that has it
// Two four-byte offsets and the 18 signature bytes, 26 in all.
constexpr std::size_t kFooterBytes = 8 + sizeof kSignature;
// A packet of two bytes stands for at most 128 pixels of one byte.
constexpr std::uint64_t kPackedPixelsPerByte = 64;

// Packing is a flag added to the kind: type 10 is 8 + 2, packed true colour.
enum : BYTE { kMapped = 1, kTrueColour = 2, kGrey = 3, kPacked = 8 };
constexpr BYTE kRightToLeft = 0x10, kTopToBottom = 0x20, kAlphaBits = 0x0F;

WORD Word(const BYTE* bytes) { return static_cast<WORD>(bytes[0] | (bytes[1] << 8)); }

void PutWord(std::vector<BYTE>& out, std::size_t value) {
  out.push_back(static_cast<BYTE>(value));
  out.push_back(static_cast<BYTE>(value >> 8));
}

// The fixed fields of the 18-byte header, read byte by byte so that neither alignment nor padding
// matters. The caller makes sure that 18 bytes are there. Bytes 8 to 11, the picture's origin, are
// not read.
struct Header {
  BYTE idLength, mapType, imageType;
  WORD mapFirst, mapLength;
  BYTE mapEntryBits;
  WORD width, height;
  BYTE pixelBits, descriptor;

  explicit Header(const BYTE* b)
      : idLength(b[0]),
        mapType(b[1]),
        imageType(b[2]),
        mapFirst(Word(b + 3)),
        mapLength(Word(b + 5)),
        mapEntryBits(b[7]),
        width(Word(b + 12)),
        height(Word(b + 14)),
        pixelBits(b[16]),
        descriptor(b[17]) {}

  BYTE Kind() const { return static_cast<BYTE>(imageType & ~kPacked); }
  bool Packed() const { return (imageType & kPacked) != 0; }
  // Rounds up, so 15-bit pixels take (15 + 7) / 8 = 2 bytes like 16-bit ones.
  std::size_t PixelBytes() const { return (pixelBits + 7u) / 8u; }
};

// Lets through just the combinations the reader has code for. Later steps rely on it: a mapped
// picture has a map and one-byte indices, and its entries are 2, 3 or 4 bytes long.
bool Supported(const Header& header) {
  if (header.imageType != header.Kind() && !header.Packed()) return false;
  if (header.mapType > 1) return false;
  switch (header.Kind()) {
    case kMapped:
      return header.mapType == 1 && header.pixelBits == 8 &&
             (header.mapEntryBits == 15 || header.mapEntryBits == 16 || header.mapEntryBits == 24 ||
              header.mapEntryBits == 32);
    case kTrueColour:
      return header.pixelBits == 15 || header.pixelBits == 16 || header.pixelBits == 24 || header.pixelBits == 32;
    case kGrey:
      return header.pixelBits == 8;
    default:
      return false;
  }
}

RGBQUAD EntryOf(const BYTE* bytes, BYTE bits) {
  if (bits == 15 || bits == 16) {
    const WORD value = Word(bytes);
    // Repeats the top bits in the low ones so that the full range is reached: 31 becomes 248 | 7 =
    // 255, and 16 becomes 128 | 4 = 132.
    const auto widen = [](int five) { return static_cast<BYTE>((five << 3) | (five >> 2)); };
    return RGBQUAD{widen(value & 0x1F), widen((value >> 5) & 0x1F), widen((value >> 10) & 0x1F), 0};
  }
  // The map stores blue, green, red, and the fourth byte of a 32-bit entry is ignored.
  return RGBQUAD{bytes[0], bytes[1], bytes[2], 0};
}

// The pixels in file order, unpacked; false when they run past the data.
bool UnpackPixels(std::span<const BYTE> data, std::size_t pixelBytes, std::size_t count, std::vector<BYTE>& out) {
  out.resize(count * pixelBytes);
  std::size_t at = 0, filled = 0;
  while (filled < count) {
    if (at >= data.size()) return false;
    const BYTE packet = data[at++];
    // A last packet that claims more pixels than are left is clipped, which keeps the copies
    // inside out.
    const std::size_t run = std::min<std::size_t>((packet & 0x7F) + 1, count - filled);
    const std::size_t stored = (packet & 0x80) ? pixelBytes : run * pixelBytes;
    // at is no greater than the data size here, so the subtraction cannot wrap.
    if (stored > data.size() - at) return false;
    BYTE* target = out.data() + filled * pixelBytes;
    if (packet & 0x80) {
      for (std::size_t i = 0; i < run; ++i) std::memcpy(target + i * pixelBytes, data.data() + at, pixelBytes);
    } else {
      std::memcpy(target, data.data() + at, stored);
    }
    at += stored;
    filled += run;
  }
  return true;
}

// 32-bit pixels whose alpha means something are laid over white; the
// fourth byte of the picture is left zero.
void SettleAlpha(KxRasterImage& image, bool alphaDeclared) {
  KxDibPixels pixels = image.Pixels();
  bool anyClear = false, anyOpaque = false;
  for (LONG y = 0; y < pixels.Height(); ++y) {
    const BYTE* row = pixels.Row(y);
    for (LONG x = 0; x < pixels.Width(); ++x) (row[x * 4 + 3] == 0 ? anyClear : anyOpaque) = true;
  }
  const bool blend = alphaDeclared && anyOpaque && anyClear;
  for (LONG y = 0; y < pixels.Height(); ++y) {
    BYTE* row = pixels.Row(y);
    for (LONG x = 0; x < pixels.Width(); ++x) {
      BYTE* pixel = row + x * 4;
      if (blend)
        for (int c = 0; c < 3; ++c) pixel[c] = KxOverWhite(pixel[c], pixel[3]);
      // Cleared last, because blending reads this byte for each of the three colours.
      pixel[3] = 0;
    }
  }
}

}  // namespace

// TGA has no mark at its start, so the closing signature is what is recognised. KxReadTga does not
// ask for it and also reads files without one.
bool KxIsTga(std::span<const BYTE> bytes) {
  return bytes.size() >= kHeaderBytes + kFooterBytes &&
         std::memcmp(bytes.data() + bytes.size() - sizeof kSignature, kSignature, sizeof kSignature) == 0;
}

std::optional<KxRasterImage> KxReadTga(std::span<const BYTE> bytes, const KxImageLimits& limits) {
  if (bytes.size() < kHeaderBytes) return std::nullopt;
  const Header header(bytes.data());
  if (!Supported(header)) return std::nullopt;
  std::size_t at = kHeaderBytes + header.idLength;
  const std::size_t entryBytes = (header.mapEntryBits + 7u) / 8u;
  // A map is skipped whenever the header declares one, even for true colour, so that data begins
  // at the pixels.
  const std::size_t mapBytes = header.mapType == 1 ? std::size_t{header.mapLength} * entryBytes : 0;
  // The first test keeps the subtraction in the second from wrapping.
  if (at > bytes.size() || mapBytes > bytes.size() - at) return std::nullopt;
  const std::span<const BYTE> map = bytes.subspan(at, mapBytes);
  const std::span<const BYTE> data = bytes.subspan(at + mapBytes);

  const std::size_t pixelBytes = header.PixelBytes();
  const std::uint64_t count = std::uint64_t{header.width} * header.height;
  // Packed data is judged by its greatest packing: 640 x 480 needs at least 307200 / 64 = 4800
  // bytes. For plain data the byte limit is switched off with SIZE_MAX and the exact size is
  // compared instead. Allows also turns away an empty picture.
  if (header.Packed() ? !limits.Allows(header.width, header.height, data.size(), kPackedPixelsPerByte)
                      : !limits.Allows(header.width, header.height, SIZE_MAX, 1) || count * pixelBytes > data.size())
    return std::nullopt;
  std::vector<BYTE> pixels;
  if (header.Packed()) {
    if (!UnpackPixels(data, pixelBytes, static_cast<std::size_t>(count), pixels)) return std::nullopt;
  } else {
    // Takes the pixels alone; a footer or anything else after them is left out.
    pixels.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(count * pixelBytes));
  }

  const WORD bitCount = header.Kind() != kTrueColour ? 8 : pixelBytes == 2 ? 16 : static_cast<WORD>(pixelBytes * 8);
  auto image = KxRasterImage::Make(header.width, header.height, bitCount);
  if (!image) return std::nullopt;
  std::vector<RGBQUAD>& table = image->layout.colours;
  if (header.Kind() == kMapped) {
    // Indices count from mapFirst: with mapFirst 16 and mapLength 32 the table has 48 entries, the
    // first 16 black, and entry 16 comes from the start of the map. Entries past 255 are dropped,
    // as an 8-bit index cannot reach them.
    table.assign(std::min<std::size_t>(256, std::size_t{header.mapFirst} + header.mapLength), RGBQUAD{});
    for (std::size_t i = header.mapFirst; i < table.size(); ++i)
      table[i] = EntryOf(map.data() + (i - header.mapFirst) * entryBytes, header.mapEntryBits);
    if (table.empty()) return std::nullopt;
  } else if (header.Kind() == kGrey) {
    for (std::size_t i = 0; i < 256; ++i) table[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
  }

  KxDibPixels target = image->Pixels();
  const std::size_t rowBytes = std::size_t{header.width} * pixelBytes;
  for (LONG row = 0; row < header.height; ++row) {
    // Without the flag the first row in the file is the bottom one, so in a picture 10 rows high
    // row 0 goes to y = 9.
    const LONG y = (header.descriptor & kTopToBottom) ? row : header.height - 1 - row;
    const BYTE* source = pixels.data() + static_cast<std::size_t>(row) * rowBytes;
    BYTE* line = target.Row(y);
    for (LONG x = 0; x < header.width; ++x) {
      const LONG column = (header.descriptor & kRightToLeft) ? header.width - 1 - x : x;
      std::memcpy(line + static_cast<std::size_t>(column) * pixelBytes,
                  source + static_cast<std::size_t>(x) * pixelBytes, pixelBytes);
      if (pixelBytes == 2) line[column * 2 + 1] &= 0x7F;  // the attribute bit is no colour
    }
  }
  if (bitCount == 32) SettleAlpha(*image, (header.descriptor & kAlphaBits) == 8);
  return image;
}

std::optional<std::vector<BYTE>> KxWriteTga(const KxRasterImage& source, const KxSaveOptions&) {
  const KxDibLayout& given = source.layout;
  // The header holds width and height in 16 bits each.
  if (given.width > 0xFFFF || given.height > 0xFFFF) return std::nullopt;
  // Palette depths are written as 8-bit indices of the same table, bit
  // fields as the plain masks of their depth.
  const bool widen = given.bitCount < 8;
  std::optional<KxRasterImage> converted;
  if (widen) {
    converted = source.ConvertedTo(8, given.colours);
    // ConvertedTo fills the table up to 256 entries; putting the given one back keeps the written
    // map at its own length, such as 16 for a full 4-bit table.
    if (converted) converted->layout.colours = given.colours;
  } else if (given.compression == BI_BITFIELDS) {
    converted = source.ConvertedTo(given.bitCount);
  }
  if ((widen || given.compression == BI_BITFIELDS) && !converted) return std::nullopt;
  const KxRasterImage& image = converted ? *converted : source;
  const KxDibLayout& layout = image.layout;
  const bool mapped = layout.bitCount == 8;
  const std::size_t pixelBytes = layout.bitCount / 8u;

  std::vector<BYTE> out;
  out.reserve(kHeaderBytes + layout.colours.size() * 3 + layout.imageBytes + kFooterBytes);
  out.push_back(0);  // no identification field
  out.push_back(mapped ? 1 : 0);
  out.push_back(mapped ? kMapped : kTrueColour);
  PutWord(out, 0);
  PutWord(out, mapped ? layout.colours.size() : 0);
  out.push_back(mapped ? 24 : 0);
  PutWord(out, 0);
  PutWord(out, 0);
  PutWord(out, static_cast<std::size_t>(layout.width));
  PutWord(out, static_cast<std::size_t>(layout.height));
  out.push_back(static_cast<BYTE>(layout.bitCount));
  // The low bits give the number of alpha or attribute bits. The row-order flag stays clear, which
  // has to agree with the loop below writing the bottom row first.
  out.push_back(layout.bitCount == 32 ? 8 : layout.bitCount == 16 ? 1 : 0);
  if (mapped)
    for (const RGBQUAD& entry : layout.colours) out.insert(out.end(), {entry.rgbBlue, entry.rgbGreen, entry.rgbRed});
  const KxDibPixels pixels = image.Pixels();
  const std::size_t rowBytes = static_cast<std::size_t>(layout.width) * pixelBytes;
  for (LONG y = layout.height - 1; y >= 0; --y) {
    const BYTE* row = pixels.Row(y);
    const std::size_t start = out.size();
    // Copies the pixels without the DIB's row padding, since TGA rows follow one another directly.
    out.insert(out.end(), row, row + rowBytes);
    if (pixelBytes == 4)
      for (std::size_t x = start + 3; x < out.size(); x += 4) out[x] = 255;
  }
  out.insert(out.end(), 8, 0);  // no extension or developer area
  // sizeof takes in the closing null, which KxIsTga compares as well.
  out.insert(out.end(), kSignature, kSignature + sizeof kSignature);
  return out;
}
