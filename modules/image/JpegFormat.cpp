// JPEG through libjpeg-turbo, from and to memory. Grey pictures become 8-bit
// with a ramp of greys, every other one 24-bit (CMYK too); the quality read
// back is the one whose standard tables the file's luminance table matches
// best.

#include <cstdio>  // jpeglib.h needs FILE

#include <jerror.h>
#include <jpeglib.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdlib>
#include <cstring>

#include "modules/image/Formats.h"

namespace {

// Huffman coding spends at least one bit on each 8 x 8 block of the
// component of full resolution; arithmetic coding can spend far less.
constexpr std::uint64_t kHuffmanPixelsPerByte = 512;
constexpr std::uint64_t kArithmeticPixelsPerByte = std::uint64_t{1} << 16;
// A progressive file of more scans than this is taken for a hostile one.
constexpr int kMostScans = 500;

// The luminance table of the JPEG standard's examples, in natural order,
// which writers scale for their quality.
constexpr unsigned kStandardLuminance[DCTSIZE2] = {
    16, 11,  10,  16, 24, 40, 51, 61, 12,  12,  14,  19,  26, 58, 60, 55,  14,  13,  16,  24, 40, 57,
    69, 56,  14,  17, 22, 29, 51, 87, 80,  62,  18,  22,  37, 56, 68, 109, 103, 77,  24,  35, 55, 64,
    81, 104, 113, 92, 49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98,  112, 100, 103, 99};

struct ErrorJump {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void Fail(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1); }
void Quiet(j_common_ptr) {}
// A file that ends before its pictures does is damaged: libjpeg would only
// warn and fill the rest with grey. Other warnings leave a usable picture.
void Warn(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) Fail(info);
}

void LimitScans(j_common_ptr info) {
  if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMostScans) Fail(info);
}

void Install(ErrorJump& errors, j_common_ptr info) {
  info->err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = &Fail;
  errors.manager.output_message = &Quiet;
  errors.manager.emit_message = &Warn;
}

unsigned ScaledEntry(unsigned standard, int quality) {
  const long scale = quality < 50 ? 5000 / quality : 200 - quality * 2;
  return static_cast<unsigned>(std::clamp((standard * scale + 50) / 100, 1L, 255L));
}

// The quality 1..100 whose scaled standard table is nearest the file's.
DWORD EstimatedQuality(const JQUANT_TBL& table) {
  DWORD best = 75;
  unsigned long bestDistance = ULONG_MAX;
  for (int quality = 1; quality <= 100; ++quality) {
    unsigned long distance = 0;
    for (int i = 0; i < DCTSIZE2; ++i) {
      const long difference = long(table.quantval[i]) - long(ScaledEntry(kStandardLuminance[i], quality));
      distance += static_cast<unsigned long>(std::labs(difference));
    }
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<DWORD>(quality);
    }
  }
  return best;
}

BYTE Ink(BYTE value, BYTE black, bool inverted) {
  // Files with the Adobe marker store CMYK inverted.
  return inverted ? static_cast<BYTE>(value * black / 255) : static_cast<BYTE>((255 - value) * (255 - black) / 255);
}

class JpegReader {
 public:
  JpegReader() {
    Install(errors_, reinterpret_cast<j_common_ptr>(&info_));
    jpeg_create_decompress(&info_);
    progress_.progress_monitor = &LimitScans;
    info_.progress = &progress_;
  }
  ~JpegReader() { jpeg_destroy_decompress(&info_); }

  // libjpeg calls stand in this one frame, which owns no C++ object.
  bool Read(std::span<const BYTE> bytes, const KxImageLimits& limits) {
    if (setjmp(errors_.jump)) return false;
    jpeg_mem_src(&info_, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info_, TRUE) != JPEG_HEADER_OK) return false;
    const std::uint64_t ratio = info_.arith_code ? kArithmeticPixelsPerByte : kHuffmanPixelsPerByte;
    if (!limits.Allows(info_.image_width, info_.image_height, bytes.size(), ratio)) return false;
    if (info_.quant_tbl_ptrs[0]) quality_ = EstimatedQuality(*info_.quant_tbl_ptrs[0]);
    const bool grey = info_.jpeg_color_space == JCS_GRAYSCALE;
    const bool cmyk = info_.jpeg_color_space == JCS_CMYK || info_.jpeg_color_space == JCS_YCCK;
    info_.out_color_space = grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_EXT_BGR;
    jpeg_start_decompress(&info_);
    if (!Allocate(grey ? 8 : 24, cmyk)) return false;
    while (info_.output_scanline < info_.output_height) {
      const LONG y = static_cast<LONG>(info_.output_scanline);
      JSAMPROW row = cmyk ? inks_.data() : image_->Pixels().Row(y);
      if (jpeg_read_scanlines(&info_, &row, 1) != 1) return false;
      if (cmyk) FromInks(y);
    }
    jpeg_finish_decompress(&info_);
    return true;
  }

  std::optional<KxRasterImage> Take() { return std::move(image_); }

 private:
  bool Allocate(WORD bitCount, bool cmyk) {
    if (info_.output_components != (bitCount == 8 ? 1 : cmyk ? 4 : 3)) return false;
    image_ =
        KxRasterImage::Make(static_cast<LONG>(info_.output_width), static_cast<LONG>(info_.output_height), bitCount);
    if (!image_) return false;
    if (bitCount == 8)
      for (std::size_t i = 0; i < 256; ++i) image_->layout.colours[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
    image_->quality = quality_;
    if (cmyk) inks_.assign(std::size_t{info_.output_width} * 4, 0);
    return true;
  }

  void FromInks(LONG y) {
    BYTE* row = image_->Pixels().Row(y);
    const bool inverted = info_.saw_Adobe_marker;
    for (std::size_t x = 0; x < info_.output_width; ++x) {
      const BYTE* ink = inks_.data() + x * 4;
      row[x * 3] = Ink(ink[2], ink[3], inverted);
      row[x * 3 + 1] = Ink(ink[1], ink[3], inverted);
      row[x * 3 + 2] = Ink(ink[0], ink[3], inverted);
    }
  }

  ErrorJump errors_;
  jpeg_decompress_struct info_{};
  jpeg_progress_mgr progress_{};
  std::optional<DWORD> quality_;
  std::optional<KxRasterImage> image_;
  std::vector<BYTE> inks_;
};

// The compressed bytes collect in a vector the writer owns, so that no
// buffer of libjpeg's outlives an error.
struct VectorDestination {
  jpeg_destination_mgr manager{};
  std::vector<BYTE> bytes;
  std::vector<BYTE> block = std::vector<BYTE>(65536);

  static VectorDestination& Of(j_compress_ptr info) { return *static_cast<VectorDestination*>(info->client_data); }
  static void Start(j_compress_ptr info) {
    VectorDestination& self = Of(info);
    self.manager.next_output_byte = self.block.data();
    self.manager.free_in_buffer = self.block.size();
  }
  static boolean Empty(j_compress_ptr info) {
    VectorDestination& self = Of(info);
    self.bytes.insert(self.bytes.end(), self.block.begin(), self.block.end());
    Start(info);
    return TRUE;
  }
  static void Finish(j_compress_ptr info) {
    VectorDestination& self = Of(info);
    const std::size_t used = self.block.size() - self.manager.free_in_buffer;
    self.bytes.insert(self.bytes.end(), self.block.begin(), self.block.begin() + static_cast<std::ptrdiff_t>(used));
  }
};

class JpegWriter {
 public:
  JpegWriter() {
    Install(errors_, reinterpret_cast<j_common_ptr>(&info_));
    jpeg_create_compress(&info_);
    destination_.manager.init_destination = &VectorDestination::Start;
    destination_.manager.empty_output_buffer = &VectorDestination::Empty;
    destination_.manager.term_destination = &VectorDestination::Finish;
    info_.dest = &destination_.manager;
    info_.client_data = &destination_;
  }
  ~JpegWriter() { jpeg_destroy_compress(&info_); }
  JpegWriter(const JpegWriter&) = delete;
  JpegWriter& operator=(const JpegWriter&) = delete;

  // image is 24-bit. libjpeg calls stand in this one frame, which owns no
  // C++ object.
  bool Write(const KxRasterImage& image, int quality) {
    if (setjmp(errors_.jump)) return false;
    info_.image_width = static_cast<JDIMENSION>(image.layout.width);
    info_.image_height = static_cast<JDIMENSION>(image.layout.height);
    info_.input_components = 3;
    info_.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&info_);
    jpeg_set_quality(&info_, quality, TRUE);
    jpeg_start_compress(&info_, TRUE);
    const KxDibPixels pixels = image.Pixels();
    while (info_.next_scanline < info_.image_height) {
      JSAMPROW row = pixels.Row(static_cast<LONG>(info_.next_scanline));
      jpeg_write_scanlines(&info_, &row, 1);
    }
    jpeg_finish_compress(&info_);
    return true;
  }

  std::vector<BYTE> Take() { return std::move(destination_.bytes); }

 private:
  ErrorJump errors_;
  jpeg_compress_struct info_{};
  VectorDestination destination_;
};

}  // namespace

bool KxIsJpeg(std::span<const BYTE> bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::optional<KxRasterImage> KxReadJpeg(std::span<const BYTE> bytes, const KxImageLimits& limits) {
  return KxReadWith<JpegReader>(bytes, limits);
}

std::optional<std::vector<BYTE>> KxWriteJpeg(const KxRasterImage& source, const KxSaveOptions& options) {
  std::optional<KxRasterImage> wide;
  if (source.layout.bitCount != 24 || source.layout.compression != BI_RGB) {
    wide = source.ConvertedTo(24);
    if (!wide) return std::nullopt;
  }
  JpegWriter writer;
  const int quality = static_cast<int>(std::clamp<DWORD>(options.quality, 1, 100));
  if (!writer.Write(wide ? *wide : source, quality)) return std::nullopt;
  return writer.Take();
}
