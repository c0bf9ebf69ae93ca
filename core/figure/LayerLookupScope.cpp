#include "core/figure/LayerLookupScope.h"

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
  t_open->Remember(nullptr, nullptr);
}

CKxLayer* KxLayerLookupScope::LookUp(const KxFigureDocument& document, const KxSharedName& name, std::size_t slot) {
  CKxLayer* layer = LookUpLayer(document, name.Get());
  // The first of the pair unless it is taken and the second is not.
  const bool firstTaken = m_entries[slot].document != nullptr;
  m_entries[firstTaken && m_entries[slot ^ 1].document == nullptr ? slot ^ 1 : slot] = Entry{&document, name, layer};
  return layer;
}
