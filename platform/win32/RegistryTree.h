#pragma once

// The registry as plain values: a key holds named values and named subkeys.
// Names compare without regard to case, as on the platform, and keep the case
// they were created with.

#include "platform/win32/Types.h"

#include <string>
#include <string_view>
#include <vector>

namespace quarn::registry {

// The platform's limits: key names of 255 characters, 512 levels below a root,
// value names of 16383 characters.
inline constexpr std::size_t kMaxKeyNameLength = 255;
inline constexpr std::size_t kMaxKeyDepth = 512;
inline constexpr std::size_t kMaxValueNameLength = 16383;

bool NamesEqual(std::u16string_view a, std::u16string_view b);
bool NameLess(std::u16string_view a, std::u16string_view b);

struct Value {
  std::u16string name;  // empty for the key's default value
  DWORD type = 0;
  std::vector<BYTE> data;

  bool operator==(const Value&) const = default;
};

struct Key {
  std::u16string name;
  std::vector<Value> values;  // in the order they were first set
  std::vector<Key> subkeys;   // sorted by NameLess, as the platform enumerates them

  const Key* FindSubkey(std::u16string_view subkeyName) const;
  Key* FindSubkey(std::u16string_view subkeyName);
  // The subkey, made when missing; created tells which.
  Key& SubkeyOrNew(std::u16string_view subkeyName, bool& created);
  bool RemoveSubkey(std::u16string_view subkeyName);

  const Value* FindValue(std::u16string_view valueName) const;
  // Replaces a value of the same name in place, so enumeration order holds.
  void SetValue(Value value);
  bool RemoveValue(std::u16string_view valueName);

  bool operator==(const Key&) const = default;
};

// The key at path below root; null when any part is missing.
const Key* Walk(const Key& root, const std::vector<std::u16string>& path);
Key* Walk(Key& root, const std::vector<std::u16string>& path);

}  // namespace quarn::registry
