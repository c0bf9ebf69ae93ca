#include "core/util/HandleOrder.h"

#include <array>

#include "core/util/HandleBytes.h"

namespace {

ULONGLONG CounterOf(const CString& handle) {
  std::array<BYTE, kKxHandleByteCount> bytes{};
  KxHexToBytes(handle, bytes.data());
  return KxHandleBytesToU64(bytes.data());
}

}  // namespace

CString KxMaxHandleString(const CString& a, const CString& b) { return CounterOf(b) > CounterOf(a) ? b : a; }
