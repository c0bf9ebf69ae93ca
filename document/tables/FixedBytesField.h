#pragma once

// A fixed byte field of a plain table record (a line type's name, a hatch
// pattern's name, a line-type element's reserved bytes) as a field-table
// hook: its bytes as they stand, or, for a text field written below the
// version from which the record keeps every byte, the text up to its
// terminator and zeros after it (the bytes after a terminator mean nothing
// there). Plain records have the native record alone: the hook has no undo
// part.
//
//   KxHook("Name", KxFixedBytesField<&KxHatchPatternRecord::name>::kHook),

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/archive/Archive.h"
#include "core/record/FieldTable.h"
#include "document/tables/TableArchive.h"

// The text of field up to its terminator (the last byte at the latest), then
// zeros.
template <class Byte, std::size_t N>
std::array<Byte, N> KxTerminatedCopy(const std::array<Byte, N>& field) {
  std::array<Byte, N> copy{};
  const auto end = std::find(field.begin(), field.begin() + (N - 1), Byte{0});
  std::copy(field.begin(), end, copy.begin());
  return copy;
}

template <class Owner, class Byte, std::size_t N>
Owner KxFieldOwnerOf(std::array<Byte, N> Owner::*);

// kWholeFromMajor.kWholeFromMinor: the version from which every byte is
// kept; 0.0 for a field kept whole at every version.
template <auto kMember, int kWholeFromMajor = 0, int kWholeFromMinor = 0>
struct KxFixedBytesField {
  using Owner = decltype(KxFieldOwnerOf(kMember));

  static void Exchange(CKxArchive& archive, Owner& owner, KxRecordForm /*form*/) {
    auto& field = owner.*kMember;
    const bool whole = archive.IsAtLeast(kWholeFromMajor, kWholeFromMinor);
    if (archive.IsStoring()) {
      const auto bytes = whole ? field : KxTerminatedCopy(field);
      archive.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    } else {
      KxReadExact(archive, field.data(), static_cast<UINT>(field.size()));
      if (!whole) field = KxTerminatedCopy(field);
    }
  }
  static void Copy(Owner& target, const Owner& source) { target.*kMember = source.*kMember; }

  static constexpr KxHookPart<Owner> kHook{&Exchange, nullptr, nullptr, &Copy};
};
