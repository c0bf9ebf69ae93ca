#pragma once

// KxDrawMemo: what the dispatcher settles for a figure before drawing it
// (whether it shows, its pen and its line-type scale), remembered through
// one walk of a list. The figures of a large list share a few layers and
// mostly the same stored fields, so each combination is worked out once by
// the full rules and read back for the figures that repeat it.
//
// The settled values follow from the figure's layer name (compared as
// text: figures read from a file share one, figures made one by one hold
// their own), its document and stored drawing fields, the insert it is
// drawn through (whose chain stands still through a walk), and the tables:
// a walk may use the memo only while nothing can change them, that is
// while no draw event reaches the host. A walk's entries serve that walk
// alone, so a nested list's walk (an insert's block) never reads what its
// parent's settled, nor the reverse.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "core/util/SharedName.h"
#include "platform/win32/Types.h"

class CKxFigure;
class CKxInsert;
class KxDocumentInterface;
class KxLineTypeTable;

struct KxDrawSettled {
  const KxLineTypeTable* lineTypes = nullptr;
  bool visible = false;
  DWORD colour = 0;
  double width = 0.0;
  WORD style = 0;
  // The render's line-weight-used flag the width rule leaves.
  WORD lineWeightWidth = 0;
  double lineTypeScale = 1.0;
};

// Everything of a figure the settling rules read, besides the tables.
struct KxDrawMemoKey {
  const KxSharedName* layerName = nullptr;
  const KxDocumentInterface* document = nullptr;
  const CKxInsert* insert = nullptr;
  double penWidth = 0.0;
  double lineTypeScale = 1.0;
  DWORD colour = 0;
  WORD penStyle = 0;
  WORD lineWeight = 0;
  WORD highLight = 0;
  // Of the name's characters.
  std::uint64_t nameHash = 0;
};

class KxDrawMemo {
 public:
  // A walk of its own: nothing remembered before serves it. Never 0.
  std::uint64_t BeginWalk() { return ++m_walks; }
  // The key of figure drawn through insert in walk.
  KxDrawMemoKey KeyOf(std::uint64_t walk, const CKxFigure& figure, const CKxInsert* insert);
  // The same without the name's hash, which only Find and Store need.
  static KxDrawMemoKey FieldsOf(const CKxFigure& figure, const CKxInsert* insert);
  // Fills in the hash of key's name.
  void CompleteKey(std::uint64_t walk, KxDrawMemoKey& key) { key.nameHash = HashOf(walk, key.layerName->Get()); }
  // What walk settled for key, or null.
  const KxDrawSettled* Find(std::uint64_t walk, const KxDrawMemoKey& key) const;
  // Remembers settled for key in walk; the remembered copy.
  const KxDrawSettled& Store(std::uint64_t walk, const KxDrawMemoKey& key, const KxDrawSettled& settled);

  // What walk last settled for the very text of key's name with the same
  // fields, or null: the figures of a large list ask for few texts over
  // and over, so this is tried before the key is hashed. key needs no hash.
  const KxDrawSettled* FindRecent(std::uint64_t walk, const KxDrawMemoKey& key) const {
    const std::size_t set = RecentSetOf(*key.layerName);
    for (std::size_t way = set; way < set + kRecentWays; ++way) {
      const Recent& recent = m_recent[way];
      if (recent.walk == walk && recent.layerName.SharesTextWith(*key.layerName) && SameFields(recent.key, key)) {
        return &recent.settled;
      }
    }
    return nullptr;
  }
  // FindRecent for a figure drawn at top level with pen width 0 and
  // line-type scale 1, from the fields read off it: a hit makes no key.
  const KxDrawSettled* FindRecentAtTop(std::uint64_t walk, const KxSharedName& layerName,
                                       const KxDocumentInterface* document, DWORD colour, WORD penStyle,
                                       WORD lineWeight, WORD highLight) const {
    const std::size_t set = RecentSetOf(layerName);
    const std::uint64_t penFields = PenFieldsOf(colour, penStyle, lineWeight);
    for (std::size_t way = set; way < set + kRecentWays; ++way) {
      const Recent& recent = m_recent[way];
      if (recent.walk == walk && recent.atTop && recent.layerName.SharesTextWith(layerName) &&
          recent.key.document == document && recent.penFields == penFields && recent.key.highLight == highLight) {
        return &recent.settled;
      }
    }
    return nullptr;
  }
  // Remembers settled for key's text and fields in walk.
  void RememberRecent(std::uint64_t walk, const KxDrawMemoKey& key, const KxDrawSettled& settled);

 private:
  struct Entry {
    std::uint64_t walk = 0;
    KxSharedName layerName;
    KxDrawMemoKey key;
    KxDrawSettled settled;
  };
  // Each key has two slots, a pair; a list with more combinations than
  // this makes them give way to one another.
  static constexpr std::size_t kSlots = 64;
  static std::size_t SlotOf(const KxDrawMemoKey& key);
  static bool Matches(const Entry& entry, std::uint64_t walk, const KxDrawMemoKey& key);
  // Every field of the keys but the name and its hash; doubles by their
  // bits, as the rules see a value, not its equal.
  static bool SameFields(const KxDrawMemoKey& a, const KxDrawMemoKey& b) {
    return a.document == b.document && a.insert == b.insert && a.colour == b.colour && a.penStyle == b.penStyle &&
           a.lineWeight == b.lineWeight && a.highLight == b.highLight &&
           std::bit_cast<std::uint64_t>(a.penWidth) == std::bit_cast<std::uint64_t>(b.penWidth) &&
           std::bit_cast<std::uint64_t>(a.lineTypeScale) == std::bit_cast<std::uint64_t>(b.lineTypeScale);
  }

  // The recent table: a set of four entries for each name's text address,
  // so that the few texts of a list do not fall on a set together past
  // what it holds, whatever addresses they get; past that the one met
  // longest ago gives way. An entry holds its text, so no other can take
  // the address while it is kept.
  struct Recent {
    std::uint64_t walk = 0;
    // The key is of a figure at top level with pen width 0 and line-type
    // scale 1 (what FindRecentAtTop asks for).
    bool atTop = false;
    // The key's colour, pen style and line weight in one word.
    std::uint64_t penFields = 0;
    KxSharedName layerName;
    KxDrawMemoKey key;
    KxDrawSettled settled;
  };
  static std::uint64_t PenFieldsOf(DWORD colour, WORD penStyle, WORD lineWeight) {
    return static_cast<std::uint64_t>(colour) << 32 | static_cast<std::uint64_t>(penStyle) << 16 | lineWeight;
  }
  static constexpr std::size_t kRecentWays = 4;
  static constexpr std::size_t kRecentSlots = 64;
  // The first entry of name's set.
  static std::size_t RecentSetOf(const KxSharedName& name) {
    return KxNameSetOf<kRecentSlots / kRecentWays>(name) * kRecentWays;
  }
  std::array<Recent, kRecentSlots> m_recent{};

  // The hash of the characters of a text a walk met, found by the text's
  // address: figures read from a file share their layer's text, whose
  // characters need not be read again. An address a freed text left to
  // another only costs a miss.
  struct NameHash {
    std::uint64_t walk = 0;
    const CString* text = nullptr;
    std::uint64_t hash = 0;
  };
  static constexpr std::size_t kNameHashes = 16;
  std::uint64_t HashOf(std::uint64_t walk, const CString& text);

  std::array<Entry, kSlots> m_entries{};
  std::array<NameHash, kNameHashes> m_nameHashes{};
  std::uint64_t m_walks = 0;
};
