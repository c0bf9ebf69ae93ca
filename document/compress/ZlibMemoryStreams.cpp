#include "document/compress/ZlibMemoryStreams.h"

#include <zlib.h>
#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>

#include "document/compress/ZlibResult.h"

bool ZlibMemorySource::Next(std::span<BYTE> /*scratch*/, std::span<const BYTE>& chunk) {
  // zlib counts its input in 32 bits; a larger block is handed over in parts.
  const std::size_t count = std::min<std::size_t>(m_remaining.size(), std::numeric_limits<uInt>::max());
  chunk = m_remaining.first(count);
  m_remaining = m_remaining.subspan(count);
  return true;
}

ZlibMemorySink::ZlibMemorySink(std::vector<BYTE>& output) : m_output(output) { m_output.clear(); }

int ZlibMemorySink::Write(std::span<const BYTE> bytes) {
  try {
    m_output.insert(m_output.end(), bytes.begin(), bytes.end());
  } catch (const std::bad_alloc&) {
    // What was gathered so far stays valid; the run ends as zlib's would.
    return Z_MEM_ERROR;
  } catch (const std::length_error&) {
    return Z_MEM_ERROR;
  }
  return kZlibOk;
}

int ZlibMemorySink::Finish() { return kZlibOk; }
