#pragma once

// KxSharedName: a text that never changes once made, shared by its holders
// and counted by reference. A figure keeps its layer's name as one: the
// figures of a layer hold one text between them, and a figure a client keeps
// still has its name after the drawing that read it has gone.
//
// KxNamePool: the names one reader made, so that equal texts read from many
// records become one shared name.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/util/Shared.h"
#include "platform/mfc/String.h"

class KxSharedName {
 public:
  // The empty text.
  KxSharedName() = default;
  explicit KxSharedName(const CString& text);
  // A text that lives as long as the process (KxShared::MakeLasting): a
  // default every new figure holds.
  static KxSharedName Lasting(const CString& text);

  const CString& Get() const { return m_text ? *m_text : Empty(); }
  // True when both hold the very same text, not merely an equal one.
  bool SharesTextWith(const KxSharedName& other) const { return m_text == other.m_text; }

 private:
  static const CString& Empty();

  KxShared<const CString> m_text;
};

// The set a name falls in among kSets of a set-associative memo whose
// entries hold the name (so its text, and the address, stay). Texts made one
// after another lie a fixed step apart, which alone would keep falling on few
// sets: the text's address is multiplied by the golden ratio's fraction and
// the set taken from the top bits, which every address bit reaches.
template <std::size_t kSets>
std::size_t KxNameSetOf(const KxSharedName& name) {
  static_assert(kSets >= 2 && std::has_single_bit(kSets));
  const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&name.Get()));
  return static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ull) >> (64 - std::countr_zero(kSets)));
}

class KxNamePool {
 public:
  // The name made for an equal text before, else a new one kept for the next.
  KxSharedName Share(const CString& text) { return ShareCharacters(text.View()); }
  // The same for characters that are not a text yet: one is made only for a
  // name not met before.
  KxSharedName ShareCharacters(std::u16string_view text);
  // The same for characters as a file holds them, UTF-16LE: a short name
  // met before is found by its bytes as they stand, with no characters
  // decoded, hashed or compared one by one. A load reads a layer name for
  // every figure record.
  KxSharedName ShareLittleEndian(const unsigned char* bytes, std::size_t characters);

 private:
  // The first short names met (up to kShortBytes bytes each), by their
  // bytes: four words that may overlap hold every byte of a name of that
  // length, so equal words and length are an equal name. Open addressing,
  // at most half full; names past that are found by the pool alone.
  static constexpr std::size_t kShortBytes = 32;
  static constexpr std::size_t kByBytesSlots = 64;
  struct NameByBytes {
    std::uint64_t words[4] = {};
    std::size_t count = kShortBytes + 1;  // no name
    KxSharedName name;
  };
  // Open addressing over a power-of-two table, at most half full: a load
  // asks once per figure record, mostly for a handful of layer names.
  struct Slot {
    std::uint64_t hash = 0;
    KxSharedName name;
    bool used = false;
  };
  static std::uint64_t Hash(std::u16string_view text);
  Slot& Probe(std::u16string_view text, std::uint64_t hash);
  void Grow();

  std::vector<Slot> m_slots;
  std::size_t m_count = 0;
  std::vector<NameByBytes> m_byBytes;
  std::size_t m_byBytesCount = 0;
};
