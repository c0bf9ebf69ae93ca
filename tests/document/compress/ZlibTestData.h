#pragma once

// Inputs, feeds and observing engines shared by the compression tests.

#include <zlib.h>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "document/compress/ZlibEngine.h"
#include "document/compress/ZlibSource.h"
#include "platform/mfc/String.h"

namespace quarn::test {

using Bytes = std::vector<BYTE>;

inline Bytes RandomBytes(std::size_t count, unsigned seed = 7) {
  std::mt19937 generator(seed);
  Bytes bytes(count);
  for (BYTE& b : bytes) b = static_cast<BYTE>(generator());
  return bytes;
}

// Text-like input with long repeats, the shape of drawing bodies.
inline Bytes RepetitiveBytes(std::size_t count) {
  static const std::string kLine = "LINE 0 layer \"Walls\" 12.5 100.25 0.0 -> 37.75 88.0 0.0\n";
  Bytes bytes(count);
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<BYTE>(kLine[i % kLine.size()] + (i / 4096) % 3);
  return bytes;
}

// Random and repetitive stretches alternating, so both kinds of block occur.
inline Bytes MixedBytes(std::size_t count) {
  Bytes bytes = RepetitiveBytes(count);
  const Bytes noise = RandomBytes(count, 11);
  for (std::size_t start = 0; start < count; start += 20000) {
    const std::size_t end = std::min(count, start + 7000);
    std::copy(noise.begin() + static_cast<std::ptrdiff_t>(start), noise.begin() + static_cast<std::ptrdiff_t>(end),
              bytes.begin() + static_cast<std::ptrdiff_t>(start));
  }
  return bytes;
}

inline CString PathText(const std::filesystem::path& path) { return CString::FromUtf8(path.string()); }

inline Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// What plain zlib makes of a stream, independent of the engine; empty with a
// failed result when it does not read.
inline int PlainInflate(const Bytes& stream, std::size_t expectedSize, Bytes& output) {
  output.assign(expectedSize + 1, 0);  // one spare byte: a longer result shows
  uLongf size = static_cast<uLongf>(output.size());
  const int result = uncompress(output.data(), &size, stream.data(), static_cast<uLong>(stream.size()));
  output.resize(result == Z_OK ? size : 0);
  return result;
}

// Hands the input over in chunks of a fixed size.
class ChunkedSource : public ZlibSource {
 public:
  ChunkedSource(const Bytes& bytes, std::size_t chunk) : m_bytes(bytes), m_chunk(chunk) {}
  ULONGLONG Length() const override { return m_bytes.size(); }
  bool Next(std::span<BYTE> /*scratch*/, std::span<const BYTE>& chunk) override {
    const std::size_t count = std::min(m_chunk, m_bytes.size() - m_offset);
    chunk = std::span<const BYTE>(m_bytes.data() + m_offset, count);
    m_offset += count;
    return true;
  }

 private:
  const Bytes& m_bytes;
  std::size_t m_chunk;
  std::size_t m_offset = 0;
};

// count zero bytes without holding them.
class ZeroSource : public ZlibSource {
 public:
  explicit ZeroSource(ULONGLONG count) : m_left(count) {}
  ULONGLONG Length() const override { return 0; }
  bool Next(std::span<BYTE> scratch, std::span<const BYTE>& chunk) override {
    const std::size_t count = static_cast<std::size_t>(std::min<ULONGLONG>(m_left, scratch.size()));
    std::memset(scratch.data(), 0, count);
    chunk = scratch.first(count);
    m_left -= count;
    return true;
  }

 private:
  ULONGLONG m_left;
};

// Records the notifications; raises the abort flag at the given progress call
// (counted from 1; 0 never).
class RecordingEngine : public ZlibEngine {
 public:
  explicit RecordingEngine(std::size_t abortAtProgress = 0) : m_abortAt(abortAtProgress) {}

  std::vector<int> progress;
  std::vector<std::string> statuses;

 protected:
  void ReportProgress(int percent) override {
    progress.push_back(percent);
    if (progress.size() == m_abortAt) RequestAbort();
  }
  void ReportStatus(const char* text) override { statuses.emplace_back(text); }

 private:
  std::size_t m_abortAt;
};

}  // namespace quarn::test
