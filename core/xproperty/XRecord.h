#pragma once

// The native record of one extended property, in the form its file version
// asks for:
//   4.1 and newer   name (length rounded up to 8), code, i16 length, bytes
//   4.0 exactly     512-byte name, code, value by code
//   3.5 up to 4.0   merged code, value by code, no name
//   below 3.5       the 264-byte head of the exchange record, no name
// Every length read is checked against the bytes left in the archive before
// anything is allocated; a record cut short raises
// CArchiveException(endOfFile).

#include <optional>
#include <string>

#include "core/xproperty/XValue.h"

class CArchive;

enum class KxXRecordForm { Exchange264, Unnamed, Named512, Named8 };

KxXRecordForm KxXRecordFormFor(int major, int minor);

// The name field holds at most this many bytes before its terminator.
inline constexpr size_t kKxXMaxNameBytes = 511;

// The property's state as records carry it.
struct KxXRecordData {
  std::string name;
  std::optional<KxXValue> value;
};

void KxXWriteRecord(CArchive& archive, KxXRecordForm form, const KxXRecordData& data);
// Forms without a name leave data.name as it was.
void KxXReadRecord(CArchive& archive, KxXRecordForm form, KxXRecordData& data);

// The name as the records read it back: the bytes before the first NUL, at
// most kKxXMaxNameBytes of them.
std::string KxXNameFromField(std::string_view field);
