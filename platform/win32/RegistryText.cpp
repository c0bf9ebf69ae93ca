/*
 * Turns a tree of keys into the lines of the registry file and back. Serialize walks each root
 * depth first through AppendKey, which writes a key's line, then its values, then its subkeys.
 * Parse goes line by line with a LineReader, makes the keys a path names, and gives each value to
 * the key line last seen. The two directions must stay in step: a form that AppendValue writes
 * needs its branch in ParseValue, and both sides share kEscapes.
 */
#include "platform/win32/RegistryText.h"

#include "platform/win32/RegistryTypes.h"
#include "platform/win32/Utf.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace quarn::registry {
namespace {

// The characters a quoted text writes as a backslash and a letter.
struct Escape {
  char16_t character;
  char letter;
};
constexpr Escape kEscapes[] = {{u'\\', '\\'}, {u'"', '"'}, {u'\n', 'n'}, {u'\r', 'r'}, {u'\t', 't'}};

// The member pointer picks the column to search, so one table serves both ways: by character when
// writing, by letter when reading. Null means the value has no short escape.
template <class T>
const Escape* FindEscape(T Escape::*key, T value) {
  const Escape* found = std::ranges::find(kEscapes, value, key);
  return found == std::ranges::end(kEscapes) ? nullptr : found;
}

// ---- writing ----

void AppendQuoted(std::string& out, std::u16string_view text) {
  out.push_back('"');
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    const bool pairStart =
        c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
    if (pairStart) {
      out += utf::ToUtf8(text.substr(i, 2));
      ++i;
    } else if (const Escape* escape = FindEscape(&Escape::character, c)) {
      out.push_back('\\');
      out.push_back(escape->letter);
    } else if (c < 0x20 || c == 0x7F || (c >= 0xD800 && c <= 0xDFFF)) {
      // Eight chars are enough: a backslash, the u, four digits and the terminator take seven.
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
      out += escape;
    } else {
      out += utf::ToUtf8(text.substr(i, 1));
    }
  }
  out.push_back('"');
}

void AppendHex(std::string& out, const std::vector<BYTE>& data) {
  static constexpr char kDigits[] = "0123456789abcdef";
  // The leading x keeps empty data visible: it is written as a lone x, where an empty token would
  // be refused on reading.
  out.push_back('x');
  for (const BYTE b : data) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 0xF]);
  }
}

std::uint64_t LittleEndian(const std::vector<BYTE>& data) {
  std::uint64_t result = 0;
  // Goes from the last byte to the first, so the lowest byte ends up lowest: 07 00 00 00 gives 7.
  // The result has room for eight bytes, and the caller passes four or eight.
  for (std::size_t i = data.size(); i > 0; --i) result = (result << 8) | data[i - 1];
  return result;
}

// The text of a string value when its bytes are exactly one terminated text.
std::optional<std::u16string> StringForm(const std::vector<BYTE>& data) {
  if (data.size() < 2 || data.size() % 2 != 0) return std::nullopt;
  std::u16string text;
  for (std::size_t i = 0; i < data.size(); i += 2) {
    text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  }
  // The bytes 41 00 00 00 give "A", and 00 00 alone gives the empty text. 41 00 has no terminator
  // and is refused, as is a text with a zero inside, which a quoted string could not show apart
  // from its end.
  if (text.back() != u'\0') return std::nullopt;
  text.pop_back();
  if (text.find(u'\0') != std::u16string::npos) return std::nullopt;
  return text;
}

void AppendValue(std::string& out, const Value& value) {
  out += "value ";
  AppendQuoted(out, value.name);
  out.push_back(' ');
  if (value.type == REG_SZ || value.type == REG_EXPAND_SZ) {
    // When the bytes are not one terminated text, control falls through to the hex form at the
    // end: a REG_SZ of 41 00 is written as hex 1 x4100.
    if (auto text = StringForm(value.data)) {
      out += value.type == REG_SZ ? "sz " : "expand_sz ";
      AppendQuoted(out, *text);
      out.push_back('\n');
      return;
    }
  }
  if ((value.type == REG_DWORD && value.data.size() == 4) || (value.type == REG_QWORD && value.data.size() == 8)) {
    out += value.type == REG_DWORD ? "dword " : "qword ";
    out += std::to_string(LittleEndian(value.data));
  } else if (value.type == REG_BINARY) {
    out += "binary ";
    AppendHex(out, value.data);
  } else {
    out += "hex " + std::to_string(value.type) + " ";
    AppendHex(out, value.data);
  }
  out.push_back('\n');
}

void AppendKey(std::string& out, const Key& key, std::vector<const Key*>& path) {
  path.push_back(&key);
  // A root with nothing in it needs no line; any other key is kept even when empty.
  if (path.size() > 1 || !key.values.empty()) {
    out += "key";
    for (const Key* part : path) {
      out.push_back(' ');
      AppendQuoted(out, part->name);
    }
    out.push_back('\n');
    // Values must come before the subkeys: Parse gives a value to the latest key line, so after a
    // subkey's line they would land in that subkey.
    for (const auto& value : key.values) AppendValue(out, value);
  }
  for (const auto& subkey : key.subkeys) AppendKey(out, subkey, path);
  path.pop_back();
}

// ---- reading ----

class LineReader {
 public:
  // The methods take what they match off the front of rest_. After a failure part of the line may
  // already be gone, so a caller gives up the line instead of trying another form; only Word
  // leaves the rest untouched on a mismatch.
  explicit LineReader(std::string_view line) : rest_(line) {}

  bool Word(std::string_view expected) {
    if (rest_.substr(0, expected.size()) != expected) return false;
    rest_.remove_prefix(expected.size());
    return true;
  }

  std::optional<std::string_view> Token() {
    const auto end = rest_.find(' ');
    const std::string_view token = rest_.substr(0, end);
    // The space itself stays in the rest, and the caller takes it with Space().
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end);
    if (token.empty()) return std::nullopt;
    return token;
  }

  bool Space() { return Word(" "); }
  bool AtEnd() const { return rest_.empty(); }

  std::optional<std::u16string> Quoted() {
    if (!Word("\"")) return std::nullopt;
    std::string plain;  // UTF-8 runs between escapes
    std::u16string text;
    auto flush = [&] {
      bool invalid = false;
      // Whole runs are converted, since a single byte may be just a part of a UTF-8 character.
      text += utf::ToUtf16(plain, invalid);
      plain.clear();
      return !invalid;
    };
    while (!rest_.empty()) {
      const char c = rest_.front();
      rest_.remove_prefix(1);
      if (c == '"') {
        if (!flush()) return std::nullopt;
        return text;
      }
      if (c != '\\') {
        plain.push_back(c);
        continue;
      }
      // The run before the escape is flushed first, so that the escaped character lands after it.
      if (rest_.empty() || !flush()) return std::nullopt;
      const char escape = rest_.front();
      rest_.remove_prefix(1);
      if (const Escape* known = FindEscape(&Escape::letter, escape)) {
        text.push_back(known->character);
        continue;
      }
      if (escape != 'u' || rest_.size() < 4) return std::nullopt;
      unsigned code = 0;
      const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + 4, code, 16);
      if (error != std::errc{} || end != rest_.data() + 4) return std::nullopt;
      text.push_back(static_cast<char16_t>(code));
      rest_.remove_prefix(4);
    }
    return std::nullopt;  // no closing quote
  }

  template <typename T>
  std::optional<T> Number() {
    const auto token = Token();
    if (!token) return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(token->data(), token->data() + token->size(), value);
    // The whole token must be a number that fits T: 7x leaves a rest, and 4294967296 overflows 32
    // bits; both give null.
    if (error != std::errc{} || end != token->data() + token->size()) return std::nullopt;
    return value;
  }

  std::optional<std::vector<BYTE>> Hex() {
    const auto token = Token();
    // An x and whole pairs of digits make an odd length: x00ff10 has 7 characters and gives 3
    // bytes, x alone gives none.
    if (!token || token->front() != 'x' || token->size() % 2 != 1) return std::nullopt;
    std::vector<BYTE> data;
    data.reserve(token->size() / 2);
    for (std::size_t i = 1; i < token->size(); i += 2) {
      unsigned byte = 0;
      const char* first = token->data() + i;
      const auto [end, error] = std::from_chars(first, first + 2, byte, 16);
      if (error != std::errc{} || end != first + 2) return std::nullopt;
      data.push_back(static_cast<BYTE>(byte));
    }
    return data;
  }

 private:
  std::string_view rest_;
};

// The inverse of StringForm: low byte first, then the two zero bytes of the terminator, so "A"
// becomes 41 00 00 00.
std::vector<BYTE> StringBytes(const std::u16string& text) {
  std::vector<BYTE> data;
  data.reserve(text.size() * 2 + 2);
  for (const char16_t c : text) {
    data.push_back(static_cast<BYTE>(c & 0xFF));
    data.push_back(static_cast<BYTE>(c >> 8));
  }
  data.push_back(0);
  data.push_back(0);
  return data;
}

std::vector<BYTE> NumberBytes(std::uint64_t value, std::size_t size) {
  std::vector<BYTE> data(size);
  for (auto& byte : data) {
    byte = static_cast<BYTE>(value & 0xFF);
    value >>= 8;
  }
  return data;
}

std::optional<Value> ParseValue(LineReader& line) {
  Value value;
  auto name = line.Quoted();
  if (!name || !line.Space()) return std::nullopt;
  value.name = std::move(*name);
  const auto form = line.Token();
  if (!form || !line.Space()) return std::nullopt;
  if (*form == "sz" || *form == "expand_sz") {
    auto text = line.Quoted();
    if (!text) return std::nullopt;
    value.type = *form == "sz" ? REG_SZ : REG_EXPAND_SZ;
    value.data = StringBytes(*text);
  } else if (*form == "dword") {
    const auto number = line.Number<std::uint32_t>();
    if (!number) return std::nullopt;
    value.type = REG_DWORD;
    value.data = NumberBytes(*number, 4);
  } else if (*form == "qword") {
    const auto number = line.Number<std::uint64_t>();
    if (!number) return std::nullopt;
    value.type = REG_QWORD;
    value.data = NumberBytes(*number, 8);
  } else if (*form == "binary") {
    auto data = line.Hex();
    if (!data) return std::nullopt;
    value.type = REG_BINARY;
    value.data = std::move(*data);
  } else if (*form == "hex") {
    // Any type number is taken here, even one with a form of its own: hex 4 x07000000 is read as a
    // REG_DWORD and would be written next as dword 7.
    const auto type = line.Number<DWORD>();
    if (!type || !line.Space()) return std::nullopt;
    auto data = line.Hex();
    if (!data) return std::nullopt;
    value.type = *type;
    value.data = std::move(*data);
  } else {
    return std::nullopt;
  }
  // Anything left after the value makes the line invalid, even a single space.
  if (!line.AtEnd()) return std::nullopt;
  return value;
}

}  // namespace

std::string Serialize(const Key& root) {
  std::string out(kFileHeader);
  out.push_back('\n');
  std::vector<const Key*> path;
  for (const auto& top : root.subkeys) AppendKey(out, top, path);
  return out;
}

std::optional<Key> Parse(std::string_view text) {
  Key root;
  Key* current = nullptr;
  bool first = true;
  while (!text.empty()) {
    // The last line may lack its newline: end is then npos, and the rest of the text is the line.
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (first) {
      if (line != kFileHeader) return std::nullopt;
      first = false;
      continue;
    }
    if (line.empty()) continue;
    LineReader reader(line);
    if (reader.Word("key")) {
      // Each key line walks from the root again, so lines may come in any order, and a path named
      // twice leads to the same key.
      current = &root;
      std::size_t depth = 0;
      while (!reader.AtEnd()) {
        auto part = reader.Space() ? reader.Quoted() : std::nullopt;
        // The depth bound also keeps the recursive walks over the tree off the stack's end.
        if (!part || part->empty() || depth > kMaxKeyDepth) return std::nullopt;
        bool created = false;
        current = &current->SubkeyOrNew(*part, created);
        ++depth;
      }
      if (depth == 0) return std::nullopt;
    } else if (reader.Word("value ")) {
      auto value = ParseValue(reader);
      // A value line before the first key line has no owner and makes the whole text invalid.
      if (!value || current == nullptr) return std::nullopt;
      current->SetValue(std::move(*value));
    } else {
      return std::nullopt;
    }
  }
  if (first) return std::nullopt;  // no header: not a registry file
  return root;
}

}  // namespace quarn::registry
