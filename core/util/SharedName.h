#pragma once

// KxSharedName: a text that never changes once made, shared by its holders
// and counted by reference. A figure keeps its layer's name as one: the
// figures of a layer hold one text between them, and a figure a client keeps
// still has its name after the drawing that read it has gone.
//
// KxNamePool: the names one reader made, so that equal texts read from many
// records become one shared name.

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

  const CString& Get() const { return m_text ? *m_text : Empty(); }
  // True when both hold the very same text, not merely an equal one.
  bool SharesTextWith(const KxSharedName& other) const { return m_text == other.m_text; }

 private:
  static const CString& Empty();

  KxShared<const CString> m_text;
};

class KxNamePool {
 public:
  // The name made for an equal text before, else a new one kept for the next.
  KxSharedName Share(const CString& text) { return ShareCharacters(text.View()); }
  // The same for characters that are not a text yet: one is made only for a
  // name not met before.
  KxSharedName ShareCharacters(std::u16string_view text);
  // The same for characters as a file holds them, UTF-16LE: a short name
  // met lately is found by its bytes as they stand, with no characters
  // decoded, hashed or compared one by one. A load reads a layer name for
  // every figure record.
  KxSharedName ShareLittleEndian(const unsigned char* bytes, std::size_t characters);

 private:
  // Short names by their bytes (up to kRecentBytes of them): four words
  // that may overlap hold every byte of a name of that length, so equal
  // words and length are an equal name. Open addressing, at most half full;
  // names past that go by the pool alone.
  static constexpr std::size_t kRecentBytes = 32;
  static constexpr std::size_t kRecentSlots = 64;
  struct RecentName {
    std::uint64_t words[4] = {};
    std::size_t count = kRecentBytes + 1;  // no name
    KxSharedName name;
  };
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
  std::vector<RecentName> m_recent;
  std::size_t m_recentCount = 0;
};
