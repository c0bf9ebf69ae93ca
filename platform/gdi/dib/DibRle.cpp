/*
 * Turns RLE4 and RLE8 streams into pixels and back, and bounds the picture size a stream may claim
 * before anything is allocated. Decoding is one loop over byte pairs that moves a cursor (x_,
 * row_) and writes through Put, after Fits has accepted the whole run. Encoding walks the rows
 * bottom up and splits each one into repeated runs and literal stretches, both capped at 255 so
 * that a count fits its byte. Both directions count stream rows from the bottom and flip them when
 * they touch the pixels.
 */
#include "platform/gdi/dib/DibRle.h"

namespace {

// The escapes that follow a zero count.
constexpr BYTE kEndOfLine = 0;
constexpr BYTE kEndOfBitmap = 1;
constexpr BYTE kDelta = 2;

// How far one byte of a stream reaches: a run of 255 in two bytes, a delta of
// 255 rows in four.
constexpr std::size_t kColumnsPerByte = 128;
constexpr std::size_t kRowsPerByte = 64;

// Decodes into target, whose stored row 0 is the bottom one, refusing any
// pixel outside it.
class RleDecoder {
 public:
  RleDecoder(std::span<const BYTE> stream, WORD bitCount, KxDibPixels& target)
      : stream_(stream), fourBits_(bitCount == 4), target_(target) {}

  bool Run() {
    while (true) {
      BYTE count, value;
      // Codes come in pairs, so a stream that stops before or inside one fails here. Pixels
      // written by then stay in the target.
      if (!Next(count) || !Next(value)) return false;
      if (count != 0) {
        if (!Fits(count)) return false;
        // A 4-bit run alternates the two halves of its byte, high one first: count 3 with value
        // 0x12 gives 1, 2, 1.
        for (int i = 0; i < count; ++i) Put(fourBits_ ? (i % 2 == 0 ? value >> 4 : value & 0xF) : value);
        continue;
      }
      switch (value) {
        case kEndOfLine:
          x_ = 0;
          // The row is not checked here: an end of line after the top row is harmless if the end
          // of bitmap follows, and Fits refuses any run there.
          ++row_;
          break;
        case kEndOfBitmap:
          return true;
        case kDelta: {
          BYTE dx, dy;
          if (!Next(dx) || !Next(dy)) return false;
          x_ += dx;
          row_ += dy;
          // Standing exactly on the right or top edge is allowed, since nothing is drawn yet; a
          // later run from there fails in Fits.
          if (x_ > target_.Width() || row_ > target_.Height()) return false;
          break;
        }
        default:
          if (!Absolute(value)) return false;
          break;
      }
    }
  }

 private:
  bool Next(BYTE& byte) {
    if (at_ >= stream_.size()) return false;
    byte = stream_[at_++];
    return true;
  }

  bool Fits(int count) const { return row_ < target_.Height() && x_ + count <= target_.Width(); }

  void Put(DWORD index) { target_.SetRaw(x_++, target_.Height() - 1 - row_, index); }

  // count pixels stored as they are, padded to a whole 16-bit word.
  bool Absolute(int count) {
    if (!Fits(count)) return false;
    // Five 4-bit pixels take 3 bytes, and the padding below then moves the stream on by 4.
    const size_t bytes = fourBits_ ? (count + 1) / 2 : count;
    // The subtraction cannot wrap, because at_ never passes the end of the stream.
    if (stream_.size() - at_ < bytes) return false;
    for (int i = 0; i < count; ++i) {
      const BYTE byte = stream_[at_ + (fourBits_ ? i / 2 : i)];
      Put(fourBits_ ? (i % 2 == 0 ? byte >> 4 : byte & 0xF) : byte);
    }
    at_ += bytes + bytes % 2;
    // A final pad byte may be absent; clamping keeps at_ within the stream, which Next and the
    // subtraction above rely on.
    if (at_ > stream_.size()) at_ = stream_.size();
    return true;
  }

  std::span<const BYTE> stream_;
  size_t at_ = 0;
  bool fourBits_;
  KxDibPixels& target_;
  LONG x_ = 0;
  LONG row_ = 0;  // counted from the bottom
};

// Emits one row: runs of two or more equal pixels as encoded runs, the rest
// as absolute runs (three pixels or more) or single encoded runs.
class RleEncoder {
 public:
  explicit RleEncoder(const KxDibPixels& source) : source_(source), fourBits_(source.Layout().bitCount == 4) {}

  std::vector<BYTE> Run() {
    const LONG height = source_.Height();
    for (LONG row = 0; row < height; ++row) {
      EncodeRow(height - 1 - row);
      // The last row gets no end of line, as the end of bitmap closes it.
      if (row + 1 < height) Emit(0, kEndOfLine);
    }
    Emit(0, kEndOfBitmap);
    // Moving a member out avoids a copy but leaves the encoder spent, so Run is for one call.
    return std::move(out_);
  }

 private:
  static constexpr LONG kLongestRun = 255;

  void Emit(BYTE a, BYTE b) {
    out_.push_back(a);
    out_.push_back(b);
  }

  // Length of the equal run starting at x, at least 1 and at most 255; a run of 300 comes out as
  // 255 and then 45.
  LONG RunAt(LONG y, LONG x) const {
    const DWORD value = source_.Raw(x, y);
    LONG end = x + 1;
    while (end < source_.Width() && end - x < kLongestRun && source_.Raw(end, y) == value) ++end;
    return end - x;
  }

  void EncodeRow(LONG y) {
    const LONG width = source_.Width();
    LONG x = 0;
    while (x < width) {
      const LONG run = RunAt(y, x);
      if (run >= 2) {
        const BYTE value = static_cast<BYTE>(source_.Raw(x, y));
        Emit(static_cast<BYTE>(run), fourBits_ ? static_cast<BYTE>(value << 4 | value) : value);
        x += run;
        continue;
      }
      // Gather pixels up to the next run of two.
      LONG end = x + 1;
      while (end < width && end - x < kLongestRun && RunAt(y, end) < 2) ++end;
      EmitLiteral(y, x, end);
      x = end;
    }
  }

  void EmitLiteral(LONG y, LONG from, LONG to) {
    const LONG count = to - from;
    // Counts 0 to 2 after a zero byte are the escapes, so one or two pixels cannot be an absolute
    // run. They go out as runs of one.
    if (count < 3) {
      for (LONG x = from; x < to; ++x) {
        const BYTE value = static_cast<BYTE>(source_.Raw(x, y));
        Emit(1, fourBits_ ? static_cast<BYTE>(value << 4) : value);
      }
      return;
    }
    Emit(0, static_cast<BYTE>(count));
    size_t bytes = 0;
    for (LONG x = from; x < to; x += fourBits_ ? 2 : 1, ++bytes) {
      BYTE value = static_cast<BYTE>(source_.Raw(x, y));
      // The first pixel takes the high half; an odd count leaves the last low half zero.
      if (fourBits_) value = static_cast<BYTE>(value << 4 | (x + 1 < to ? source_.Raw(x + 1, y) : 0));
      out_.push_back(value);
    }
    if (bytes % 2 != 0) out_.push_back(0);
  }

  const KxDibPixels& source_;
  bool fourBits_;
  std::vector<BYTE> out_;
};

}  // namespace

bool KxDecodeRle(std::span<const BYTE> stream, WORD bitCount, KxDibPixels& target) {
  if ((bitCount != 4 && bitCount != 8) || target.Layout().bitCount != bitCount) return false;
  return RleDecoder(stream, bitCount, target).Run();
}

std::vector<BYTE> KxEncodeRle(const KxDibPixels& source) {
  const WORD bitCount = source.Layout().bitCount;
  // Empty means an unsupported depth; even a picture without rows yields the two end-of-bitmap
  // bytes.
  if (bitCount != 4 && bitCount != 8) return {};
  return RleEncoder(source).Run();
}

std::optional<KxDibLayout> KxRleDecodedLayout(const KxDibLayout& compressed, std::size_t streamBytes) {
  if (streamBytes == 0) return std::nullopt;
  // Negative sizes must go first, since the casts below would turn them into huge values.
  if (compressed.width < 0 || compressed.height < 0) return std::nullopt;
  // Dividing the size avoids overflowing a product. The rounding is lenient: two bytes admit up to
  // 383 columns, and 384 is refused as 3 > 2.
  if (static_cast<std::size_t>(compressed.width) / kColumnsPerByte > streamBytes ||
      static_cast<std::size_t>(compressed.height) / kRowsPerByte > streamBytes) {
    return std::nullopt;
  }
  auto plain = KxMakeDibLayout(compressed.width, compressed.height, false, compressed.bitCount);
  if (plain) plain->colours = compressed.colours;
  return plain;
}
