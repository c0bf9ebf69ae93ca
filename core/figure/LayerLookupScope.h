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

#include "core/util/SharedName.h"

class CKxLayer;
class KxDocumentInterface;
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
    return EntryFor(document, name).layer;
  }
  // Resolve for figure, whose layer name is name; a null document resolves
  // to no layer. A draw asks one figure for its layer several times
  // running, so the answer for the figure asked last is kept.
  CKxLayer* ResolveFor(const void* figure, const KxFigureDocument* document, const KxSharedName& name) {
    if (figure != m_lastFigure) Remember(figure, document ? &EntryFor(*document, name) : nullptr);
    return m_lastLayer;
  }
  // owner's figure document when it has a control (a figure of it can
  // show), else null. The figures asked one after another mostly share
  // their document, so the answer for the one asked last is kept.
  const KxFigureDocument* ShowingDocumentOf(KxDocumentInterface& owner) {
    if (&owner != m_lastOwner) {
      m_lastOwner = &owner;
      m_lastShowing = ShowingDocumentOfNew(owner);
    }
    return m_lastShowing;
  }
  // Whether figure's layer (as ResolveFor finds it) is there and not frozen:
  // the visibility test's question, answered with the layer in one step.
  bool IsLayerThawedFor(const void* figure, const KxFigureDocument& document, const KxSharedName& name) {
    if (figure != m_lastFigure) Remember(figure, &EntryFor(document, name));
    return m_lastThawed;
  }

 private:
  struct Entry {
    const KxFigureDocument* document = nullptr;
    // Held, so that the text cannot go and another take its place.
    KxSharedName name;
    CKxLayer* layer = nullptr;
    // The layer is there and its flags do not freeze it.
    bool thawed = false;
  };
  const Entry& EntryFor(const KxFigureDocument& document, const KxSharedName& name) {
    const std::size_t set = SetOf(name);
    for (std::size_t way = set; way < set + kWays; ++way) {
      const Entry& entry = m_entries[way];
      if (entry.document == &document && entry.name.SharesTextWith(name)) return entry;
    }
    return LookUp(document, name, set);
  }
  void Remember(const void* figure, const Entry* entry) {
    m_lastFigure = figure;
    m_lastLayer = entry ? entry->layer : nullptr;
    m_lastThawed = entry && entry->thawed;
  }
  // Each name has a set of four entries, picked by its text's address: a
  // drawing's figures name few layers, which four ways keep from falling
  // on a set together past what it holds, whatever addresses they get.
  // Past that the layer met longest ago gives way.
  static constexpr std::size_t kWays = 4;
  static constexpr std::size_t kEntries = 64;
  // The first entry of name's set.
  static std::size_t SetOf(const KxSharedName& name) { return KxNameSetOf<kEntries / kWays>(name) * kWays; }
  static const KxFigureDocument* ShowingDocumentOfNew(KxDocumentInterface& owner);
  // Resolve for a name its set does not hold: looked up and kept there.
  const Entry& LookUp(const KxFigureDocument& document, const KxSharedName& name, std::size_t set);

  std::array<Entry, kEntries> m_entries;
  const KxDocumentInterface* m_lastOwner = nullptr;
  const KxFigureDocument* m_lastShowing = nullptr;
  const void* m_lastFigure = nullptr;
  CKxLayer* m_lastLayer = nullptr;
  bool m_lastThawed = false;
  bool m_owner = false;
};
