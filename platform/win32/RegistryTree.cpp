/*
 * Holds the lookups and edits on a tree of named keys and values, comparing names through Fold, so
 * case does not count while the stored spelling stays as given. Subkeys are kept sorted by
 * NameLess, values in the order they were added. Both are searched from the front by FindByName,
 * and Walk follows a path one name at a time.
 */
#include "platform/win32/RegistryTree.h"

#include <algorithm>

namespace quarn::registry {
namespace {

// Upper case for the alphabets names are written in (Latin, Greek, Cyrillic).
char16_t Fold(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 0x20);
  if (c < 0xE0) return c;
  // 0xF7 is the division sign; 0x20 below it lies the multiplication sign, which is no upper case
  // of it.
  if (c <= 0xFE) return c == 0xF7 ? c : static_cast<char16_t>(c - 0x20);
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F) {
    // Latin Extended-A pairs an upper-case letter with the next code; the pairs
    // start on even codes except in 0x139..0x148 and 0x179..0x17E.
    const bool oddStart = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    // With even starts 0x101 folds to 0x100; with odd starts 0x13A folds to 0x139.
    const bool lower = oddStart ? (c % 2 == 0) : (c % 2 == 1);
    return lower ? static_cast<char16_t>(c - 1) : c;
  }
  // 0x3C2, the final sigma, has no capital 0x20 below it, so it stays as it is.
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return static_cast<char16_t>(c - 0x20);
  if (c >= 0x430 && c <= 0x44F) return static_cast<char16_t>(c - 0x20);
  // This block lies 0x50 above its capitals: 0x451 folds to 0x401.
  if (c >= 0x450 && c <= 0x45F) return static_cast<char16_t>(c - 0x50);
  return c;
}

template <typename Container>
auto FindByName(Container& items, std::u16string_view name) {
  return std::find_if(items.begin(), items.end(), [name](const auto& item) { return NamesEqual(item.name, name); });
}

}  // namespace

bool NamesEqual(std::u16string_view a, std::u16string_view b) {
  // The sizes are compared first because std::equal reads as many characters of b as a has.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) { return Fold(x) == Fold(y); });
}

bool NameLess(std::u16string_view a, std::u16string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char16_t x, char16_t y) { return Fold(x) < Fold(y); });
}

const Key* Key::FindSubkey(std::u16string_view subkeyName) const {
  const auto found = FindByName(subkeys, subkeyName);
  return found == subkeys.end() ? nullptr : &*found;
}

Key* Key::FindSubkey(std::u16string_view subkeyName) {
  const auto found = FindByName(subkeys, subkeyName);
  return found == subkeys.end() ? nullptr : &*found;
}

Key& Key::SubkeyOrNew(std::u16string_view subkeyName, bool& created) {
  if (Key* existing = FindSubkey(subkeyName)) {
    created = false;
    return *existing;
  }
  created = true;
  // Inserting at the lower bound keeps the subkeys in NameLess order, which the next search for a
  // place relies on.
  const auto place =
      std::lower_bound(subkeys.begin(), subkeys.end(), subkeyName,
                       [](const Key& key, std::u16string_view name) { return NameLess(key.name, name); });
  Key fresh;
  fresh.name = std::u16string(subkeyName);
  return *subkeys.insert(place, std::move(fresh));
}

// Takes the key with everything below it; whether it still has subkeys is not checked here.
bool Key::RemoveSubkey(std::u16string_view subkeyName) {
  const auto found = FindByName(subkeys, subkeyName);
  if (found == subkeys.end()) return false;
  subkeys.erase(found);
  return true;
}

const Value* Key::FindValue(std::u16string_view valueName) const {
  const auto found = FindByName(values, valueName);
  return found == values.end() ? nullptr : &*found;
}

void Key::SetValue(Value value) {
  const auto found = FindByName(values, value.name);
  // A new name goes to the end, while a known one keeps its place and only its type and data
  // change.
  if (found == values.end()) {
    values.push_back(std::move(value));
  } else {
    // The first spelling of the name stays, as it does on the platform.
    found->type = value.type;
    found->data = std::move(value.data);
  }
}

bool Key::RemoveValue(std::u16string_view valueName) {
  const auto found = FindByName(values, valueName);
  if (found == values.end()) return false;
  values.erase(found);
  return true;
}

const Key* Walk(const Key& root, const std::vector<std::u16string>& path) {
  // An empty path gives the root itself, which WithoutSystemKeys uses for a path of one name.
  const Key* key = &root;
  for (const auto& part : path) {
    key = key->FindSubkey(part);
    if (key == nullptr) return nullptr;
  }
  return key;
}

Key* Walk(Key& root, const std::vector<std::u16string>& path) {
  // Casting const away is allowed here, since root came in as a non-const reference.
  return const_cast<Key*>(Walk(static_cast<const Key&>(root), path));
}

}  // namespace quarn::registry
