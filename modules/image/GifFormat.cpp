// GIF through giflib, from and to memory: the first picture of a file at the
// palette depth its colour map needs, its see-through entry from the
// graphic control block before it. Pictures of more than 8 bits are written
// in the platform's 256-colour table.

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "modules/image/Formats.h"
#include "platform/gdi/dib/DibConvert.h"

namespace {

// An LZW code of at least 3 bits stands for at most 4096 pixels.
constexpr std::uint64_t kPixelsPerByte = 16384;

// The unread part starts at at, which never passes bytes.size(); the subtraction in ReadBytes
// relies on that.
struct Input {
  std::span<const BYTE> bytes;
  std::size_t at = 0;
};

// giflib's read callback; UserData is the Input given to DGifOpen. At the end of the bytes it
// returns a short count or 0, which giflib takes as a failed read.
int ReadBytes(GifFileType* gif, GifByteType* data, int length) {
  auto* input = static_cast<Input*>(gif->UserData);
  if (length < 0) return 0;
  const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(length), input->bytes.size() - input->at);
  if (count > 0) std::memcpy(data, input->bytes.data() + input->at, count);
  input->at += count;
  return static_cast<int>(count);
}

// giflib compares the returned count with what it asked for, so returning length reports a
// complete write.
int WriteBytes(GifFileType* gif, const GifByteType* data, int length) {
  auto* output = static_cast<std::vector<BYTE>*>(gif->UserData);
  output->insert(output->end(), data, data + length);
  return length;
}

struct ReaderClose {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
// Closing writes the trailer through WriteBytes, so the output vector must outlive the
// GifFileType.
struct WriterClose {
  void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};
struct MapFree {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// Skips the sub-blocks of an extension; its first block is data.
bool SkipExtension(GifFileType* gif, GifByteType* data, std::optional<DWORD>& seeThrough, int code) {
  // data[0] is the length of the sub-block and its contents start at data + 1, which is how giflib
  // hands out extension blocks.
  if (code == GRAPHICS_EXT_FUNC_CODE && data) {
    GraphicsControlBlock control{};
    if (DGifExtensionToGCB(data[0], data + 1, &control) == GIF_OK) {
      // The latest control block counts: one without a see-through colour clears the entry an
      // earlier one set.
      seeThrough.reset();
      if (control.TransparentColor != NO_TRANSPARENT_COLOR) seeThrough = static_cast<DWORD>(control.TransparentColor);
    }
  }
  // The sub-blocks must be read up to the null that ends them, or the next DGifGetRecordType would
  // start in the middle of the extension.
  while (data) {
    if (DGifGetExtensionNext(gif, &data) != GIF_OK) return false;
  }
  return true;
}

// giflib delivers rows in the order they are stored, so order maps each delivered row to its place
// in the picture.
bool ReadPixels(GifFileType* gif, KxRasterImage& image) {
  const LONG width = image.layout.width, height = image.layout.height;
  std::vector<GifPixelType> line(static_cast<std::size_t>(width));
  std::vector<LONG> order;
  order.reserve(static_cast<std::size_t>(height));
  if (gif->Image.Interlace) {
    // Four passes visit each row once. For a height of 10 they give 0 8, then 4, then 2 6, then 1
    // 3 5 7 9.
    constexpr LONG kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
      for (LONG y = kStart[pass]; y < height; y += kStep[pass]) order.push_back(y);
  } else {
    for (LONG y = 0; y < height; ++y) order.push_back(y);
  }
  KxDibPixels pixels = image.Pixels();
  for (LONG y : order) {
    if (DGifGetLine(gif, line.data(), width) != GIF_OK) return false;
    // SetRaw takes the palette index itself, with no colour matching.
    for (LONG x = 0; x < width; ++x) pixels.SetRaw(x, y, line[static_cast<std::size_t>(x)]);
  }
  return true;
}

}  // namespace

bool KxIsGif(std::span<const BYTE> bytes) {
  return bytes.size() >= 6 &&
         (std::memcmp(bytes.data(), "GIF87a", 6) == 0 || std::memcmp(bytes.data(), "GIF89a", 6) == 0);
}

// Walks the records up to the first picture, collecting the see-through entry from the extensions
// on the way. A trailer reached before a picture, or a giflib error, gives nullopt; records after
// the first picture are not read.
std::optional<KxRasterImage> KxReadGif(std::span<const BYTE> bytes, const KxImageLimits& limits) {
  Input input{bytes};
  int error = 0;
  const std::unique_ptr<GifFileType, ReaderClose> gif(DGifOpen(&input, &ReadBytes, &error));
  if (!gif) return std::nullopt;
  std::optional<DWORD> seeThrough;
  while (true) {
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &record) != GIF_OK) return std::nullopt;
    if (record == TERMINATE_RECORD_TYPE) return std::nullopt;
    if (record == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* data = nullptr;
      if (DGifGetExtension(gif.get(), &code, &data) != GIF_OK) return std::nullopt;
      if (!SkipExtension(gif.get(), data, seeThrough, code)) return std::nullopt;
      continue;
    }
    if (record != IMAGE_DESC_RECORD_TYPE) return std::nullopt;
    if (DGifGetImageDesc(gif.get()) != GIF_OK) return std::nullopt;
    const GifImageDesc& frame = gif->Image;
    // This check stands before Make so that a small file claiming a huge frame is refused before
    // its pixels are allocated. At 3 bits a code, one byte holds 8/3 codes, about 10923 pixels,
    // which is under kPixelsPerByte.
    if (frame.Width <= 0 || frame.Height <= 0 ||
        !limits.Allows(static_cast<std::uint64_t>(frame.Width), static_cast<std::uint64_t>(frame.Height), bytes.size(),
                       kPixelsPerByte))
      return std::nullopt;
    // A picture's own colour map takes precedence over the one shared by the whole file.
    const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    const std::size_t colours = map ? static_cast<std::size_t>(std::clamp(map->ColorCount, 0, 256)) : 0;
    // With no map, or an empty one, the depth is chosen for 256 colours.
    auto image = KxRasterImage::Make(frame.Width, frame.Height, KxPaletteDepthFor(colours ? colours : 256));
    if (!image) return std::nullopt;
    std::vector<RGBQUAD>& table = image->layout.colours;
    if (map) {
      // The table and the map can differ in length, so both bound the copy. RGBQUAD starts with
      // blue, hence the reversed order.
      for (std::size_t i = 0; i < colours && i < table.size(); ++i)
        table[i] = RGBQUAD{map->Colors[i].Blue, map->Colors[i].Green, map->Colors[i].Red, 0};
    } else {
      table = KxDefaultColourTable(8);
    }
    // An index outside the table is ignored. The table must be filled by now, since the key colour
    // is read from it.
    if (seeThrough && *seeThrough < table.size()) {
      image->transparentIndex = seeThrough;
      const RGBQUAD& entry = table[*seeThrough];
      image->keyColour = RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
    }
    // A picture whose rows end early is dropped whole, not returned in part.
    if (!ReadPixels(gif.get(), *image)) return std::nullopt;
    return image;
  }
}

// Encodes into memory; a failure at any step returns nullopt and the partial bytes are discarded.
std::optional<std::vector<BYTE>> KxWriteGif(const KxRasterImage& source, const KxSaveOptions& options) {
  std::optional<KxRasterImage> narrow;
  if (source.layout.bitCount > 8) {
    const std::vector<RGBQUAD> table = KxDefaultColourTable(8);
    narrow = source.ConvertedTo(8, table);
    if (!narrow) return std::nullopt;
  }
  // image refers either to the converted copy or to source, so narrow has to live until the rows
  // are written.
  const KxRasterImage& image = narrow ? *narrow : source;
  const KxDibLayout& layout = image.layout;
  // GIF stores width and height in 16 bits.
  if (layout.width > 0xFFFF || layout.height > 0xFFFF) return std::nullopt;

  // giflib makes maps only of a power of two entries: 2, 16 or 256 for 1, 4 or 8 bits. Entries the
  // picture's table lacks stay black.
  const int count = 1 << layout.bitCount;
  std::vector<GifColorType> colours(static_cast<std::size_t>(count), GifColorType{0, 0, 0});
  for (std::size_t i = 0; i < layout.colours.size() && i < colours.size(); ++i)
    colours[i] = GifColorType{layout.colours[i].rgbRed, layout.colours[i].rgbGreen, layout.colours[i].rgbBlue};
  const std::unique_ptr<ColorMapObject, MapFree> map(GifMakeMapObject(count, colours.data()));
  if (!map) return std::nullopt;

  std::vector<BYTE> bytes;
  {
    // gif lives only in this block, so that it is closed, and the trailer is in bytes, before the
    // check that follows.
    int error = 0;
    const std::unique_ptr<GifFileType, WriterClose> gif(EGifOpen(&bytes, &WriteBytes, &error));
    if (!gif) return std::nullopt;
    const std::optional<DWORD> seeThrough = KxSeeThroughEntry(image, options);
    // The graphic control block belongs to GIF89a. The version has to be set before
    // EGifPutScreenDesc, which writes the header.
    EGifSetGifVersion(gif.get(), seeThrough.has_value());
    if (EGifPutScreenDesc(gif.get(), layout.width, layout.height, layout.bitCount, 0, map.get()) != GIF_OK)
      return std::nullopt;
    // A control block applies to the picture that follows it, so it goes out before the image
    // descriptor.
    if (seeThrough) {
      GraphicsControlBlock control{};
      control.DisposalMode = DISPOSAL_UNSPECIFIED;
      control.TransparentColor = static_cast<int>(*seeThrough);
      GifByteType block[4];
      const std::size_t length = EGifGCBToExtension(&control, block);
      if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), block) != GIF_OK)
        return std::nullopt;
    }
    // The null map makes the picture use the screen's map; with interlacing off, the rows below go
    // out from top to bottom.
    if (EGifPutImageDesc(gif.get(), 0, 0, layout.width, layout.height, false, nullptr) != GIF_OK) return std::nullopt;
    std::vector<GifPixelType> line(static_cast<std::size_t>(layout.width));
    const KxDibPixels pixels = image.Pixels();
    for (LONG y = 0; y < layout.height; ++y) {
      for (LONG x = 0; x < layout.width; ++x)
        line[static_cast<std::size_t>(x)] = static_cast<GifPixelType>(pixels.Raw(x, y));
      if (EGifPutLine(gif.get(), line.data(), layout.width) != GIF_OK) return std::nullopt;
    }
  }
  // The closing writes the trailer.
  if (bytes.empty() || bytes.back() != ';') return std::nullopt;
  return bytes;
}
