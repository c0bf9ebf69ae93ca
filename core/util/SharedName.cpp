#include "core/util/SharedName.h"

#include <cstring>

namespace {

// One comparison of the bytes: the character traits compare one character
// at a time.
bool Equal(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
}

}  // namespace

KxSharedName::KxSharedName(const CString& text) : m_text(KxShared<const CString>::Make(text)) {}

const CString& KxSharedName::Empty() {
  static const CString empty;
  return empty;
}

// FNV-1a over the characters: names are short, and a few multiplications
// cost less than a general byte hash and a division by a prime.
std::uint64_t KxNamePool::Hash(std::u16string_view text) {
  std::uint64_t hash = 0xCBF29CE484222325ull;
  for (const char16_t character : text) hash = (hash ^ character) * 0x100000001B3ull;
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
