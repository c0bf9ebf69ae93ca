#pragma once

// Where a run of the compressed-file engine takes its input from.

#include <span>

#include "platform/win32/Types.h"

class ZlibSource {
 public:
  virtual ~ZlibSource() = default;

  // The whole input's length for the progress figure; 0 when not known.
  virtual ULONGLONG Length() const = 0;

  // The next chunk of input, read into scratch or lying in the source's own
  // memory; empty at the end. False when reading failed. A chunk holds fewer
  // than 4 GiB, the most zlib takes in one call.
  virtual bool Next(std::span<BYTE> scratch, std::span<const BYTE>& chunk) = 0;
};
