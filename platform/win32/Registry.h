#pragma once

// The registry interface over the store of RegistryStore.h. Key paths use '\'
// between names; key and value names compare without regard to case. Results
// are the platform's error numbers (ErrorCodes.h).

#include "platform/win32/ErrorCodes.h"
#include "platform/win32/RegistryTypes.h"

// Volatile keys (REG_OPTION_VOLATILE) are kept like the others.
LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options, REGSAM access,
                        const void* securityAttributes, HKEY* result, DWORD* disposition);
LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, HKEY* result);
// The predefined keys close without effect.
LSTATUS RegCloseKey(HKEY key);

// With data null, *dataSize receives the size alone. A buffer too small gives
// ERROR_MORE_DATA with the size needed in *dataSize. Strings come as stored: a
// string set without its terminator is read back without one.
LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, DWORD* reserved, DWORD* type, BYTE* data, DWORD* dataSize);
// Values are at most 1 MiB (ERROR_INVALID_PARAMETER above).
LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD dataSize);
LSTATUS RegDeleteValueW(HKEY key, LPCWSTR valueName);
// Only a key without subkeys is deleted (ERROR_ACCESS_DENIED otherwise).
LSTATUS RegDeleteKeyW(HKEY key, LPCWSTR subKey);

// nameLength: in, the buffer's size in characters with the terminator; out, the
// name's length without it. Values come in the order they were first set,
// subkeys in name order; ERROR_NO_MORE_ITEMS past the last one.
LSTATUS RegEnumValueW(HKEY key, DWORD index, LPWSTR valueName, DWORD* valueNameLength, DWORD* reserved, DWORD* type,
                      BYTE* data, DWORD* dataSize);
// Keys have no class and no write time here: both come back empty (zero).
LSTATUS RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, DWORD* nameLength, DWORD* reserved, LPWSTR keyClass,
                      DWORD* keyClassLength, FILETIME* lastWriteTime);
LSTATUS RegQueryInfoKeyW(HKEY key, LPWSTR keyClass, DWORD* keyClassLength, DWORD* reserved, DWORD* subKeys,
                         DWORD* maxSubKeyLength, DWORD* maxClassLength, DWORD* values, DWORD* maxValueNameLength,
                         DWORD* maxValueLength, DWORD* securityDescriptorSize, FILETIME* lastWriteTime);

namespace quarn::registry {

// Drops the store held in memory; the next call reads the registry file again.
void CloseStore();

}  // namespace quarn::registry
