/*
 * Keeps the scope open on each thread and fills its memo. Just the first scope on a thread
 * registers itself, so nested ones add nothing and the entries last until the outermost one ends.
 * A name its set lacks goes to LookUp, which stores the layer together with its frozen test.
 */
#include "core/figure/LayerLookupScope.h"

#include <algorithm>

#include "core/DocumentInterface.h"
#include "core/figure/FigureDocument.h"

namespace {

thread_local KxLayerLookupScope* t_open = nullptr;

CKxLayer* LookUpLayer(const KxFigureDocument& document, const CString& name) {
  if (CKxLayer* layer = document.FindLayer(name)) return layer;
  return document.FindLayer(CString(u"0"));
}

}  // namespace

KxLayerLookupScope::KxLayerLookupScope() : m_owner(t_open == nullptr) {
  if (m_owner) t_open = this;
}

KxLayerLookupScope::~KxLayerLookupScope() {
  if (m_owner) t_open = nullptr;
}

KxLayerLookupScope* KxLayerLookupScope::Open() { return t_open; }

void KxLayerLookupScope::ForgetOpen() {
  if (!t_open) return;
  t_open->m_entries = {};
  // The answer for the last figure is held apart from the entries, so it has to be dropped as
  // well.
  t_open->Remember(nullptr, nullptr);
  t_open->m_lastOwner = nullptr;
  t_open->m_lastShowing = nullptr;
}

const KxFigureDocument* KxLayerLookupScope::ShowingDocumentOfNew(KxDocumentInterface& owner) {
  const KxFigureDocument* document = owner.GetFigureDocument();
  return document && document->GetFigureControl() ? document : nullptr;
}

const KxLayerLookupScope::Entry& KxLayerLookupScope::LookUp(const KxFigureDocument& document, const KxSharedName& name,
                                                            std::size_t set) {
  CKxLayer* layer = LookUpLayer(document, name.Get());
  const bool thawed = layer && (document.GetLayerFlags(*layer) & kKxLayerFrozen) == 0;
  // The newest first: the others move down a way and the last one goes.
  const auto first = m_entries.begin() + static_cast<std::ptrdiff_t>(set);
  // With set 8, entries 8 to 10 move to 9 to 11, and what 11 held is lost.
  std::move_backward(first, first + kWays - 1, first + kWays);
  *first = Entry{&document, name, layer, thawed};
  return *first;
}
