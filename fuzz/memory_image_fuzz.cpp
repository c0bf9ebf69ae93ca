// A memory image handed over by an automation client (CreateFromMemory):
// the bytes as a one-dimensional byte array, all of them counted.

#include "document/persist/MemoryImage.h"
#include "fuzz/FuzzDrawing.h"
#include "platform/com/SafeArray.h"
#include "platform/com/Variant.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto document = quarn::fuzz::NewDocument();
  SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(size));
  if (!array) return 0;
  void* bytes = nullptr;
  if (SUCCEEDED(SafeArrayAccessData(array, &bytes))) {
    if (size > 0) std::memcpy(bytes, data, size);
    SafeArrayUnaccessData(array);
  }
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_ARRAY | VT_UI1;
  value.parray = array;
  KxCreateFromMemory(*document, value, static_cast<LONG>(size));
  VariantClear(&value);
  return 0;
}
