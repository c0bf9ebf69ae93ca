#include "tools/quarn/FileHeaderPeek.h"

#include <cctype>
#include <fstream>
#include <string>

namespace {

class ByteReader {
 public:
  explicit ByteReader(const std::filesystem::path& path) : m_in(path, std::ios::binary) {
    std::error_code error;
    m_remaining = std::filesystem::file_size(path, error);
    if (error) m_in.setstate(std::ios::failbit);
  }

  bool Read(void* bytes, std::uint64_t count) {
    if (!m_in || count > m_remaining) return false;
    m_in.read(static_cast<char*>(bytes), static_cast<std::streamsize>(count));
    m_remaining -= count;
    return static_cast<bool>(m_in);
  }
  template <class T>
  bool ReadLittleEndian(T& value) {
    unsigned char bytes[sizeof(T)];
    if (!Read(bytes, sizeof(T))) return false;
    std::uint64_t v = 0;
    for (std::size_t i = sizeof(T); i-- > 0;) v = (v << 8) | bytes[i];
    value = static_cast<T>(v);
    return true;
  }
  bool Skip(std::uint64_t count) {
    if (!m_in || count > m_remaining) return false;
    m_in.seekg(static_cast<std::streamoff>(count), std::ios::cur);
    m_remaining -= count;
    return static_cast<bool>(m_in);
  }

 private:
  std::ifstream m_in;
  std::uint64_t m_remaining = 0;
};

// The archive's string record in either form: a byte length (0xFF escapes to
// a 16-bit, 0xFFFF to a 32-bit one), a 0xFFFE marker first for 16-bit
// characters. Only ASCII matters for the tag; wider characters become '?'.
bool ReadTag(ByteReader& reader, std::string& tag) {
  bool wide = false;
  std::uint64_t length = 0;
  std::uint8_t shortLength = 0;
  if (!reader.ReadLittleEndian(shortLength)) return false;
  length = shortLength;
  if (shortLength == 0xFF) {
    std::uint16_t wordLength = 0;
    if (!reader.ReadLittleEndian(wordLength)) return false;
    bool done = false;
    if (wordLength == 0xFFFE) {
      wide = true;
      if (!reader.ReadLittleEndian(shortLength)) return false;
      length = shortLength;
      done = shortLength < 0xFF;
      if (!done && !reader.ReadLittleEndian(wordLength)) return false;
    }
    if (!done) {
      length = wordLength;
      if (wordLength == 0xFFFF) {
        std::uint32_t dwordLength = 0;
        if (!reader.ReadLittleEndian(dwordLength)) return false;
        length = dwordLength;
        if (dwordLength == 0xFFFFFFFF && !reader.ReadLittleEndian(length)) return false;
      }
    }
  }
  // The tag is short: a longer string is no tag, and is not read into memory.
  constexpr std::uint64_t kLongestTag = 64;
  if (length > kLongestTag) return false;
  tag.clear();
  for (std::uint64_t i = 0; i < length; ++i) {
    std::uint16_t ch = 0;
    if (wide) {
      if (!reader.ReadLittleEndian(ch)) return false;
    } else {
      std::uint8_t byte = 0;
      if (!reader.ReadLittleEndian(byte)) return false;
      ch = byte;
    }
    tag.push_back(ch < 0x80 ? static_cast<char>(ch) : '?');
  }
  return true;
}

bool IsAtLeast(std::int32_t major, std::int32_t minor, std::int32_t wantMajor, std::int32_t wantMinor) {
  return major != wantMajor ? major > wantMajor : minor >= wantMinor;
}

bool EndsWithQnw(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return extension == ".QNW";
}

}  // namespace

std::optional<KxFileHeader> KxPeekFileHeader(const std::filesystem::path& path) {
  ByteReader reader(path);
  KxFileHeader header;
  std::string tag;
  if (!reader.ReadLittleEndian(header.major) || !reader.ReadLittleEndian(header.minor)) {
    if (!EndsWithQnw(path)) return std::nullopt;
    header.compressed = true;  // a short zlib stream still is one
    return header;
  }
  const bool tagRead = ReadTag(reader, tag);
  header.headerForm = tagRead && tag == "QaurnelFormat" && IsAtLeast(header.major, header.minor, 3, 6);
  if (!header.headerForm) {
    // A bare .qnw is one zlib stream: what was read is no version.
    if (EndsWithQnw(path)) return KxFileHeader{0, 0, false, 0, true};
    return header;
  }
  std::int32_t compressed = 0;
  if (!reader.ReadLittleEndian(header.previewBytes) || !reader.Skip(header.previewBytes) ||
      !reader.ReadLittleEndian(compressed)) {
    return std::nullopt;
  }
  header.compressed = compressed != 0;
  return header;
}
