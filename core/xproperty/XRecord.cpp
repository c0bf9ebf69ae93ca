/*
 * Reads and writes one property record in each of four file layouts. KxXRecordFormFor turns a file
 * version into a form, and KxXWriteRecord and KxXReadRecord use that form as an index into a table
 * of writer and reader pairs. The older layouts pass values through a KxXValueRecord, whose
 * zero-filled area pads short values and cuts long ones, while the newest copies the stored bytes
 * directly. A reader must consume exactly what its writer produced, since records follow each
 * other in the archive without a marker to resynchronise on.
 */
#include "core/xproperty/XRecord.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/mfc/Archive.h"

using namespace kxxvalue;

namespace {

constexpr size_t kNameField = 512;
constexpr size_t kExchangeArea = 256;
constexpr size_t kMergedTextMax = 255;

// Returns exactly count bytes or throws. The count usually comes from the file itself, so it is
// compared with what remains before the vector is sized; a damaged length of 4 billion thus raises
// endOfFile instead of a huge allocation.
std::vector<BYTE> ReadExact(CArchive& archive, ULONGLONG count) {
  if (count > archive.GetRemainingBytes())
    AfxThrowArchiveException(CArchiveException::endOfFile, archive.m_strFileName);
  std::vector<BYTE> bytes(static_cast<size_t>(count));
  if (count > 0 && archive.Read(bytes.data(), static_cast<UINT>(count)) != count)
    AfxThrowArchiveException(CArchiveException::endOfFile, archive.m_strFileName);
  return bytes;
}

// The caller guarantees that target has room for count bytes. Reading goes through ReadExact
// first, so a truncated archive throws before target is touched.
void ReadInto(CArchive& archive, BYTE* target, size_t count) {
  const auto bytes = ReadExact(archive, count);
  std::copy(bytes.begin(), bytes.end(), target);
}

void WriteBytes(CArchive& archive, const void* bytes, size_t count) {
  if (count > 0) archive.Write(bytes, static_cast<UINT>(count));
}

// Folds each code onto the one that stands for its family in the unnamed form. Numeric and point
// codes keep their payload size (XD_INT and XD_LONG both take 4 bytes), so only the code changes;
// binary data and handles go out as text.
DWORD MergedCode(DWORD code) {
  switch (code) {
    case XD_BINDATA:
    case XD_OBJHANDLE:
      return XD_STRING;
    case XD_WORLDDISP:
    case XD_WORLDDIR:
      return XD_WORLDPOS;
    case XD_SCALE:
      return XD_DIST;
    case XD_INT:
      return XD_LONG;
    default:
      return code;
  }
}

// Returns 0 for texts, binary data and unknown codes, which callers take as "no fixed payload".
size_t FixedSize(DWORD code) {
  if (IsPointKind(code)) return kPointBytes;
  if (IsRealKind(code)) return kRealBytes;
  if (IsIntegerKind(code)) return kIntegerBytes;
  return 0;
}

// The view borrows the vector's memory. Passing it a temporary from ReadExact works because the
// receiving call copies the text before the full expression ends.
std::string_view AsText(const std::vector<BYTE>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// ---- 4.1 and newer ----

void WriteNamed8(CArchive& archive, const KxXRecordData& data) {
  const std::string& name = data.name;
  // A 9-byte name takes 16 bytes, an 8-byte name exactly 8 with no NUL after it, and an empty name
  // 0. The reader therefore has to accept a field without a terminator.
  const size_t rounded = (name.size() + 7) / 8 * 8;
  archive << static_cast<DWORD>(rounded);
  std::vector<BYTE> field(rounded, 0);
  std::copy(name.begin(), name.end(), field.begin());
  WriteBytes(archive, field.data(), field.size());
  // A missing value is written as code 0 with length 0. It reads back as a value with code 0 and
  // no bytes, not as an absent one.
  const DWORD code = data.value ? data.value->Code() : 0;
  const std::vector<BYTE> empty;
  const std::vector<BYTE>& bytes = data.value ? data.value->Bytes() : empty;
  // KxXValue holds at most 32767 bytes, so the size fits the WORD and stays non-negative when the
  // reader takes it as a SHORT.
  archive << code << static_cast<WORD>(bytes.size());
  WriteBytes(archive, bytes.data(), bytes.size());
}

void ReadNamed8(CArchive& archive, KxXRecordData& data) {
  DWORD nameLength = 0;
  archive >> nameLength;
  data.name = KxXNameFromField(AsText(ReadExact(archive, nameLength)));
  DWORD code = 0;
  SHORT length = 0;
  archive >> code >> length;
  // A negative length is a damaged record: no read can satisfy it.
  if (length < 0) AfxThrowArchiveException(CArchiveException::endOfFile, archive.m_strFileName);
  data.value = KxXValue(code, ReadExact(archive, static_cast<ULONGLONG>(length)));
}

// ---- 4.0 exactly ----

void WriteNamed512(CArchive& archive, const KxXRecordData& data) {
  std::array<char, kNameField> field{};
  // Copying at most 511 bytes into the zeroed 512-byte field leaves at least one NUL at its end.
  std::copy_n(data.name.begin(), std::min(data.name.size(), kKxXMaxNameBytes), field.begin());
  WriteBytes(archive, field.data(), field.size());
  // Code 0 alone, without payload, is enough here: the reader finds no size for it and FromRecord
  // yields no value.
  if (!data.value) {
    archive << DWORD{0};
    return;
  }
  const KxXValue& value = *data.value;
  const DWORD code = value.Code();
  archive << code;
  const std::vector<BYTE>& bytes = value.Bytes();
  if (IsTextKind(code)) {
    archive << static_cast<DWORD>(bytes.size());
    WriteBytes(archive, bytes.data(), bytes.size());
  } else if (code == XD_BINDATA) {
    const size_t count = std::min<size_t>(bytes.size(), kMaxBinaryBytes);
    archive << static_cast<WORD>(count);
    WriteBytes(archive, bytes.data(), count);
  } else if (const size_t size = FixedSize(code); size > 0) {
    KxXValueRecord record;
    value.ToRecord(record);  // pads a short stored value with zeros
    WriteBytes(archive, record.area.data(), size);
  }
}

void ReadNamed512(CArchive& archive, KxXRecordData& data) {
  data.name = KxXNameFromField(AsText(ReadExact(archive, kNameField)));
  KxXValueRecord record;
  archive >> record.code;
  const DWORD code = record.code;
  if (IsTextKind(code)) {
    DWORD length = 0;
    archive >> length;
    // The full stored length is consumed even when SetText keeps only the first 2049 bytes, so the
    // archive stands at the next record.
    record.SetText(AsText(ReadExact(archive, length)));
  } else if (code == XD_BINDATA) {
    WORD count = 0;
    archive >> count;
    // Every stored byte is consumed so the next record starts where it should.
    const auto bytes = ReadExact(archive, count);
    record.SetBytes(bytes.data(), static_cast<int>(bytes.size()));
  } else if (const size_t size = FixedSize(code); size > 0) {
    ReadInto(archive, record.area.data(), size);
  }
  data.value = KxXValue::FromRecord(record);
}

// ---- 3.5 up to 4.0 ----

void WriteUnnamed(CArchive& archive, const KxXRecordData& data) {
  if (!data.value || !IsValueKind(data.value->Code())) {
    // Writing nothing here would leave the list record one member short of
    // its count; the constructor's value keeps the file readable.
    archive << DWORD{XD_LONG} << LONG{0};
    return;
  }
  const KxXValue& value = *data.value;
  // From here on the merged code decides the layout, so a handle or binary value takes the text
  // branch and is cut to 255 bytes.
  const DWORD code = MergedCode(value.Code());
  archive << code;
  if (code == XD_STRING) {
    const size_t length = std::min(value.Bytes().size(), kMergedTextMax);
    archive << static_cast<DWORD>(length);
    WriteBytes(archive, value.Bytes().data(), length);
    return;
  }
  KxXValueRecord record;
  value.ToRecord(record);
  WriteBytes(archive, record.area.data(), FixedSize(code));
}

// True when the next u32 is another text code (old writers continued long
// texts that way); otherwise the archive is set back before it.
bool NextIsText(CArchive& archive) {
  BYTE bytes[4] = {};
  const UINT got = archive.Read(bytes, 4);
  if (got == 4 && static_cast<DWORD>(GetLongLE(bytes)) == XD_STRING) return true;
  // The seek below is relative to the file's position, which runs ahead of the archive's while
  // data is buffered, so the buffer has to be emptied first. Stepping back by got instead of 4
  // also handles the end of the file, where fewer bytes may have arrived.
  archive.Flush();  // hands the read-ahead back to the file
  archive.GetFile()->Seek(-static_cast<LONGLONG>(got), CFile::current);
  return false;
}

void ReadMergedText(CArchive& archive, KxXValueRecord& record) {
  DWORD length = 0;
  archive >> length;
  record.SetText(AsText(ReadExact(archive, length)));
}

void ReadUnnamed(CArchive& archive, KxXRecordData& data) {
  KxXValueRecord record;
  archive >> record.code;
  const DWORD code = record.code;
  if (code == XD_STRING) {
    ReadMergedText(archive, record);
    if (NextIsText(archive)) ReadMergedText(archive, record);
  } else if (code == XD_POINT || code == XD_WORLDPOS || code == XD_REAL || code == XD_DIST || code == XD_LONG) {
    ReadInto(archive, record.area.data(), FixedSize(code));
  } else {
    // A code outside the merged set has no payload to read here: 1070 becomes integer 0, and a
    // code that is no value kind leaves the property without a value.
    data.value = KxXValue::Zero(code);
    return;
  }
  data.value = KxXValue::FromRecord(record);
}

// ---- below 3.5 ----

void WriteExchange(CArchive& archive, const KxXRecordData& data) {
  // The record has the same size whatever the value: 4 + 4 + 256 = 264 bytes, all zero when there
  // is none. A 300-byte text is cut to 256 bytes without a NUL and still reads back as 256,
  // because the rest of the reader's larger area stays zero.
  KxXValueRecord record;
  if (data.value) data.value->ToRecord(record);
  archive << record.code << record.reserved;
  WriteBytes(archive, record.area.data(), kExchangeArea);
}

void ReadExchange(CArchive& archive, KxXRecordData& data) {
  KxXValueRecord record;
  archive >> record.code >> record.reserved;
  ReadInto(archive, record.area.data(), kExchangeArea);
  data.value = KxXValue::FromRecord(record);
}

// Each form's writer and reader, in the order of KxXRecordForm.
struct FormCodec {
  void (*write)(CArchive& archive, const KxXRecordData& data);
  void (*read)(CArchive& archive, KxXRecordData& data);
};
// Rows are found by the enumerator's numeric value, Exchange264 being 0 and Named8 being 3.
// Reordering the enum or this table alone would pair a version with the wrong layout.
constexpr FormCodec kFormCodecs[] = {{WriteExchange, ReadExchange},
                                     {WriteUnnamed, ReadUnnamed},
                                     {WriteNamed512, ReadNamed512},
                                     {WriteNamed8, ReadNamed8}};

}  // namespace

KxXRecordForm KxXRecordFormFor(int major, int minor) {
  // The tests below run from newest to oldest and the first match wins. Version 4.0 fails (4, 1)
  // on its minor number and passes (4, 0); 5.0 passes (4, 1) on its major number alone.
  const auto at_least = [&](int maj, int min) { return major > maj || (major == maj && minor >= min); };
  if (at_least(4, 1)) return KxXRecordForm::Named8;
  if (at_least(4, 0)) return KxXRecordForm::Named512;
  if (at_least(3, 5)) return KxXRecordForm::Unnamed;
  return KxXRecordForm::Exchange264;
}

std::string KxXNameFromField(std::string_view field) {
  field = field.substr(0, kKxXMaxNameBytes);
  // Without a NUL, find returns npos and substr keeps the whole field.
  return std::string(field.substr(0, field.find('\0')));
}

void KxXWriteRecord(CArchive& archive, KxXRecordForm form, const KxXRecordData& data) {
  kFormCodecs[static_cast<std::size_t>(form)].write(archive, data);
}

void KxXReadRecord(CArchive& archive, KxXRecordForm form, KxXRecordData& data) {
  kFormCodecs[static_cast<std::size_t>(form)].read(archive, data);
}
