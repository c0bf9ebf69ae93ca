#pragma once

// The fixed part of a record read in one step. A record's run of fixed-size
// fields is written once, as a sequence over a field source; KxReadFieldRun
// runs it over the archive's buffer with one bounds check when the buffer
// already holds the whole run, else value by value through the archive, so
// that a run cut short keeps what came before the cut and raises the
// archive's own error.

#include <bit>
#include <cassert>
#include <cstring>

#include "core/archive/Archive.h"
#include "core/archive/ArchiveValues.h"

// Values straight from bytes the buffer holds.
class KxBufferedFields {
 public:
  KxBufferedFields(const BYTE* bytes, UINT count, bool nativeFloats)
      : m_at(bytes), m_end(bytes + count), m_nativeFloats(nativeFloats) {}

  template <class Value>
  void Read(Value& value) {
    assert(m_at + sizeof value <= m_end);
    std::memcpy(&value, m_at, sizeof value);
    m_at += sizeof value;
  }
  // A double by the native rule.
  double ReadDouble2() {
    if (m_nativeFloats) {
      float single;
      Read(single);
      return single;
    }
    double value;
    Read(value);
    return value;
  }
  bool AtEnd() const { return m_at == m_end; }

 private:
  const BYTE* m_at;
  const BYTE* m_end;
  bool m_nativeFloats;
};

// The same values through the archive's checked reads.
class KxArchiveFields {
 public:
  explicit KxArchiveFields(CKxArchive& archive) : m_archive(archive) {}

  template <class Value>
  void Read(Value& value) {
    m_archive >> value;
  }
  double ReadDouble2() {
    double value;
    ReadDoubleVersioned2(value, m_archive);
    return value;
  }

 private:
  CKxArchive& m_archive;
};

// What one double by the native rule takes at the archive's version.
inline UINT KxNativeDoubleBytes(const CKxArchive& archive) { return archive.IsNativeRuleFloats() ? 4 : 8; }

// Runs sequence(fields) over the next bytes of a loading archive; bytes is
// what the sequence reads at the archive's version.
template <class Sequence>
void KxReadFieldRun(CKxArchive& archive, UINT bytes, Sequence&& sequence) {
  if constexpr (std::endian::native == std::endian::little) {
    if (const BYTE* run = archive.PeekBuffered(bytes)) {
      KxBufferedFields fields(run, bytes, archive.IsNativeRuleFloats());
      sequence(fields);
      assert(fields.AtEnd());
      archive.Skip(bytes);
      return;
    }
  }
  KxArchiveFields fields(archive);
  sequence(fields);
}
