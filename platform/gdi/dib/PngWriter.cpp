/*
 * Packs colours into 8-bit RGB rows and has libpng write them to a file. The sizes are checked and
 * the rows built before the file is opened, because opening it for writing empties whatever was
 * there. WriteRows then runs all libpng calls under one error jump, and success is reported only
 * once the file has also closed without error.
 */
#include "platform/gdi/dib/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Owns libpng's write state; libpng reports errors by longjmp, so the state
// lives outside any frame with destructors of its own.
struct PngWrite {
  png_structp png = nullptr;
  png_infop info = nullptr;
  // Also runs when creation stopped halfway; libpng accepts null pointers here.
  ~PngWrite() { png_destroy_write_struct(&png, &info); }
};

bool WriteRows(std::FILE* file, LONG width, LONG height, const std::vector<png_bytep>& rows) {
  PngWrite state;
  state.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (state.png == nullptr) return false;
  state.info = png_create_info_struct(state.png);
  if (state.info == nullptr) return false;
  // Any libpng error below lands here a second time. Both pointers were set before this call and
  // do not change after it, so the destructor still sees valid values.
  if (setjmp(png_jmpbuf(state.png))) return false;
  png_init_io(state.png, file);
  png_set_IHDR(state.png, state.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(state.png, state.info);
  png_write_image(state.png, const_cast<png_bytepp>(rows.data()));
  png_write_end(state.png, nullptr);
  return true;
}

}  // namespace

bool KxWritePng(const std::string& path, LONG width, LONG height, std::span<const COLORREF> pixels) {
  if (width <= 0 || height <= 0) return false;
  // Multiplied as size_t because a LONG product could overflow, as 50000 by 50000 would.
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  if (pixels.size() != count) return false;
  std::vector<png_byte> bytes(count * 3);
  for (size_t i = 0; i < count; ++i) {
    bytes[i * 3] = GetRValue(pixels[i]);
    bytes[i * 3 + 1] = GetGValue(pixels[i]);
    bytes[i * 3 + 2] = GetBValue(pixels[i]);
  }
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  // The rows point into bytes, which must not be resized or destroyed before WriteRows returns.
  for (size_t y = 0; y < rows.size(); ++y) rows[y] = bytes.data() + y * static_cast<size_t>(width) * 3;

  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  if (!WriteRows(file.get(), width, height, rows)) return false;
  // Closed by hand since buffered data may only reach the disk now, and the deleter would drop
  // that result.
  return std::fclose(file.release()) == 0;
}
