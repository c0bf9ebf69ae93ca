/*
 * Reads a global memory block through the IStream interface, starting at its first byte.
 * CreateStreamOnHGlobal checks its arguments and builds the stream; Read and Seek then share one
 * position, which Seek may leave beyond the block's end. Read asks for the block's size each time
 * and holds the lock only while it copies.
 */
#include "platform/mfc/GlobalStream.h"

#include <algorithm>
#include <cstring>

#include "platform/com/RefCounted.h"

namespace {

class GlobalStream final : public KxRefCounted<GlobalStream, IStream> {
 public:
  GlobalStream(HGLOBAL block, bool own) : m_block(block), m_own(own) {}

  IUnknown* AnswerFor(REFIID iid) {
    return iid == IID_IUnknown || iid == IID_IStream ? static_cast<IStream*>(this) : nullptr;
  }

  HRESULT Read(void* buffer, ULONG count, ULONG* read) override {
    if (read != nullptr) *read = 0;
    if (buffer == nullptr && count != 0) return E_POINTER;
    const SIZE_T size = GlobalSize(m_block);
    // The sizes are unsigned, so a plain subtraction would wrap after a seek past the end: at
    // position 12 in a block of 10, available is 0.
    const ULONGLONG available = m_position < size ? size - m_position : 0;
    const auto taken = static_cast<ULONG>(std::min<ULONGLONG>(count, available));
    if (taken != 0) {
      const auto* bytes = static_cast<const BYTE*>(GlobalLock(m_block));
      if (bytes == nullptr) return E_FAIL;
      std::memcpy(buffer, bytes + m_position, taken);
      GlobalUnlock(m_block);
      m_position += taken;
    }
    if (read != nullptr) *read = taken;
    // A short read is S_FALSE, not a failure; asking for 0 bytes is S_OK even at the end.
    return taken == count ? S_OK : S_FALSE;
  }
  HRESULT Write(const void* /*buffer*/, ULONG /*count*/, ULONG* written) override {
    if (written != nullptr) *written = 0;
    return E_ACCESSDENIED;
  }
  HRESULT Seek(LONGLONG move, DWORD origin, ULONGLONG* position) override {
    LONGLONG base = 0;
    if (origin == STREAM_SEEK_CUR) {
      base = static_cast<LONGLONG>(m_position);
    } else if (origin == STREAM_SEEK_END) {
      base = static_cast<LONGLONG>(GlobalSize(m_block));
    } else if (origin != STREAM_SEEK_SET) {
      return E_INVALIDARG;
    }
    // Before the start, or past what 64 bits count.
    if ((move < 0 && base + move < 0) || (move > 0 && base > INT64_MAX - move)) return E_INVALIDARG;
    m_position = static_cast<ULONGLONG>(base + move);
    if (position != nullptr) *position = m_position;
    return S_OK;
  }

 private:
  ~GlobalStream() {
    // Without m_own the block must outlive the stream, since Read and Seek go back to the handle.
    if (m_own) GlobalFree(m_block);
  }

  HGLOBAL m_block;
  bool m_own;
  ULONGLONG m_position = 0;
};

}  // namespace

HRESULT CreateStreamOnHGlobal(HGLOBAL block, BOOL deleteOnRelease, IStream** stream) {
  if (stream == nullptr) return E_POINTER;
  *stream = nullptr;
  if (block == nullptr) return E_INVALIDARG;
  *stream = new GlobalStream(block, deleteOnRelease != FALSE);
  return S_OK;
}
