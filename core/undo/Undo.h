#pragma once

// CUndo: the document's undo stream. Every change of the drawing first writes
// a record here (an object's SaveUndo or the document's settings record), with
// group markers around compound operations. The stream is a private temporary
// file in the configured temporary folder, removed with the stream; it is only
// written and emptied, never read back by the system.
//
// A writer follows these steps (a figure's SaveUndo, the settings record):
//   if (!undo->IsRecording() || !undo->CheckSizeLimit()) -> no record
//   if (!undo->AddObject(dispatch, false))                -> no record
//   undo->WriteRecordHeader(mode, objectTag, typeCode, listTag);
//   then, for modes above kUndoCreated, the body through the Write* members
//   (or CFile::Write, which the stream makes safe).
//
// Writes never throw: a failed write switches the stream off, keeps the cause
// and tells the document (KxUndoDocument::OnUndoStreamFailed); the change that
// was being recorded goes ahead. Every later write and marker is then refused.

#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/mfc/File.h"
#include "platform/mfc/String.h"
#include "platform/win32/TempFile.h"
#include "platform/win32/Types.h"

struct IDispatch;
class kxCmEntityColor;
class KxUndoDocument;

// Record modes.
inline constexpr DWORD kUndoErased = 0;
inline constexpr DWORD kUndoCreated = 1;
inline constexpr DWORD kUndoModified = 2;

// Group marker kinds of WriteGroupMark (any kind other than 1 ends a group).
inline constexpr int kUndoGroupBegin = 1;
inline constexpr int kUndoGroupEnd = 2;

class CUndo : public CFile {
 public:
  static constexpr DWORD kObjectRecord = 1;
  static constexpr DWORD kGroupRecord = 100;
  // The type code of the document's settings record.
  static constexpr DWORD kSettingsTypeCode = 200;
  // Action-validation bits: 29 keeps ungrouped, unforced records out; 7 keeps
  // every record out.
  static constexpr DWORD kValidateNoUngroupedUndo = 1u << 29;
  static constexpr DWORD kValidateNoUndo = 1u << 7;
  static constexpr int kGroupMarkBytes = 15;

  // Creates the file exclusively in the configured temporary folder. When
  // that fails the stream exists but is off (IsFileOpen and IsEnabled false).
  CUndo();
  // Releases every record's object, lets the document purge its erased
  // objects, closes and removes the file. Never throws.
  ~CUndo() override;

  CUndo(const CUndo&) = delete;
  CUndo& operator=(const CUndo&) = delete;

  // --- state ---------------------------------------------------------------
  bool IsFileOpen() const { return m_fileOpen != 0; }
  bool IsEnabled() const { return m_enabled != 0; }
  // Set once a write or truncation failed; GetFailureCause says how
  // (a CFileException cause).
  bool HasFailed() const { return m_failed; }
  int GetFailureCause() const { return m_failureCause; }
  // Why the file could not be made (empty when it was).
  const std::error_code& GetOpenError() const { return m_openError; }
  int GetGroupDepth() const { return m_groupDepth; }

  // The document that owns the stream; null after construction.
  KxUndoDocument* GetDocument() const { return m_document; }
  void SetDocument(KxUndoDocument* document) { m_document = document; }

  // Enabled, and the document's control does not keep every record out
  // (action-validation bit 7).
  bool IsRecording() const;

  // --- records -------------------------------------------------------------
  // The number of opened records (markers included), where each starts, and
  // its object (null for markers), without an added reference.
  size_t GetRecordCount() const { return m_offsets.size(); }
  ULONGLONG GetRecordOffset(size_t index) const { return m_offsets.at(index); }
  IDispatch* GetRecordObject(size_t index) const { return m_objects.at(index).get(); }

  // The size rule, applied before a record is opened: true while the file is
  // within the document's undo limit (megabytes << 20). Past it the stream is
  // emptied, the document purges its erased objects and the result is false:
  // the change goes unrecorded. Without a document there is no limit.
  bool CheckSizeLimit();

  // Opens a record at the current position, holding a reference to object
  // (may be null). Refused while off, and, unless force is set or a group is
  // open, while the control's action-validation bit 29 is set.
  bool AddObject(IDispatch* object, bool force);
  // Releases every record's object, empties the file and resets the group
  // depth. A failed truncation switches the stream off.
  void ReleaseObjects();
  // Only while enabled: a marker record; kind 1 opens a group, any other kind
  // closes one (the depth never goes below 0). False when nothing was written.
  bool WriteGroupMark(int kind);

  // --- record bytes ----------------------------------------------------------
  // Each is false, writing nothing, while the stream is off, and false when the
  // write failed (the stream is then off).
  // Kind 1, mode, object tag, type code, in-list tag.
  bool WriteRecordHeader(DWORD mode, DWORD objectTag, DWORD typeCode, DWORD listTag);
  bool WriteBytes(const void* buffer, UINT count);
  bool WriteWord(WORD value);
  bool WriteDword(DWORD value);
  bool WriteDouble(double value);
  // u32 byte count (2 x length + 2), the UTF-16LE characters, a zero character.
  bool WriteString(const CString& text);
  // The packed colour value.
  bool WriteColor(const kxCmEntityColor& color);

  // --- reading back (for a replay; nothing in the system calls these) --------
  // True only when count bytes came back.
  bool ReadBytes(void* buffer, UINT count);
  // A value as its raw bytes, the form WriteWord, WriteDword and WriteDouble
  // give (a short read leaves value undefined: read into a temporary).
  template <class Value>
  bool ReadValue(Value& value) {
    return ReadBytes(&value, sizeof value);
  }
  // count bytes into bytes (replaced only on success); false, allocating
  // nothing, for a count the rest of the file cannot hold, and for a short read.
  bool ReadBlock(std::vector<BYTE>& bytes, ULONGLONG count);
  // The form of WriteString; false for a count the rest of the file cannot
  // hold, an odd count or one without room for the terminator.
  bool ReadString(CString& text);
  bool ReadColor(kxCmEntityColor& color);
  static bool ReadNotSupported() { return false; }

  // --- CFile -----------------------------------------------------------------
  // Never throws: a failure switches the stream off (see above). Nothing is
  // written while the stream is off.
  void Write(const void* buffer, UINT count) override;
  UINT Read(void* buffer, UINT count) override { return CFile::Read(buffer, count); }
  void SetFilePath(const CString& path) override { CFile::SetFilePath(path); }

 private:
  struct ReleaseDispatch {
    void operator()(IDispatch* object) const;
  };
  using DispatchRef = std::unique_ptr<IDispatch, ReleaseDispatch>;

  void SwitchOff(int cause);
  // Runs a file operation; a failure switches the stream off: false then.
  template <class Operation>
  bool SwitchOffOnFailure(Operation operation);
  bool IsOverLimit();

  int m_groupDepth = 0;
  int m_fileOpen = 0;
  int m_enabled = 1;
  std::vector<ULONGLONG> m_offsets;
  std::vector<DispatchRef> m_objects;
  KxUndoDocument* m_document = nullptr;

  bool m_failed = false;
  int m_failureCause = 0;
  std::error_code m_openError;
  std::optional<quarn::TemporaryFile> m_tempFile;
};
