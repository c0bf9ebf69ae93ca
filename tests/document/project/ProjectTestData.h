#pragma once

// Byte builders for hand-made project files and member archives, and small
// file helpers, shared by the project container tests.

#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarn::test {

using Bytes = std::vector<std::uint8_t>;

inline void Append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

inline Bytes I32(std::int64_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
          static_cast<std::uint8_t>(v >> 24)};
}

// The archive's wide string form: FF, FFFE, a one-byte length, UTF-16LE
// characters (ASCII texts below 255 characters only).
inline Bytes Wide(const std::string& text) {
  Bytes out{0xFF, 0xFE, 0xFF, static_cast<std::uint8_t>(text.size())};
  for (char c : text) {
    out.push_back(static_cast<std::uint8_t>(c));
    out.push_back(0);
  }
  return out;
}

// The 8-bit form: a length byte and the characters.
inline Bytes Narrow(const std::string& text) {
  Bytes out{static_cast<std::uint8_t>(text.size())};
  out.insert(out.end(), text.begin(), text.end());
  return out;
}

struct Member {
  std::string name;
  std::string content;
};

inline Bytes MemberArchive(const std::vector<Member>& members, const Bytes& tag = Wide("QaurnelZipFormat")) {
  Bytes out = tag;
  Append(out, I32(static_cast<std::int64_t>(members.size())));
  for (const Member& member : members) {
    Append(out, Wide(member.name));
    Append(out, I32(static_cast<std::int64_t>(member.content.size())));
    out.insert(out.end(), member.content.begin(), member.content.end());
  }
  return out;
}

inline Bytes Deflate(const Bytes& input) {
  uLongf size = compressBound(static_cast<uLong>(input.size()));
  Bytes out(size);
  if (compress2(out.data(), &size, input.data(), static_cast<uLong>(input.size()), 5) != Z_OK) {
    throw std::runtime_error("compress2 failed");
  }
  out.resize(size);
  return out;
}

// The outside of a project file around payload; versions from 4.1 carry a
// file-properties block with one string.
struct Header {
  int major = 5;
  int minor = 1;
  Bytes tag = Wide("QaurnelFormat");
};

inline Bytes ProjectFile(const Header& header, const Bytes& payload, std::int64_t storedLength = -1) {
  Bytes out = I32(header.major);
  Append(out, I32(header.minor));
  Append(out, header.tag);
  Append(out, I32(0));  // no preview
  Append(out, I32(1));  // compressed
  if (header.major > 4 || (header.major == 4 && header.minor >= 1)) {
    Append(out, I32(0x5F000000));  // creation time
    Append(out, I32(0x5F000010));  // save time
    Append(out, I32(1));
    Append(out, I32(3));
    Append(out, Bytes{'a', 'b', 'c'});
  }
  Append(out, I32(storedLength >= 0 ? storedLength : static_cast<std::int64_t>(payload.size())));
  Append(out, payload);
  return out;
}

inline void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline Bytes ReadBytes(const std::filesystem::path& path) {
  const std::string text = ReadText(path);
  return {text.begin(), text.end()};
}

// The names in folder and, one level down, "sub/name" for what sub holds.
// The mark this process's work folders carry while they are in use.
inline std::string OwnMark() { return ".qnwork-" + std::to_string(::getpid()); }

inline std::set<std::string> Tree(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    names.insert(name);
    if (entry.is_directory() && !entry.is_symlink()) {
      for (const auto& inner : std::filesystem::directory_iterator(entry.path())) {
        names.insert(name + "/" + inner.path().filename().string());
      }
    }
  }
  return names;
}

}  // namespace quarn::test
