#include "core/util/SharedName.h"

#include <bit>
#include <cstring>
#include <string>

#include "platform/mfc/Archive.h"

namespace {

// One comparison of the bytes: the character traits compare one character
// at a time.
bool Equal(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
}

// width bytes from at, as one word.
std::uint64_t LoadWord(const unsigned char* bytes, std::size_t at, std::size_t width) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes + at, width);
  return word;
}

}  // namespace

KxSharedName::KxSharedName(const CString& text) : m_text(KxShared<const CString>::Make(text)) {}

KxSharedName KxSharedName::Lasting(const CString& text) {
  KxSharedName name;
  name.m_text = KxShared<const CString>::MakeLasting(text);
  return name;
}

const CString& KxSharedName::Empty() {
  static const CString empty;
  return empty;
}

// Eight bytes of characters per step, the last step overlapping the one
// before: a name of a dozen characters takes three multiplications, not one
// per character. Each step folds the product's high half into its low one,
// so that every byte reaches the low bits the table is indexed by.
std::uint64_t KxNamePool::Hash(std::u16string_view text) {
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t count = text.size() * sizeof(char16_t);
  const auto load = [bytes](std::size_t at, std::size_t width) { return LoadWord(bytes, at, width); };
  std::uint64_t hash = count;
  const auto mix = [&hash](std::uint64_t word) {
    const unsigned __int128 product = static_cast<unsigned __int128>(hash ^ word) * kMultiplier;
    hash = static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
  };
  if (count >= 8) {
    std::size_t at = 0;
    for (; at + 8 < count; at += 8) mix(load(at, 8));
    mix(load(count - 8, 8));
  } else if (count >= 4) {
    mix(load(0, 4) | load(count - 4, 4) << 32);
  } else if (count > 0) {
    mix(load(0, 2));
  }
  mix(0);
  return hash;
}

KxNamePool::Slot& KxNamePool::Probe(std::u16string_view text, std::uint64_t hash) {
  const std::size_t mask = m_slots.size() - 1;
  for (std::size_t at = static_cast<std::size_t>(hash) & mask;; at = (at + 1) & mask) {
    Slot& slot = m_slots[at];
    if (!slot.used || (slot.hash == hash && Equal(slot.name.Get().View(), text))) return slot;
  }
}

void KxNamePool::Grow() {
  std::vector<Slot> old(m_slots.empty() ? 16 : m_slots.size() * 2);
  old.swap(m_slots);
  for (Slot& slot : old) {
    if (slot.used) Probe(slot.name.Get().View(), slot.hash) = std::move(slot);
  }
}

KxSharedName KxNamePool::ShareCharacters(std::u16string_view text) {
  if ((m_count + 1) * 2 > m_slots.size()) Grow();
  const std::uint64_t hash = Hash(text);
  Slot& slot = Probe(text, hash);
  if (!slot.used) {
    slot = Slot{hash, KxSharedName(CString(text)), true};
    ++m_count;
  }
  return slot.name;
}

KxSharedName KxNamePool::ShareLittleEndian(const unsigned char* bytes, std::size_t characters) {
  const std::size_t count = 2 * characters;
  if (count > kShortBytes) {
    std::u16string text(characters, u'\0');
    DecodeWideCharacters(bytes, static_cast<UINT>(characters), text.data());
    return ShareCharacters(text);
  }
  // The words compare bytes as they stand, so this holds on a host of
  // either byte order.
  const auto load = [bytes](std::size_t at, std::size_t width) { return LoadWord(bytes, at, width); };
  std::uint64_t words[4] = {};
  if (count >= 16) {
    words[0] = load(0, 8);
    words[1] = load(8, 8);
    words[2] = load(count - 16, 8);
    words[3] = load(count - 8, 8);
  } else if (count >= 8) {
    words[0] = load(0, 8);
    words[1] = load(count - 8, 8);
  } else if (count >= 4) {
    words[0] = load(0, 4) | load(count - 4, 4) << 32;
  } else if (count > 0) {
    words[0] = load(0, 2);
  }
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
  if (m_byBytes.empty()) m_byBytes.resize(kByBytesSlots);
  std::size_t at = ((words[0] ^ std::rotl(words[1], 29) ^ words[2] ^ words[3] ^ count) * kMultiplier) >> 58;
  static_assert(kByBytesSlots == 64);
  for (;; at = (at + 1) % kByBytesSlots) {
    NameByBytes& entry = m_byBytes[at];
    if (entry.count == count && entry.words[0] == words[0] && entry.words[1] == words[1] &&
        entry.words[2] == words[2] && entry.words[3] == words[3]) {
      return entry.name;
    }
    if (entry.count > kShortBytes) break;
  }
  char16_t text[kShortBytes / 2];
  DecodeWideCharacters(bytes, static_cast<UINT>(characters), text);
  KxSharedName name = ShareCharacters(std::u16string_view(text, characters));
  if (2 * (m_byBytesCount + 1) <= kByBytesSlots) {
    NameByBytes& entry = m_byBytes[at];
    entry.count = count;
    std::memcpy(entry.words, words, sizeof words);
    entry.name = name;
    ++m_byBytesCount;
  }
  return name;
}
