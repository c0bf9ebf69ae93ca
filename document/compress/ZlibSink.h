#pragma once

// Where a run of the compressed-file engine puts its output.

#include <span>

#include "platform/win32/Types.h"

class ZlibSink {
 public:
  virtual ~ZlibSink() = default;

  // kZlibOk, or the result code that ends the run.
  virtual int Write(std::span<const BYTE> bytes) = 0;

  // Called once after the whole stream was written, never after a failure:
  // makes the output final. kZlibOk or the result code of the failure.
  virtual int Finish() = 0;
};
