#pragma once

// Input from a block of memory and output into a growing byte vector.

#include <span>
#include <vector>

#include "document/compress/ZlibSink.h"
#include "document/compress/ZlibSource.h"

class ZlibMemorySource : public ZlibSource {
 public:
  explicit ZlibMemorySource(std::span<const BYTE> input) : m_remaining(input) {}

  // Memory runs report no length, so their progress figure is always 100.
  ULONGLONG Length() const override { return 0; }
  bool Next(std::span<BYTE> scratch, std::span<const BYTE>& chunk) override;

 private:
  std::span<const BYTE> m_remaining;
};

class ZlibMemorySink : public ZlibSink {
 public:
  // The vector is emptied: afterwards it holds exactly the run's output.
  explicit ZlibMemorySink(std::vector<BYTE>& output);

  int Write(std::span<const BYTE> bytes) override;
  int Finish() override;

 private:
  std::vector<BYTE>& m_output;
};
