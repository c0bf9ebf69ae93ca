#include "render/draw/DrawMemo.h"

#include <bit>

#include "core/figure/Figure.h"

namespace {

// Doubles match by their bits: the rules see a value, not its equal.
bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

}  // namespace

KxDrawMemoKey KxDrawMemoKey::Of(const CKxFigure& figure, const CKxInsert* insert) {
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

std::size_t KxDrawMemo::SlotOf(const KxDrawMemoKey& key) {
  // A mixer's every output bit depends on every input bit: texts made one
  // after another lie a fixed step apart, which alone would keep falling on
  // few slots.
  const auto text = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&key.layerName->Get()));
  std::uint64_t mixed = text ^ (static_cast<std::uint64_t>(key.colour) << 32) ^ key.penStyle;
  mixed ^= mixed >> 33;
  mixed *= 0xFF51AFD7ED558CCDull;
  mixed ^= mixed >> 33;
  return static_cast<std::size_t>(mixed % kSlots);
}

bool KxDrawMemo::Matches(const Entry& entry, std::uint64_t walk, const KxDrawMemoKey& key) {
  const KxDrawMemoKey& k = entry.key;
  return entry.walk == walk && entry.layerName.SharesTextWith(*key.layerName) && k.document == key.document &&
         k.insert == key.insert && k.colour == key.colour && k.penStyle == key.penStyle &&
         k.lineWeight == key.lineWeight && k.highLight == key.highLight && SameBits(k.penWidth, key.penWidth) &&
         SameBits(k.lineTypeScale, key.lineTypeScale);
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
