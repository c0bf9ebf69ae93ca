#pragma once

// KxDrawMemo: what the dispatcher settles for a figure before drawing it
// (whether it shows, its pen and its line-type scale), remembered through
// one walk of a list. The figures of a large list share a few layers and
// mostly the same stored fields, so each combination is worked out once by
// the full rules and read back for the figures that repeat it.
//
// The settled values follow from the figure's layer name, document and
// stored drawing fields, the insert it is drawn through (whose chain stands
// still through a walk), and the tables: a walk may use the memo only while
// nothing can change them, that is while no draw event reaches the host.
// A walk's entries serve that walk alone, so a nested list's walk (an
// insert's block) never reads what its parent's settled, nor the reverse.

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

  // The key of figure drawn through insert.
  static KxDrawMemoKey Of(const CKxFigure& figure, const CKxInsert* insert);
};

class KxDrawMemo {
 public:
  // A walk of its own: nothing remembered before serves it. Never 0.
  std::uint64_t BeginWalk() { return ++m_walks; }
  // What walk settled for key, or null.
  const KxDrawSettled* Find(std::uint64_t walk, const KxDrawMemoKey& key) const;
  // Remembers settled for key in walk; the remembered copy.
  const KxDrawSettled& Store(std::uint64_t walk, const KxDrawMemoKey& key, const KxDrawSettled& settled);

 private:
  struct Entry {
    std::uint64_t walk = 0;
    // Held, so that the text cannot go and another take its place.
    KxSharedName layerName;
    KxDrawMemoKey key;
    KxDrawSettled settled;
  };
  // Each key has two slots, a pair; a list with more combinations than
  // this makes them give way to one another.
  static constexpr std::size_t kSlots = 64;
  static std::size_t SlotOf(const KxDrawMemoKey& key);
  static bool Matches(const Entry& entry, std::uint64_t walk, const KxDrawMemoKey& key);

  std::array<Entry, kSlots> m_entries{};
  std::uint64_t m_walks = 0;
};
