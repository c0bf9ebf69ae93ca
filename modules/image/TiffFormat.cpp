// TIFF through libtiff, from and to memory; the first picture of a file.
// Palette and grey pictures of 1, 4 and 8 bits in rows keep their depth,
// table or ramp of greys, and 8-bit RGB keeps its pixels; every other kind
// goes through libtiff's RGBA reading, laid over white, as 24 bits. Written
// pictures are LZW-compressed, palette depths as palette pictures.

#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "modules/image/Formats.h"

namespace {

// LZW and Deflate give a few thousand bytes for one at most; files packed
// tighter (fax coding of empty pages) are refused.
constexpr std::uint64_t kBytesPerByte = 4096;

// Libtiff hands this back to each callback below as its handle. With output set the file is being
// written and input is ignored; with output null it reads from input. The bytes are borrowed
// either way, so the buffer must outlive the open TIFF.
struct MemoryFile {
  std::span<const BYTE> input;
  std::vector<BYTE>* output = nullptr;
  toff_t at = 0;

  std::size_t Size() const { return output ? output->size() : input.size(); }
};

MemoryFile& FileOf(thandle_t handle) { return *static_cast<MemoryFile*>(handle); }

// A request beyond the end gets what is left: with 100 bytes of input and at = 90, asking for 32
// copies 10 and leaves at on 100. The test of at against the size comes first, so the subtraction
// cannot wrap.
tmsize_t ReadProc(thandle_t handle, void* data, tmsize_t size) {
  MemoryFile& file = FileOf(handle);
  if (file.output || size < 0 || file.at >= file.input.size()) return 0;
  const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(size), file.input.size() - file.at);
  std::memcpy(data, file.input.data() + file.at, count);
  file.at += count;
  return static_cast<tmsize_t>(count);
}

// Overwrites in place or grows the vector, because libtiff goes back to patch offsets it wrote
// earlier. After a seek past the end, resize fills the gap with zeros: at = 12 on an 8-byte vector
// and 4 bytes to write give 16 bytes, of which 8 to 11 are zero.
tmsize_t WriteProc(thandle_t handle, void* data, tmsize_t size) {
  MemoryFile& file = FileOf(handle);
  if (!file.output || size < 0) return 0;
  const std::size_t end = file.at + static_cast<std::size_t>(size);
  if (end > file.output->size()) file.output->resize(end);
  std::memcpy(file.output->data() + file.at, data, static_cast<std::size_t>(size));
  file.at = end;
  return size;
}

toff_t SeekProc(thandle_t handle, toff_t offset, int whence) {
  MemoryFile& file = FileOf(handle);
  const toff_t base = whence == SEEK_CUR ? file.at : whence == SEEK_END ? file.Size() : 0;
  // Past the end only a writer may go (it fills the gap when it writes).
  const toff_t target = base + offset;
  // toff_t is unsigned, so a reader's seek to before the start wraps to a huge target and fails
  // here too. A seek to exactly the end passes, and the next read gives 0.
  if (!file.output && target > file.input.size()) return static_cast<toff_t>(-1);
  file.at = target;
  return file.at;
}

int CloseProc(thandle_t) { return 0; }
toff_t SizeProc(thandle_t handle) { return FileOf(handle).Size(); }
// Zero means that nothing was mapped, so libtiff fetches its data through ReadProc.
int MapProc(thandle_t, void**, toff_t*) { return 0; }
void UnmapProc(thandle_t, void*, toff_t) {}

// A nonzero result tells libtiff that the message is dealt with, so it does not go on to the
// process-wide handlers.
int Quiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }

struct TiffClose {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using TiffFile = std::unique_ptr<TIFF, TiffClose>;

// The TIFF keeps the address of file, so file must stay in place until the TIFF is closed; both
// callers declare it first. The options may go on return because libtiff copies their values while
// opening.
TiffFile Open(MemoryFile& file, const char* mode, tmsize_t largestAllocation) {
  // These two settings hold for the whole process, not just for this file.
  TIFFSetErrorHandler(nullptr);
  TIFFSetWarningHandler(nullptr);
  std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> options(TIFFOpenOptionsAlloc(), &TIFFOpenOptionsFree);
  if (!options) return nullptr;
  TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), largestAllocation);
  TIFFOpenOptionsSetErrorHandlerExtR(options.get(), &Quiet, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options.get(), &Quiet, nullptr);
  return TiffFile(TIFFClientOpenExt("memory", mode, &file, &ReadProc, &WriteProc, &SeekProc, &CloseProc, &SizeProc,
                                    &MapProc, &UnmapProc, options.get()));
}

struct Shape {
  uint32_t width = 0, height = 0;
  uint16_t bits = 1, samples = 1, photometric = PHOTOMETRIC_MINISWHITE, planar = PLANARCONFIG_CONTIG;
  bool tiled = false;
};

// TIFFGetField leaves its target alone when the tag is absent, so a file without size tags gives 0
// by 0 and one without a photometric tag counts as MINISWHITE. The Defaulted calls fill in
// libtiff's own default instead.
Shape ShapeOf(TIFF* tiff) {
  Shape shape;
  TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &shape.width);
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &shape.height);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &shape.bits);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &shape.samples);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &shape.planar);
  TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &shape.photometric);
  shape.tiled = TIFFIsTiled(tiff) != 0;
  return shape;
}

// The colour table of a palette or grey picture read row by row, or empty
// when the picture takes the RGBA road.
std::vector<RGBQUAD> TableOf(TIFF* tiff, const Shape& shape) {
  if (shape.tiled || shape.planar != PLANARCONFIG_CONTIG || shape.samples != 1) return {};
  if (shape.bits != 1 && shape.bits != 4 && shape.bits != 8) return {};
  const std::size_t count = std::size_t{1} << shape.bits;
  std::vector<RGBQUAD> table(count);
  if (shape.photometric == PHOTOMETRIC_PALETTE) {
    uint16_t *red = nullptr, *green = nullptr, *blue = nullptr;
    // The three arrays belong to libtiff and must not be freed. Their entries have 16 bits, of
    // which the high byte is kept: 0xC8C8 becomes 200. A palette picture without a colour map ends
    // up in ReadRgba.
    if (!TIFFGetField(tiff, TIFFTAG_COLORMAP, &red, &green, &blue) || !red || !green || !blue) return {};
    for (std::size_t i = 0; i < count; ++i)
      table[i] = RGBQUAD{BYTE(blue[i] >> 8), BYTE(green[i] >> 8), BYTE(red[i] >> 8), 0};
  } else if (shape.photometric == PHOTOMETRIC_MINISBLACK || shape.photometric == PHOTOMETRIC_MINISWHITE) {
    for (std::size_t i = 0; i < count; ++i) {
      // Spreads the indices evenly over 0 to 255: with 4 bits, index 5 gives 5 * 255 / 15 = 85, or
      // 170 once MINISWHITE turns the ramp round. count is at least 2, so the divisor is never 0.
      BYTE level = static_cast<BYTE>(i * 255 / (count - 1));
      if (shape.photometric == PHOTOMETRIC_MINISWHITE) level = static_cast<BYTE>(255 - level);
      table[i] = RGBQUAD{level, level, level, 0};
    }
  } else {
    return {};
  }
  return table;
}

bool IsPlainRgb(const Shape& shape) {
  return !shape.tiled && shape.planar == PLANARCONFIG_CONTIG && shape.photometric == PHOTOMETRIC_RGB &&
         shape.samples == 3 && shape.bits == 8;
}

// The file's rows hold red first and a 24-bit DIB blue first, hence swapRedBlue. It must be false
// for palette and grey pictures, whose bytes are indices.
bool ReadRows(TIFF* tiff, KxRasterImage& image, bool swapRedBlue) {
  const tmsize_t rowBytes = TIFFScanlineSize(tiff);
  const std::size_t wanted = (static_cast<std::size_t>(image.layout.width) * image.layout.bitCount + 7) / 8;
  // Libtiff fills row by its own reckoning and wanted bytes are copied out, so the two sizes must
  // agree. Ten pixels of 1 bit need (10 + 7) / 8 = 2 bytes.
  if (rowBytes <= 0 || static_cast<std::size_t>(rowBytes) != wanted) return false;
  std::vector<BYTE> row(static_cast<std::size_t>(rowBytes));
  KxDibPixels pixels = image.Pixels();
  for (LONG y = 0; y < image.layout.height; ++y) {
    if (TIFFReadScanline(tiff, row.data(), static_cast<uint32_t>(y), 0) < 0) return false;
    BYTE* target = pixels.Row(y);
    std::memcpy(target, row.data(), wanted);
    if (swapRedBlue)
      for (std::size_t x = 0; x + 2 < wanted; x += 3) std::swap(target[x], target[x + 2]);
  }
  return true;
}

// Needs a 24-bit image, since three bytes are written for each pixel. The whole picture is first
// decoded at 4 bytes a pixel, in memory held beside the image. ORIENTATION_TOPLEFT puts the top
// row first in raster, so source runs straight on from one row to the next.
bool ReadRgba(TIFF* tiff, KxRasterImage& image) {
  std::vector<uint32_t> raster(static_cast<std::size_t>(image.layout.width) * image.layout.height);
  if (!TIFFReadRGBAImageOriented(tiff, static_cast<uint32_t>(image.layout.width),
                                 static_cast<uint32_t>(image.layout.height), raster.data(), ORIENTATION_TOPLEFT, 0))
    return false;
  KxDibPixels pixels = image.Pixels();
  const uint32_t* source = raster.data();
  for (LONG y = 0; y < image.layout.height; ++y) {
    BYTE* row = pixels.Row(y);
    for (LONG x = 0; x < image.layout.width; ++x, ++source, row += 3) {
      const BYTE alpha = static_cast<BYTE>(TIFFGetA(*source));
      row[0] = KxOverWhite(static_cast<BYTE>(TIFFGetB(*source)), alpha);
      row[1] = KxOverWhite(static_cast<BYTE>(TIFFGetG(*source)), alpha);
      row[2] = KxOverWhite(static_cast<BYTE>(TIFFGetR(*source)), alpha);
    }
  }
  return true;
}

// Four bytes a pixel is the size of decoded RGBA. A limit of 100 million pixels gives 400,000,000
// bytes; larger limits are held to 2 GiB.
tmsize_t LargestAllocation(const KxImageLimits& limits) {
  return static_cast<tmsize_t>(std::min<std::uint64_t>(limits.maxPixels * 4, std::uint64_t{1} << 31));
}

}  // namespace

// The number after the byte-order letters has 16 bits, so its low byte is the third byte after II
// and the fourth after MM.
bool KxIsTiff(std::span<const BYTE> bytes) {
  if (bytes.size() < 4) return false;
  return (bytes[0] == 'I' && bytes[1] == 'I' && (bytes[2] == 42 || bytes[2] == 43) && bytes[3] == 0) ||
         (bytes[0] == 'M' && bytes[1] == 'M' && bytes[2] == 0 && (bytes[3] == 42 || bytes[3] == 43));
}

std::optional<KxRasterImage> KxReadTiff(std::span<const BYTE> bytes, const KxImageLimits& limits) {
  MemoryFile file{bytes};
  const TiffFile tiff = Open(file, "rm", LargestAllocation(limits));
  if (!tiff) return std::nullopt;
  const Shape shape = ShapeOf(tiff.get());
  // At least 1, so that a tag saying 0 bits or 0 samples cannot cause a division by zero below.
  // With 24-bit pixels one file byte may stand for 4096 * 8 / 24 = 1365 pixels, with 1-bit pixels
  // for 32768. The check runs before Make allocates an image of the claimed size.
  const std::uint64_t pixelBits = std::max<std::uint64_t>(1, std::uint64_t{shape.bits} * shape.samples);
  if (!limits.Allows(shape.width, shape.height, bytes.size(),
                     std::max<std::uint64_t>(1, kBytesPerByte * 8 / pixelBits)))
    return std::nullopt;

  const std::vector<RGBQUAD> table = TableOf(tiff.get(), shape);
  const bool rows = !table.empty() || IsPlainRgb(shape);
  auto image = KxRasterImage::Make(static_cast<LONG>(shape.width), static_cast<LONG>(shape.height),
                                   table.empty() ? 24 : shape.bits);
  if (!image) return std::nullopt;
  if (!table.empty()) image->layout.colours = table;
  // When rows is true, an empty table can only mean plain RGB, so it also serves as the flag for
  // swapping red and blue.
  const bool read = rows ? ReadRows(tiff.get(), *image, table.empty()) : ReadRgba(tiff.get(), *image);
  if (!read) return std::nullopt;
  return image;
}

std::optional<std::vector<BYTE>> KxWriteTiff(const KxRasterImage& source, const KxSaveOptions&) {
  std::optional<KxRasterImage> wide;
  // Depths up to 8 and 24 are written as they are; any other goes through a 24-bit copy, which
  // wide keeps alive for the reference below.
  if (source.layout.bitCount > 8 && (source.layout.bitCount != 24)) {
    wide = source.ConvertedTo(24);
    if (!wide) return std::nullopt;
  }
  const KxRasterImage& image = wide ? *wide : source;
  const KxDibLayout& layout = image.layout;
  const bool indexed = layout.bitCount <= 8;

  std::vector<BYTE> bytes;
  MemoryFile file{{}, &bytes};
  {
    // The inner block closes the TIFF before bytes is returned, as closing may still write into
    // it.
    const TiffFile tiff = Open(file, "w", tmsize_t{1} << 31);
    if (!tiff) return std::nullopt;
    TIFF* out = tiff.get();
    TIFFSetField(out, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(layout.width));
    TIFFSetField(out, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(layout.height));
    TIFFSetField(out, TIFFTAG_BITSPERSAMPLE, static_cast<uint16_t>(indexed ? layout.bitCount : 8));
    TIFFSetField(out, TIFFTAG_SAMPLESPERPIXEL, static_cast<uint16_t>(indexed ? 1 : 3));
    TIFFSetField(out, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(out, TIFFTAG_PHOTOMETRIC, indexed ? PHOTOMETRIC_PALETTE : PHOTOMETRIC_RGB);
    TIFFSetField(out, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    // Comes after the size, depth and compression fields because libtiff works out the default
    // strip from them.
    TIFFSetField(out, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(out, 0));
    if (indexed) {
      const std::size_t count = std::size_t{1} << layout.bitCount;
      std::vector<uint16_t> red(count, 0), green(count, 0), blue(count, 0);
      for (std::size_t i = 0; i < count && i < layout.colours.size(); ++i) {
        // Multiplying by 257 repeats the byte in both halves, so 255 becomes 65535 and 200 becomes
        // 51400, which TableOf's shift turns back into 200. Entries beyond the picture's own
        // colours stay black.
        red[i] = static_cast<uint16_t>(layout.colours[i].rgbRed * 257);
        green[i] = static_cast<uint16_t>(layout.colours[i].rgbGreen * 257);
        blue[i] = static_cast<uint16_t>(layout.colours[i].rgbBlue * 257);
      }
      TIFFSetField(out, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
    }
    const std::size_t rowBytes = (static_cast<std::size_t>(layout.width) * layout.bitCount + 7) / 8;
    std::vector<BYTE> row(rowBytes);
    const KxDibPixels pixels = image.Pixels();
    for (LONG y = 0; y < layout.height; ++y) {
      // The swap works on a copy because source is const and must keep its pixels.
      std::memcpy(row.data(), pixels.Row(y), rowBytes);
      if (!indexed)
        for (std::size_t x = 0; x + 2 < rowBytes; x += 3) std::swap(row[x], row[x + 2]);
      if (TIFFWriteScanline(out, row.data(), static_cast<uint32_t>(y), 0) < 0) return std::nullopt;
    }
    if (!TIFFWriteDirectory(out)) return std::nullopt;
  }
  return bytes;
}
