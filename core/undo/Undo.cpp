/*
 * Appends undo records as little-endian bytes to a private temporary file, and keeps each record's
 * start offset and object reference in two arrays that share an index. AddObject notes the current
 * position, and the Write members then append the bytes there through the Write override. On the
 * recording side file operations run through SwitchOffOnFailure, which turns a CFileException into
 * a stream that is off, so m_enabled gates whatever is written next. The Read members use the same
 * file position but report failure only by their result.
 */
#include "core/undo/Undo.h"

#include <bit>
#include <limits>
#include <utility>

#include "core/color/EntityColor.h"
#include "core/undo/UndoDocument.h"
#include "platform/com/Dispatch.h"

namespace {

constexpr char kFilePrefix[] = "QNW";
constexpr int kMegabyteShift = 20;
constexpr BYTE kGroupBeginMark = '1';
constexpr BYTE kGroupEndMark = '2';

void PutU16(BYTE* out, WORD value) {
  out[0] = static_cast<BYTE>(value);
  out[1] = static_cast<BYTE>(value >> 8);
}

void PutU32(BYTE* out, DWORD value) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<BYTE>(value >> (8 * i));
}

DWORD GetU32(const BYTE* in) {
  return DWORD{in[0]} | (DWORD{in[1]} << 8) | (DWORD{in[2]} << 16) | (DWORD{in[3]} << 24);
}

}  // namespace

void CUndo::ReleaseDispatch::operator()(IDispatch* object) const { object->Release(); }

CUndo::CUndo() {
  m_tempFile = quarn::TemporaryFile::Create(kFilePrefix, m_openError);
  if (!m_tempFile) {
    m_enabled = 0;
    return;
  }
  // The file was just made exclusively and is ours; it is opened as it is,
  // never created again under its name.
  CFileException error;
  if (!Open(CString::FromUtf8(m_tempFile->path().string()), modeReadWrite | typeBinary, &error)) {
    m_openError = std::error_code(static_cast<int>(error.m_lOsError), std::generic_category());
    m_tempFile.reset();
    m_enabled = 0;
    return;
  }
  m_fileOpen = 1;
}

CUndo::~CUndo() {
  // The file goes with the stream, so only the references need letting go;
  // then the erased objects they kept alive can be purged.
  std::vector<DispatchRef> objects = std::move(m_objects);
  objects.clear();
  if (m_document) m_document->ClearDeletedObjects();
  Abort();
  m_tempFile.reset();
}

// The state is set before the document is told, so a callback finds the stream off. Later
// failures, such as a truncation in ReleaseObjects, replace the cause but do not notify again.
void CUndo::SwitchOff(int cause) {
  const bool first = !m_failed;
  m_enabled = 0;
  m_failed = true;
  m_failureCause = cause;
  if (first && m_document) m_document->OnUndoStreamFailed(cause);
}

template <class Operation>
bool CUndo::SwitchOffOnFailure(Operation operation) {
  try {
    operation();
    return true;
  } catch (const CFileException& error) {
    SwitchOff(error.m_cause);
    return false;
  }
}

bool CUndo::IsRecording() const {
  if (!IsEnabled()) return false;
  return !(m_document && (m_document->GetActionValidates() & kValidateNoUndo));
}

bool CUndo::IsOverLimit() {
  if (!m_document || !IsFileOpen()) return false;
  ULONGLONG length = 0;
  // When the length cannot be had the answer is "not over", but the stream is now off, so
  // AddObject refuses the record.
  if (!SwitchOffOnFailure([&] { length = GetLength(); })) return false;
  // A zero or negative limit leaves no room at all.
  const LONGLONG limit = static_cast<LONGLONG>(m_document->GetUndoLimit()) << kMegabyteShift;
  // The sign is tested first because a negative limit would turn into a huge unsigned one. A limit
  // of 5 gives 5242880 bytes: a file of that length passes, one byte more is over.
  return limit < 0 || length > static_cast<ULONGLONG>(limit);
}

bool CUndo::CheckSizeLimit() {
  if (!IsOverLimit()) return true;
  // The references go first, so that the purge can take objects which only they kept alive. Unless
  // the truncation fails, the stream stays on and the next record starts in an empty file.
  ReleaseObjects();
  if (m_document) m_document->ClearDeletedObjects();
  return false;
}

bool CUndo::AddObject(IDispatch* object, bool force) {
  if (!IsEnabled()) return false;
  if (!force && m_groupDepth < 1 && m_document && (m_document->GetActionValidates() & kValidateNoUngroupedUndo)) {
    return false;
  }
  ULONGLONG position = 0;
  if (!SwitchOffOnFailure([&] { position = GetPosition(); })) return false;
  // Room first, so that the two arrays stay index-parallel.
  m_offsets.reserve(m_offsets.size() + 1);
  // With room reserved neither append can throw, so the reference taken below is not lost and no
  // offset stands without its object.
  m_objects.reserve(m_objects.size() + 1);
  if (object) object->AddRef();
  m_offsets.push_back(position);
  m_objects.emplace_back(object);
  return true;
}

void CUndo::ReleaseObjects() {
  // Moved out first: a release that ends an object must find the stream
  // already consistent.
  std::vector<DispatchRef> objects = std::move(m_objects);
  m_objects.clear();
  m_offsets.clear();
  m_groupDepth = 0;
  objects.clear();
  if (!IsFileOpen()) return;
  SwitchOffOnFailure([this] {
    SetLength(0);
    SeekToEnd();
  });
}

bool CUndo::WriteGroupMark(int kind) {
  // Forced, because the marker that opens an outermost group comes at depth 0, where bit 29 would
  // refuse it.
  if (!IsEnabled() || !AddObject(nullptr, true)) return false;
  // 19 bytes in all: a begin marker is 64 00 00 00 31 in hex, then 14 zero bytes.
  BYTE record[4 + kGroupMarkBytes] = {};
  PutU32(record, kGroupRecord);
  const bool begins = kind == kUndoGroupBegin;
  record[4] = begins ? kGroupBeginMark : kGroupEndMark;
  if (!WriteBytes(record, sizeof record)) return false;
  if (begins) {
    ++m_groupDepth;
  } else if (m_groupDepth > 0) {
    --m_groupDepth;
  }
  return true;
}

void CUndo::Write(const void* buffer, UINT count) {
  if (!IsEnabled() || !IsFileOpen()) return;
  // The qualified call matters: a plain Write would call this override again without end.
  SwitchOffOnFailure([&] { CFile::Write(buffer, count); });
}

bool CUndo::WriteBytes(const void* buffer, UINT count) {
  if (!IsEnabled()) return false;
  Write(buffer, count);
  return IsEnabled();
}

bool CUndo::WriteRecordHeader(DWORD mode, DWORD objectTag, DWORD typeCode, DWORD listTag) {
  BYTE header[20];
  PutU32(header, kObjectRecord);
  PutU32(header + 4, mode);
  PutU32(header + 8, objectTag);
  PutU32(header + 12, typeCode);
  PutU32(header + 16, listTag);
  return WriteBytes(header, sizeof header);
}

bool CUndo::WriteWord(WORD value) {
  BYTE bytes[2];
  PutU16(bytes, value);
  return WriteBytes(bytes, sizeof bytes);
}

bool CUndo::WriteDword(DWORD value) {
  BYTE bytes[4];
  PutU32(bytes, value);
  return WriteBytes(bytes, sizeof bytes);
}

bool CUndo::WriteDouble(double value) {
  const auto bits = std::bit_cast<ULONGLONG>(value);
  BYTE bytes[8];
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<BYTE>(bits >> (8 * i));
  return WriteBytes(bytes, sizeof bytes);
}

bool CUndo::WriteString(const CString& text) {
  if (!IsEnabled()) return false;
  const std::u16string_view characters = text.View();
  // Characters and the terminator, in one u32 byte count.
  const ULONGLONG byteCount = 2 * (static_cast<ULONGLONG>(characters.size()) + 1);
  // The 4 taken off leaves room for the count itself, so the whole record fits a UINT. A string
  // too long is refused without switching the stream off.
  if (byteCount > 0xFFFFFFFFull - 4) return false;
  std::vector<BYTE> record(static_cast<size_t>(4 + byteCount), 0);
  PutU32(record.data(), static_cast<DWORD>(byteCount));
  // The zeroed vector already holds the terminator. The text AB gives a count of 6 and the bytes
  // 06 00 00 00 41 00 42 00 00 00.
  for (size_t i = 0; i < characters.size(); ++i) PutU16(record.data() + 4 + 2 * i, characters[i]);
  return WriteBytes(record.data(), static_cast<UINT>(record.size()));
}

bool CUndo::WriteColor(const kxCmEntityColor& color) { return WriteDword(color.GetColorValue()); }

bool CUndo::ReadBytes(void* buffer, UINT count) {
  if (!IsFileOpen()) return false;
  try {
    return Read(buffer, count) == count;
  } catch (const CFileException&) {
    // An unreadable stream is a short read to the replaying caller.
    return false;
  }
}

bool CUndo::ReadBlock(std::vector<BYTE>& bytes, ULONGLONG count) {
  ULONGLONG remaining = 0;
  try {
    const ULONGLONG position = GetPosition();
    const ULONGLONG length = GetLength();
    remaining = length > position ? length - position : 0;
  } catch (const CFileException&) {
    return false;
  }
  if (count > remaining || count > std::numeric_limits<UINT>::max()) return false;
  std::vector<BYTE> block(static_cast<size_t>(count));
  if (count > 0 && !ReadBytes(block.data(), static_cast<UINT>(count))) return false;
  bytes = std::move(block);
  return true;
}

bool CUndo::ReadString(CString& text) {
  BYTE countBytes[4];
  if (!ReadBytes(countBytes, sizeof countBytes)) return false;
  const DWORD byteCount = GetU32(countBytes);
  // A count of 2 is the empty string, the terminator alone. A refused count has already been read,
  // so the position stays 4 bytes further on.
  if (byteCount < 2 || byteCount % 2 != 0) return false;
  std::vector<BYTE> bytes;
  if (!ReadBlock(bytes, byteCount)) return false;
  std::u16string characters;
  characters.reserve(byteCount / 2 - 1);
  for (DWORD i = 0; i + 1 < byteCount; i += 2) {
    const auto character = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    // The whole block has been read by now, so the next read starts after this string even when a
    // zero inside it cuts the text short.
    if (character == u'\0') break;
    characters.push_back(character);
  }
  text = CString(std::move(characters));
  return true;
}

bool CUndo::ReadColor(kxCmEntityColor& color) {
  BYTE bytes[4];
  if (!ReadBytes(bytes, sizeof bytes)) return false;
  color.SetColorValue(GetU32(bytes));
  return true;
}
