// PNG through libpng, from and to memory. Palette pictures of 1, 4 and 8
// bits keep their depth and table (2-bit ones become 8-bit), grey pictures
// become 8-bit with a ramp of greys (1-bit ones stay 1-bit), colour becomes
// 24-bit; an alpha channel is laid over white. A single see-through colour
// (tRNS) travels as the picture's key colour or see-through entry.

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

#include "modules/image/Formats.h"

namespace {

constexpr BYTE kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Deflate gives at most about 1032 bytes for one.
constexpr std::uint64_t kBytesPerByte = 1032;

// A read cursor over the caller's bytes, which it does not own; at never passes bytes.size(), so
// the subtraction in ReadBytes cannot wrap.
struct Input {
  std::span<const BYTE> bytes;
  std::size_t at = 0;
};

// libpng calls this for each piece of the file it wants. On too few bytes png_error ends in Fail's
// long jump, so the copy below is not reached.
void ReadBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* input = static_cast<Input*>(png_get_io_ptr(png));
  if (length > input->bytes.size() - input->at) png_error(png, "truncated");
  std::memcpy(data, input->bytes.data() + input->at, length);
  input->at += length;
}

void WriteBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* output = static_cast<std::vector<BYTE>*>(png_get_io_ptr(png));
  output->insert(output->end(), data, data + length);
}

// Output goes straight to a vector, so there is nothing to flush; a null callback would make
// libpng fall back on its own stdio flush.
void Flush(png_structp) {}

// libpng requires its error handler not to return. The jump lands at the setjmp in Read or Write,
// which then gives false.
[[noreturn]] void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void Quiet(png_structp, png_const_charp) {}

RGBQUAD Grey(BYTE level) { return RGBQUAD{level, level, level, 0}; }

// Spreads the levels evenly from black to white: 1 bit gives 0 and 255, 8 bits give each index its
// own value.
std::vector<RGBQUAD> GreyRamp(WORD bitCount) {
  const std::size_t count = std::size_t{1} << bitCount;
  std::vector<RGBQUAD> table(count);
  for (std::size_t i = 0; i < count; ++i) table[i] = Grey(static_cast<BYTE>(i * 255 / (count - 1)));
  return table;
}

// A sample of the file's bit depth as 8 bits.
BYTE Scaled(png_uint_16 sample, int bitDepth) {
  // The high byte is what png_set_strip_16 leaves of a pixel, so a key colour scaled here still
  // equals the pixels it names. Shallower samples are stretched: 5 of 4 bits becomes 5 * 255 / 15
  // = 85.
  if (bitDepth == 16) return static_cast<BYTE>(sample >> 8);
  return static_cast<BYTE>(sample * 255 / ((1u << bitDepth) - 1));
}

// Decodes one PNG. Read does all the libpng work and leaves its results in members, which outlive
// a long jump; Take finishes the alpha and hands the picture over, and may be called only after
// Read gave true.
class PngReader {
 public:
  PngReader() {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &Fail, &Quiet);
    if (png_) info_ = png_create_info_struct(png_);
  }
  ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

  // Every libpng call stands inside one frame that owns no C++ object, so
  // that an error's long jump leaves nothing undone.
  bool Read(std::span<const BYTE> bytes, const KxImageLimits& limits) {
    if (!png_ || !info_) return false;
    input_.bytes = bytes;
    // Has to come before the first read, as every later libpng error returns here a second time
    // with a non-zero value.
    if (setjmp(png_jmpbuf(png_))) return false;
    png_set_read_fn(png_, &input_, &ReadBytes);
    png_read_info(png_, info_);
    png_uint_32 width = 0, height = 0;
    int bitDepth = 0, colourType = 0, interlace = 0;
    png_get_IHDR(png_, info_, &width, &height, &bitDepth, &colourType, &interlace, nullptr, nullptr);
    const int channels = png_get_channels(png_, info_);
    const std::uint64_t pixelBits = std::uint64_t(bitDepth) * channels;
    // The greatest packing follows from the pixel size: 1032 * 8 / 1 = 8256 pixels a byte at 1
    // bit, 344 at 24 bits. This runs before any pixel memory is allocated.
    if (!limits.Allows(width, height, bytes.size(), std::max<std::uint64_t>(1, kBytesPerByte * 8 / pixelBits)))
      return false;

    png_set_strip_16(png_);
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
      if (!ReadPaletteInfo(bitDepth)) return false;
    } else if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth == 1) {
      depth_ = 1;
      table_ = GreyRamp(1);
    } else if (colourType == PNG_COLOR_TYPE_GRAY) {
      png_set_expand_gray_1_2_4_to_8(png_);
      depth_ = 8;
      table_ = GreyRamp(8);
    } else {
      // Grey with alpha arrives here too and is widened to three channels. The swap to blue,
      // green, red matches the byte order of DIB rows.
      png_set_gray_to_rgb(png_);
      png_set_bgr(png_);
      depth_ = 24;
      alpha_ = (colourType & PNG_COLOR_MASK_ALPHA) != 0;
    }
    // Comes after the palette is in table_, since see-through entries are looked up and blended
    // there.
    ReadKeyColour(colourType, bitDepth);
    // Gives 1 for a plain file and 7 for an interlaced one. Each pass goes over all rows and adds
    // to what earlier passes left in them, so the rows must stay in place between passes.
    const int passes = png_set_interlace_handling(png_);
    // From here on png_get_rowbytes counts the transformed rows, which the check in Allocate
    // depends on; transformations therefore have to be set earlier.
    png_read_update_info(png_, info_);
    if (!Allocate(width, height)) return false;
    for (int pass = 0; pass < passes; ++pass)
      for (png_uint_32 y = 0; y < height; ++y) png_read_row(png_, RowOf(y), nullptr);
    png_read_end(png_, nullptr);
    return true;
  }

  std::optional<KxRasterImage> Take() {
    if (alpha_) LayOverWhite();
    return std::move(image_);
  }

 private:
  bool ReadPaletteInfo(int bitDepth) {
    png_colorp palette = nullptr;
    int count = 0;
    if (!png_get_PLTE(png_, info_, &palette, &count) || count <= 0) return false;
    // Packing unpacks the four pixels of a byte into one byte each, which is why the picture is
    // then 8 bits deep.
    if (bitDepth == 2) png_set_packing(png_);
    depth_ = bitDepth == 2 ? 8 : static_cast<WORD>(bitDepth);
    // A short palette stays short, as 10 entries at 4 bits, and one longer than the depth can
    // index is cut.
    table_.resize(std::min<std::size_t>(count, std::size_t{1} << depth_));
    for (std::size_t i = 0; i < table_.size(); ++i)
      table_[i] = RGBQUAD{palette[i].blue, palette[i].green, palette[i].red, 0};
    return true;
  }

  // One fully see-through entry among opaque ones is the picture's
  // see-through entry; entries of partial alpha are laid over white.
  void ReadKeyColour(int colourType, int bitDepth) {
    png_bytep alphas = nullptr;
    int count = 0;
    png_color_16p colour = nullptr;
    if (!png_get_valid(png_, info_, PNG_INFO_tRNS) || !png_get_tRNS(png_, info_, &alphas, &count, &colour)) return;
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
      // Alphas 255, 0, 255 give one clear entry, so seeThrough_ is 1 and the table is left alone.
      // With 0, 0 or 0, 128 the index is dropped and the entries are blended instead, a clear one
      // becoming white. Entries past count are opaque and need no change.
      int clear = 0, partial = 0;
      for (int i = 0; i < count && i < static_cast<int>(table_.size()); ++i) {
        if (alphas[i] == 0) {
          if (clear++ == 0) seeThrough_ = static_cast<DWORD>(i);
        } else if (alphas[i] != 255) {
          ++partial;
        }
      }
      if (clear == 1 && partial == 0) return;
      seeThrough_.reset();
      for (int i = 0; i < count && i < static_cast<int>(table_.size()); ++i) {
        RGBQUAD& entry = table_[i];
        entry = RGBQUAD{KxOverWhite(entry.rgbBlue, alphas[i]), KxOverWhite(entry.rgbGreen, alphas[i]),
                        KxOverWhite(entry.rgbRed, alphas[i]), 0};
      }
    } else if (colour && colourType == PNG_COLOR_TYPE_GRAY) {
      // A grey picture has a table, yet its see-through level is kept as a colour in key_ and not
      // as an entry.
      const BYTE level = Scaled(colour->gray, bitDepth);
      key_ = RGB(level, level, level);
    } else if (colour && colourType == PNG_COLOR_TYPE_RGB) {
      key_ = RGB(Scaled(colour->red, bitDepth), Scaled(colour->green, bitDepth), Scaled(colour->blue, bitDepth));
    }
  }

  bool Allocate(png_uint_32 width, png_uint_32 height) {
    image_ = KxRasterImage::Make(static_cast<LONG>(width), static_cast<LONG>(height), depth_);
    if (!image_) return false;
    if (depth_ <= 8) image_->layout.colours = table_;
    image_->transparentIndex = seeThrough_;
    image_->keyColour = key_;
    // The 24-bit picture has no room for alpha, so four-byte rows are gathered here first and
    // blended in Take.
    if (alpha_) rgba_.assign(std::size_t{width} * height * 4, 0);
    // Guards png_read_row against writing past a row. At width 5, 24-bit rows need 15 bytes of a
    // 16-byte stride, and rows with alpha exactly 20.
    return png_get_rowbytes(png_, info_) <= (alpha_ ? std::size_t{width} * 4 : image_->layout.stride);
  }

  BYTE* RowOf(png_uint_32 y) {
    if (alpha_) return rgba_.data() + std::size_t{y} * image_->layout.width * 4;
    return image_->Pixels().Row(static_cast<LONG>(y));
  }

  void LayOverWhite() {
    KxDibPixels pixels = image_->Pixels();
    // The four-byte rows have no padding, so source runs on from row to row, while row is fetched
    // anew because DIB rows are padded. The colours are already in blue, green, red order, with
    // alpha last.
    const BYTE* source = rgba_.data();
    for (LONG y = 0; y < pixels.Height(); ++y) {
      BYTE* row = pixels.Row(y);
      for (LONG x = 0; x < pixels.Width(); ++x, source += 4, row += 3) {
        for (int c = 0; c < 3; ++c) row[c] = KxOverWhite(source[c], source[3]);
      }
    }
  }

  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  Input input_;
  WORD depth_ = 24;
  bool alpha_ = false;
  std::vector<RGBQUAD> table_;
  std::optional<DWORD> seeThrough_;
  std::optional<COLORREF> key_;
  std::optional<KxRasterImage> image_;
  std::vector<BYTE> rgba_;
};

// Encodes one picture into bytes_, which WriteBytes fills as libpng produces output. Take moves
// the bytes out and is meant for after a successful Write.
class PngWriter {
 public:
  PngWriter() {
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &Fail, &Quiet);
    if (png_) info_ = png_create_info_struct(png_);
  }
  ~PngWriter() { png_destroy_write_struct(&png_, &info_); }

  // image is at a palette depth or 24 bits; palette and alphas are filled.
  bool Write(const KxRasterImage& image, const std::vector<png_color>& palette, const std::vector<png_byte>& alphas,
             const std::optional<COLORREF>& key) {
    if (!png_ || !info_) return false;
    if (setjmp(png_jmpbuf(png_))) return false;
    png_set_write_fn(png_, &bytes_, &WriteBytes, &Flush);
    const KxDibLayout& layout = image.layout;
    const bool indexed = layout.bitCount <= 8;
    png_set_IHDR(png_, info_, layout.width, layout.height, indexed ? layout.bitCount : 8,
                 indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color_16 colour{};
    if (indexed) {
      png_set_PLTE(png_, info_, palette.data(), static_cast<int>(palette.size()));
      if (!alphas.empty()) png_set_tRNS(png_, info_, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    } else if (key) {
      colour.red = GetRValue(*key);
      colour.green = GetGValue(*key);
      colour.blue = GetBValue(*key);
      png_set_tRNS(png_, info_, nullptr, 0, &colour);
    }
    // Palette and transparency have to be set by now, because this call writes the chunks that
    // precede the pixels.
    png_write_info(png_, info_);
    if (!indexed) png_set_bgr(png_);
    const KxDibPixels pixels = image.Pixels();
    // PNG stores the top row first; Row counts from the top whatever the order in memory.
    for (LONG y = 0; y < layout.height; ++y) png_write_row(png_, pixels.Row(y));
    png_write_end(png_, info_);
    return true;
  }

  std::vector<BYTE> Take() { return std::move(bytes_); }

 private:
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  std::vector<BYTE> bytes_;
};

}  // namespace

bool KxIsPng(std::span<const BYTE> bytes) {
  return bytes.size() >= sizeof kSignature && std::memcmp(bytes.data(), kSignature, sizeof kSignature) == 0;
}

std::optional<KxRasterImage> KxReadPng(std::span<const BYTE> bytes, const KxImageLimits& limits) {
  return KxReadWith<PngReader>(bytes, limits);
}

std::optional<std::vector<BYTE>> KxWritePng(const KxRasterImage& source, const KxSaveOptions& options) {
  std::optional<KxRasterImage> wide;
  // The writer handles palette depths and 24 bits, so 16- and 32-bit pictures are converted first.
  if (source.layout.bitCount > 8 && source.layout.bitCount != 24) {
    wide = source.ConvertedTo(24);
    if (!wide) return std::nullopt;
  }
  const KxRasterImage& image = wide ? *wide : source;
  std::vector<png_color> palette;
  std::vector<png_byte> alphas;
  if (image.layout.bitCount <= 8) {
    // Every index the pixels can hold names an entry.
    palette.resize(std::size_t{1} << image.layout.bitCount, png_color{0, 0, 0});
    const std::vector<RGBQUAD>& table = image.layout.colours;
    for (std::size_t i = 0; i < table.size() && i < palette.size(); ++i)
      palette[i] = png_color{table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue};
    if (const auto entry = KxSeeThroughEntry(image, options)) {
      // Entries after the last alpha count as opaque, so the list stops at the see-through one:
      // entry 3 gives 255, 255, 255, 0.
      alphas.assign(*entry + 1, 255);
      alphas[*entry] = 0;
    }
  }
  // The vectors live in this frame and not in Write's, so a long jump into Write skips no
  // destructor.
  PngWriter writer;
  if (!writer.Write(image, palette, alphas, image.layout.bitCount <= 8 ? std::nullopt : options.keyColour))
    return std::nullopt;
  return writer.Take();
}
