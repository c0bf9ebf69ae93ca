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
  t_open->m_count = 0;
  t_open->m_next = 0;
  t_open->Remember(nullptr, nullptr);
}

CKxLayer* KxLayerLookupScope::Resolve(const KxFigureDocument& document, const KxSharedName& name) {
  for (std::size_t i = 0; i < m_count; ++i) {
    const Entry& entry = m_entries[i];
    if (entry.document == &document && entry.name.SharesTextWith(name)) return entry.layer;
  }
  CKxLayer* layer = LookUpLayer(document, name.Get());
  Entry& entry = m_count < kEntries ? m_entries[m_count++] : m_entries[m_next++ % kEntries];
  entry = Entry{&document, name, layer};
  return layer;
}
