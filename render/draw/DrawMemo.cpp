#include "render/draw/DrawMemo.h"

#include <algorithm>
#include <bit>

#include "core/figure/Figure.h"

namespace {

// A mixer's every output bit depends on every input bit.
std::uint64_t Mix(std::uint64_t value) {
  value ^= value >> 33;
  value *= 0xFF51AFD7ED558CCDull;
  value ^= value >> 33;
  return value;
}

}  // namespace

KxDrawMemoKey KxDrawMemo::KeyOf(std::uint64_t walk, const CKxFigure& figure, const CKxInsert* insert) {
  KxDrawMemoKey key = FieldsOf(figure, insert);
  CompleteKey(walk, key);
  return key;
}

KxDrawMemoKey KxDrawMemo::FieldsOf(const CKxFigure& figure, const CKxInsert* insert) {
  KxDrawMemoKey key;
  key.layerName = &figure.GetLayerNameText();
  key.document = figure.GetDocument();
  key.insert = insert;
  key.penWidth = figure.GetPenWidth();
  key.lineTypeScale = figure.GetLineTypeScale();
  key.colour = figure.GetPenColorValue();
  key.penStyle = figure.GetPenStyle();
  key.lineWeight = figure.GetLineWeight();
  key.highLight = figure.GetHighLight();
  return key;
}

void KxDrawMemo::RememberRecent(std::uint64_t walk, const KxDrawMemoKey& key, const KxDrawSettled& settled) {
  // The newest first: the others move down a way and the last one goes.
  const auto first = m_recent.begin() + static_cast<std::ptrdiff_t>(RecentSetOf(*key.layerName));
  std::move_backward(first, first + kRecentWays - 1, first + kRecentWays);
  Recent& recent = *first;
  recent.walk = walk;
  recent.atTop = key.insert == nullptr &&
                 std::bit_cast<std::uint64_t>(key.penWidth) == std::bit_cast<std::uint64_t>(0.0) &&
                 std::bit_cast<std::uint64_t>(key.lineTypeScale) == std::bit_cast<std::uint64_t>(1.0);
  recent.penFields = PenFieldsOf(key.colour, key.penStyle, key.lineWeight);
  recent.layerName = *key.layerName;
  recent.key = key;
  recent.key.layerName = &recent.layerName;
  recent.settled = settled;
}

std::uint64_t KxDrawMemo::HashOf(std::uint64_t walk, const CString& text) {
  // By the characters, not the text's address: figures made one by one
  // (not read from a file) each hold a text of their own.
  NameHash& known = m_nameHashes[Mix(reinterpret_cast<std::uintptr_t>(&text)) % kNameHashes];
  if (known.walk == walk && known.text == &text) return known.hash;
  std::uint64_t hash = 0xCBF29CE484222325ull;
  for (const char16_t c : text.View()) hash = (hash ^ c) * 0x100000001B3ull;
  known = NameHash{walk, &text, hash};
  return hash;
}

std::size_t KxDrawMemo::SlotOf(const KxDrawMemoKey& key) {
  return static_cast<std::size_t>(Mix(key.nameHash ^ (static_cast<std::uint64_t>(key.colour) << 32) ^ key.penStyle) %
                                  kSlots);
}

bool KxDrawMemo::Matches(const Entry& entry, std::uint64_t walk, const KxDrawMemoKey& key) {
  // The plain fields first; the name's text is compared only when it is
  // not the very same.
  const KxDrawMemoKey& k = entry.key;
  return entry.walk == walk && k.nameHash == key.nameHash && SameFields(k, key) &&
         (entry.layerName.SharesTextWith(*key.layerName) || entry.layerName.Get() == key.layerName->Get());
}

const KxDrawSettled* KxDrawMemo::Find(std::uint64_t walk, const KxDrawMemoKey& key) const {
  const std::size_t slot = SlotOf(key);
  for (const std::size_t way : {slot, slot ^ 1}) {
    if (Matches(m_entries[way], walk, key)) return &m_entries[way].settled;
  }
  return nullptr;
}

const KxDrawSettled& KxDrawMemo::Store(std::uint64_t walk, const KxDrawMemoKey& key, const KxDrawSettled& settled) {
  // The first of the key's two slots unless it serves this walk already.
  const std::size_t slot = SlotOf(key);
  Entry& entry = m_entries[m_entries[slot].walk == walk ? slot ^ 1 : slot];
  entry.walk = walk;
  entry.layerName = *key.layerName;
  entry.key = key;
  entry.key.layerName = &entry.layerName;
  entry.settled = settled;
  return entry.settled;
}
