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
  // What walk settled for key, or null.
  const KxDrawSettled* Find(std::uint64_t walk, const KxDrawMemoKey& key) const;
  // Remembers settled for key in walk; the remembered copy.
  const KxDrawSettled& Store(std::uint64_t walk, const KxDrawMemoKey& key, const KxDrawSettled& settled);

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
