/*
 * Implements the registry calls on a tree of keys held by Store. A handle stands for a path and a
 * set of access rights, not for a key: each use resolves it to the path and walks the tree from
 * the root again, which is how ReadKey and ChangeKey notice that a key has gone. RegCreateKeyExW
 * and RegOpenKeyExW add handles to the store, and RegCloseKey removes them.
 */
#include "platform/win32/Registry.h"

#include "platform/win32/RegistryStore.h"

#include <algorithm>
#include <cstring>
#include <variant>

namespace {

using quarn::registry::Key;
using quarn::registry::OpenKey;
using quarn::registry::Store;
using quarn::registry::Value;

// 1,048,576 bytes, the most that RegSetValueExW takes for one value.
constexpr DWORD kMaxValueSize = 1u << 20;

// A predefined key becomes a path of one name, its root, with full access and no entry in the
// store. Any other handle is looked up among the open ones, and the result is empty when it is not
// there.
std::optional<OpenKey> Resolve(HKEY key) {
  constexpr REGSAM kAll = KEY_ALL_ACCESS;
  if (key == HKEY_CLASSES_ROOT) return OpenKey{{std::u16string(quarn::registry::kClassesRoot)}, kAll};
  if (key == HKEY_CURRENT_USER) return OpenKey{{std::u16string(quarn::registry::kCurrentUser)}, kAll};
  if (key == HKEY_LOCAL_MACHINE) return OpenKey{{std::u16string(quarn::registry::kLocalMachine)}, kAll};
  if (key == HKEY_USERS) return OpenKey{{std::u16string(quarn::registry::kUsers)}, kAll};
  return Store::Instance().FindHandle(key);
}

bool IsPredefined(HKEY key) {
  return key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE || key == HKEY_USERS;
}

// MAXIMUM_ALLOWED anywhere in the mask gives full access. Other masks are kept as they are, so a
// handle opened with KEY_QUERY_VALUE alone cannot set a value later.
REGSAM Effective(REGSAM access) { return (access & MAXIMUM_ALLOWED) != 0 ? KEY_ALL_ACCESS : access; }

// "A\B\C" into its names; a trailing '\' is allowed, an empty name elsewhere is not.
std::variant<std::vector<std::u16string>, LONG> SplitPath(LPCWSTR subKey) {
  std::vector<std::u16string> parts;
  if (subKey == nullptr) return parts;
  std::u16string_view rest(subKey);
  if (!rest.empty() && rest.back() == u'\\') rest.remove_suffix(1);
  // A lone "\" is empty once its separator is dropped, so like null and "" it names the key of the
  // handle itself.
  if (rest.empty()) return parts;
  while (true) {
    const auto end = rest.find(u'\\');
    const auto part = rest.substr(0, end);
    // Catches a leading or doubled separator. Two at the end fail too, as only one was dropped
    // above.
    if (part.empty()) return ERROR_BAD_PATHNAME;
    if (part.size() > quarn::registry::kMaxKeyNameLength) return ERROR_INVALID_PARAMETER;
    parts.emplace_back(part);
    if (end == std::u16string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return parts;
}

// The key a handle and a relative path name, checked for its depth.
std::variant<OpenKey, LONG> Target(HKEY key, LPCWSTR subKey) {
  auto base = Resolve(key);
  if (!base) return ERROR_INVALID_HANDLE;
  auto split = SplitPath(subKey);
  if (const LONG* error = std::get_if<LONG>(&split)) return *error;
  for (auto& part : std::get<std::vector<std::u16string>>(split)) base->path.push_back(std::move(part));
  // The root's name is in the path but does not count: HKEY_CURRENT_USER with "A\B" has three
  // names and depth 2. Resolve gives at least the root, so the subtraction does not wrap.
  if (base->path.size() - 1 > quarn::registry::kMaxKeyDepth) return ERROR_INVALID_PARAMETER;
  return *base;
}

// The key an open handle stands for; ERROR_KEY_DELETED when it went away.
LONG ReadKey(HKEY key, REGSAM needed, const std::function<LONG(const Key&)>& reader) {
  const auto open = Resolve(key);
  if (!open) return ERROR_INVALID_HANDLE;
  // Every needed bit must be held, not just one of them.
  if ((open->access & needed) != needed) return ERROR_ACCESS_DENIED;
  return Store::Instance().Read([&](const Key& root) {
    const Key* found = quarn::registry::Walk(root, open->path);
    // The reader gets a reference into the store's tree and has to copy out what it needs, since
    // the key may change or go once Read has returned.
    return found == nullptr ? ERROR_KEY_DELETED : reader(*found);
  });
}

// The counterpart of ReadKey for changes. Handle and access are checked before the store is asked
// to change, so a refused call leaves the tree alone.
LONG ChangeKey(HKEY key, REGSAM needed, const std::function<LONG(Key&)>& change) {
  const auto open = Resolve(key);
  if (!open) return ERROR_INVALID_HANDLE;
  if ((open->access & needed) != needed) return ERROR_ACCESS_DENIED;
  return Store::Instance().Change([&](Key& root) {
    Key* found = quarn::registry::Walk(root, open->path);
    return found == nullptr ? ERROR_KEY_DELETED : change(*found);
  });
}

// Null and the empty name mean the same value.
std::u16string_view ValueName(LPCWSTR name) {
  return name == nullptr ? std::u16string_view{} : std::u16string_view(name);
}

// Hands out bytes with the platform's size convention.
LONG CopyData(const std::vector<BYTE>& stored, BYTE* data, DWORD* dataSize) {
  if (dataSize == nullptr) return data == nullptr ? ERROR_SUCCESS : ERROR_INVALID_PARAMETER;
  const auto size = static_cast<DWORD>(stored.size());
  // The caller's room has to be read before the needed size overwrites it.
  const DWORD room = *dataSize;
  *dataSize = size;
  if (data == nullptr) return ERROR_SUCCESS;
  // With 10 bytes stored and room for 4, nothing is copied but *dataSize is already 10, so the
  // caller can retry with a large enough buffer.
  if (room < size) return ERROR_MORE_DATA;
  std::copy(stored.begin(), stored.end(), data);
  return ERROR_SUCCESS;
}

// Hands out a name: in, the room with the terminator; out, the length without.
LONG CopyName(std::u16string_view name, LPWSTR buffer, DWORD* length) {
  if (buffer == nullptr || length == nullptr) return ERROR_INVALID_PARAMETER;
  // Equal is too short, as the terminator needs a place: "Path" needs a *length of 5 or more and
  // gives back 4. On failure *length is left alone, unlike the size in CopyData.
  if (*length <= name.size()) return ERROR_MORE_DATA;
  std::copy(name.begin(), name.end(), buffer);
  buffer[name.size()] = u'\0';
  *length = static_cast<DWORD>(name.size());
  return ERROR_SUCCESS;
}

}  // namespace

LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD /*reserved*/, LPWSTR /*keyClass*/, DWORD /*options*/,
                        REGSAM access, const void* /*securityAttributes*/, HKEY* result, DWORD* disposition) {
  if (result == nullptr || subKey == nullptr) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  // Kept apart from target, whose path is longer by the names in subKey; the loop below needs to
  // know where the handle's own path ends.
  const auto base = Resolve(key);
  if (!base) return ERROR_INVALID_HANDLE;
  auto target = Target(key, subKey);
  if (const LONG* error = std::get_if<LONG>(&target)) return *error;
  OpenKey& open = std::get<OpenKey>(target);

  bool created = false;
  const LONG status = Store::Instance().Change([&](Key& root) {
    Key* key = quarn::registry::Walk(root, base->path);
    if (key == nullptr) return ERROR_KEY_DELETED;
    // From HKEY_CURRENT_USER\A with "B\C", base has two names and open has four, so i takes 2 and
    // 3 and visits B, then C. With no names in subKey the loop does not run and the key itself is
    // opened.
    for (std::size_t i = base->path.size(); i < open.path.size(); ++i) {
      bool madeThis = false;
      // The right to create comes from the handle passed in, and only a missing key needs it. As
      // that right is the same for each step, a refusal comes at the first missing name, before
      // anything has been made.
      if (key->FindSubkey(open.path[i]) == nullptr && (base->access & KEY_CREATE_SUB_KEY) == 0) {
        return ERROR_ACCESS_DENIED;
      }
      key = &key->SubkeyOrNew(open.path[i], madeThis);
      created = created || madeThis;
    }
    return ERROR_SUCCESS;
  });
  if (status != ERROR_SUCCESS) return status;
  if (disposition != nullptr) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  // Replaces the access that Target copied from the parent handle.
  open.access = Effective(access);
  *result = Store::Instance().AddHandle(std::move(open));
  return ERROR_SUCCESS;
}

// A null or empty subKey gives another handle to the same key, with its own access, to be closed
// separately. A key that is gone is ERROR_FILE_NOT_FOUND here, not ERROR_KEY_DELETED.
LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD /*options*/, REGSAM access, HKEY* result) {
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  auto target = Target(key, subKey);
  if (const LONG* error = std::get_if<LONG>(&target)) return *error;
  OpenKey& open = std::get<OpenKey>(target);
  const LONG status = Store::Instance().Read([&](const Key& root) {
    return quarn::registry::Walk(root, open.path) != nullptr ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
  });
  if (status != ERROR_SUCCESS) return status;
  open.access = Effective(access);
  *result = Store::Instance().AddHandle(std::move(open));
  return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY key) {
  // Predefined keys have no entry in the store, so there is nothing to remove.
  if (IsPredefined(key)) return ERROR_SUCCESS;
  return Store::Instance().RemoveHandle(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, DWORD* reserved, DWORD* type, BYTE* data, DWORD* dataSize) {
  if (reserved != nullptr || (data != nullptr && dataSize == nullptr)) return ERROR_INVALID_PARAMETER;
  return ReadKey(key, KEY_QUERY_VALUE, [&](const Key& found) {
    const Value* value = found.FindValue(ValueName(valueName));
    if (value == nullptr) return ERROR_FILE_NOT_FOUND;
    // Written before the data is tried, so a call that ends in ERROR_MORE_DATA still reports the
    // type.
    if (type != nullptr) *type = value->type;
    return CopyData(value->data, data, dataSize);
  });
}

LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD /*reserved*/, DWORD type, const BYTE* data, DWORD dataSize) {
  // Null data with size 0 is valid and stores a value without bytes.
  if ((data == nullptr && dataSize != 0) || dataSize > kMaxValueSize) return ERROR_INVALID_PARAMETER;
  const auto name = ValueName(valueName);
  if (name.size() > quarn::registry::kMaxValueNameLength) return ERROR_INVALID_PARAMETER;
  return ChangeKey(key, KEY_SET_VALUE, [&](Key& found) {
    Value value{std::u16string(name), type, {}};
    if (dataSize != 0) value.data.assign(data, data + dataSize);
    found.SetValue(std::move(value));
    return ERROR_SUCCESS;
  });
}

LSTATUS RegDeleteValueW(HKEY key, LPCWSTR valueName) {
  return ChangeKey(key, KEY_SET_VALUE, [&](Key& found) {
    return found.RemoveValue(ValueName(valueName)) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
  });
}

LSTATUS RegDeleteKeyW(HKEY key, LPCWSTR subKey) {
  if (subKey == nullptr) return ERROR_INVALID_PARAMETER;
  const auto base = Resolve(key);
  if (!base) return ERROR_INVALID_HANDLE;
  auto target = Target(key, subKey);
  if (const LONG* error = std::get_if<LONG>(&target)) return *error;
  const OpenKey& open = std::get<OpenKey>(target);
  // Naming no subkey would delete the key of the handle itself, a root included.
  if (open.path.size() == base->path.size()) return ERROR_INVALID_PARAMETER;
  return Store::Instance().Change([&](Key& root) {
    // A key is removed through its parent, so the walk stops one name short of the target.
    std::vector<std::u16string> parentPath(open.path.begin(), open.path.end() - 1);
    Key* parent = quarn::registry::Walk(root, parentPath);
    const Key* doomed = parent == nullptr ? nullptr : parent->FindSubkey(open.path.back());
    if (doomed == nullptr) return ERROR_FILE_NOT_FOUND;
    // A key that still has subkeys is refused, so a caller clears a branch from its deepest keys
    // upward.
    if (!doomed->subkeys.empty()) return ERROR_ACCESS_DENIED;
    // doomed points to the key removed here and must not be used after this.
    parent->RemoveSubkey(open.path.back());
    return ERROR_SUCCESS;
  });
}

LSTATUS RegEnumValueW(HKEY key, DWORD index, LPWSTR valueName, DWORD* valueNameLength, DWORD* reserved, DWORD* type,
                      BYTE* data, DWORD* dataSize) {
  if (reserved != nullptr || valueName == nullptr || valueNameLength == nullptr ||
      (data != nullptr && dataSize == nullptr)) {
    return ERROR_INVALID_PARAMETER;
  }
  return ReadKey(key, KEY_QUERY_VALUE, [&](const Key& found) {
    // The index is a position in the list as it is now, and nothing is remembered between calls;
    // adding or removing values during an enumeration can make it skip or repeat some.
    if (index >= found.values.size()) return ERROR_NO_MORE_ITEMS;
    const Value& value = found.values[index];
    // The name goes first: if it does not fit, type and data stay untouched. If only the data does
    // not fit, name and type have already been handed out.
    if (const LONG status = CopyName(value.name, valueName, valueNameLength); status != ERROR_SUCCESS) {
      return status;
    }
    if (type != nullptr) *type = value.type;
    return CopyData(value.data, data, dataSize);
  });
}

LSTATUS RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, DWORD* nameLength, DWORD* reserved, LPWSTR keyClass,
                      DWORD* keyClassLength, FILETIME* lastWriteTime) {
  if (reserved != nullptr || (keyClass != nullptr && keyClassLength == nullptr)) {
    return ERROR_INVALID_PARAMETER;
  }
  return ReadKey(key, KEY_ENUMERATE_SUB_KEYS, [&](const Key& found) {
    if (index >= found.subkeys.size()) return ERROR_NO_MORE_ITEMS;
    // A null name or nameLength is refused in here, so past the last subkey the answer is
    // ERROR_NO_MORE_ITEMS even for those.
    if (const LONG status = CopyName(found.subkeys[index].name, name, nameLength); status != ERROR_SUCCESS) {
      return status;
    }
    // The class is reported as an empty string, which needs room for its terminator only.
    if (keyClass != nullptr) {
      if (*keyClassLength == 0) return ERROR_MORE_DATA;
      keyClass[0] = u'\0';
      *keyClassLength = 0;
    }
    if (lastWriteTime != nullptr) *lastWriteTime = FILETIME{0, 0};
    return ERROR_SUCCESS;
  });
}

LSTATUS RegQueryInfoKeyW(HKEY key, LPWSTR keyClass, DWORD* keyClassLength, DWORD* reserved, DWORD* subKeys,
                         DWORD* maxSubKeyLength, DWORD* maxClassLength, DWORD* values, DWORD* maxValueNameLength,
                         DWORD* maxValueLength, DWORD* securityDescriptorSize, FILETIME* lastWriteTime) {
  if (reserved != nullptr || (keyClass != nullptr && keyClassLength == nullptr)) {
    return ERROR_INVALID_PARAMETER;
  }
  return ReadKey(key, KEY_QUERY_VALUE, [&](const Key& found) {
    // Done before the counts, so a class buffer without room ends the call with none of them
    // written.
    if (keyClass != nullptr) {
      if (*keyClassLength == 0) return ERROR_MORE_DATA;
      keyClass[0] = u'\0';
      *keyClassLength = 0;
    }
    // Name lengths are in char16_t units without the terminator, so a buffer for RegEnumValueW
    // needs one more than the longest; data sizes are in bytes. A key with no subkeys or values
    // reports 0 for each.
    std::size_t longestKey = 0;
    for (const auto& subkey : found.subkeys) longestKey = std::max(longestKey, subkey.name.size());
    std::size_t longestName = 0;
    std::size_t largest = 0;
    for (const auto& value : found.values) {
      longestName = std::max(longestName, value.name.size());
      largest = std::max(largest, value.data.size());
    }
    if (subKeys != nullptr) *subKeys = static_cast<DWORD>(found.subkeys.size());
    if (maxSubKeyLength != nullptr) *maxSubKeyLength = static_cast<DWORD>(longestKey);
    if (maxClassLength != nullptr) *maxClassLength = 0;
    if (values != nullptr) *values = static_cast<DWORD>(found.values.size());
    if (maxValueNameLength != nullptr) *maxValueNameLength = static_cast<DWORD>(longestName);
    if (maxValueLength != nullptr) *maxValueLength = static_cast<DWORD>(largest);
    if (securityDescriptorSize != nullptr) *securityDescriptorSize = 0;
    if (lastWriteTime != nullptr) *lastWriteTime = FILETIME{0, 0};
    return ERROR_SUCCESS;
  });
}

namespace quarn::registry {

void CloseStore() { Store::Instance().Forget(); }

}  // namespace quarn::registry
