#pragma once

// KxLayerLookupScope: while one is open on a thread, a figure that keeps no
// cache record of its own resolves its layer through the scope's memo
// instead of making a record: a draw of a large drawing would otherwise
// leave one behind for every figure it asked, or ask the layer table by
// name for every figure. The memo holds while the tables stand still, as
// they do through a draw; an event handed to the host, who may change them,
// empties it.

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/util/SharedName.h"

class CKxLayer;
class KxFigureDocument;

class KxLayerLookupScope {
 public:
  // Opens a scope unless one is open on this thread already, which then
  // serves this one's span as well.
  KxLayerLookupScope();
  ~KxLayerLookupScope();
  KxLayerLookupScope(const KxLayerLookupScope&) = delete;
  KxLayerLookupScope& operator=(const KxLayerLookupScope&) = delete;

  // The scope open on this thread, or null.
  static KxLayerLookupScope* Open();
  // Empties the open scope's memo, if there is one.
  static void ForgetOpen();

  // The layer of that name in document, else its layer "0".
  CKxLayer* Resolve(const KxFigureDocument& document, const KxSharedName& name) {
    const std::size_t slot = SlotOf(name);
    for (const std::size_t way : {slot, slot ^ 1}) {
      const Entry& entry = m_entries[way];
      if (entry.document == &document && entry.name.SharesTextWith(name)) return entry.layer;
    }
    return LookUp(document, name, slot);
  }
  // A draw asks one figure for its layer several times running: the answer
  // for the figure asked last.
  bool Recall(const void* figure, CKxLayer*& layer) const {
    if (figure != m_lastFigure) return false;
    layer = m_lastLayer;
    return true;
  }
  void Remember(const void* figure, CKxLayer* layer) {
    m_lastFigure = figure;
    m_lastLayer = layer;
  }

 private:
  struct Entry {
    const KxFigureDocument* document = nullptr;
    // Held, so that the text cannot go and another take its place.
    KxSharedName name;
    CKxLayer* layer = nullptr;
  };
  // Each name has two slots, a pair, picked by its text's address; a
  // drawing's figures name few layers, and past what a pair holds the
  // layers met later give way to one another.
  static constexpr std::size_t kEntries = 32;
  static std::size_t SlotOf(const KxSharedName& name) {
    // A mixer's every output bit depends on every input bit: texts made one
    // after another lie a fixed step apart, which alone would keep falling
    // on few slots.
    auto mixed = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&name.Get()));
    mixed ^= mixed >> 33;
    mixed *= 0xFF51AFD7ED558CCDull;
    mixed ^= mixed >> 33;
    return static_cast<std::size_t>(mixed % kEntries);
  }
  // Resolve for a name its slot pair does not hold: looked up and kept there.
  CKxLayer* LookUp(const KxFigureDocument& document, const KxSharedName& name, std::size_t slot);

  std::array<Entry, kEntries> m_entries;
  const void* m_lastFigure = nullptr;
  CKxLayer* m_lastLayer = nullptr;
  bool m_owner = false;
};
