/*
 * Adapts an open file to a compression run: the source hands out its counted bytes chunk by chunk,
 * and the sink writes each block at the file's current position.
 */
#include "document/compress/ZlibOpenFileStreams.h"

#include <algorithm>

#include "document/compress/ZlibResult.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/File.h"

bool ZlibOpenFileSource::Next(std::span<BYTE> scratch, std::span<const BYTE>& chunk) {
  // With 70000 bytes left and a 32768-byte scratch, the chunks are 32768, 32768 and 4464 bytes,
  // then an empty one that marks the end.
  const auto want = static_cast<UINT>(std::min<ULONGLONG>(m_left, scratch.size()));
  UINT got = 0;
  try {
    got = want == 0 ? 0 : m_file.Read(scratch.data(), want);
  } catch (const CException&) {
    return false;
  }
  // A file shorter than it was when the count was checked is damaged.
  if (got != want) return false;
  m_left -= got;
  chunk = scratch.first(got);
  return true;
}

int ZlibOpenFileSink::Write(std::span<const BYTE> bytes) {
  try {
    while (!bytes.empty()) {
      // The 1 GiB cap keeps the count within UINT.
      const auto piece = static_cast<UINT>(std::min<std::size_t>(bytes.size(), 1u << 30));
      m_file.Write(bytes.data(), piece);
      bytes = bytes.subspan(piece);
    }
  } catch (const CFileException& failure) {
    m_failure = failure;
    return kZlibFileError;
  }
  return kZlibOk;
}

int ZlibOpenFileSink::Finish() { return kZlibOk; }
