#include "core/figure/LayerLookupScope.h"

#include <cstdint>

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

std::size_t KxLayerLookupScope::SlotOf(const KxSharedName& name) {
  // A mixer's every output bit depends on every input bit: texts made one
  // after another lie a fixed step apart, which alone would keep falling on
  // few slots.
  auto mixed = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&name.Get()));
  mixed ^= mixed >> 33;
  mixed *= 0xFF51AFD7ED558CCDull;
  mixed ^= mixed >> 33;
  return static_cast<std::size_t>(mixed % kEntries);
}

CKxLayer* KxLayerLookupScope::Resolve(const KxFigureDocument& document, const KxSharedName& name) {
  const std::size_t slot = SlotOf(name);
  for (const std::size_t way : {slot, slot ^ 1}) {
    const Entry& entry = m_entries[way];
    if (entry.document == &document && entry.name.SharesTextWith(name)) return entry.layer;
  }
  CKxLayer* layer = LookUpLayer(document, name.Get());
  // The first of the pair unless it is taken and the second is not.
  const bool firstTaken = m_entries[slot].document != nullptr;
  m_entries[firstTaken && m_entries[slot ^ 1].document == nullptr ? slot ^ 1 : slot] = Entry{&document, name, layer};
  return layer;
}
