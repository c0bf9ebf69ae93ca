#pragma once

// CKxArchive: the archive of every native drawing file, stream image and
// internet-variant body. Beside the byte stream it carries what the records
// need to choose their encodings: the file version, the drawing's code page
// and string form, the document and the old-floats switch, and it counts the
// figure records for the progress report.

#include <cstdint>
#include <limits>

#include "core/util/SharedName.h"
#include "core/util/Versions.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class KxDocumentInterface;
class KxPalette;

class CKxArchive : public CArchive {
 public:
  // A new archive is at version 5.1 with code page 80 and wide strings.
  CKxArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);

  // 1 when the archive's version is newer than (major, minor), 0 when equal,
  // -1 when older; majors first.
  int CompareVersion(int major, int minor) const {
    const std::int64_t other = VersionKey(major, minor);
    return m_versionKey == other ? 0 : (m_versionKey > other ? 1 : -1);
  }
  // True when the version is at least (major, minor): the gate of a field.
  // One comparison: a record asks it for nearly every field.
  bool IsAtLeast(int major, int minor) const { return m_versionKey >= VersionKey(major, minor); }
  // The version as one number ordered as (major, minor) are, majors first,
  // over every pair of ints: a gate keeps its key and compares it once.
  static constexpr std::int64_t VersionKey(int major, int minor) {
    return static_cast<std::int64_t>(major) * (std::int64_t{1} << 32) +
           (static_cast<std::int64_t>(minor) - std::numeric_limits<int>::min());
  }
  std::int64_t GetVersionKey() const { return m_versionKey; }

  // From 4.0 a header longer than 14 characters names the code page in its
  // 15th character; otherwise (and for older files) the code page is 80.
  void SetCodePageFromHeader(const CString& header);
  DWORD GetCodePage() const { return m_codePage; }
  void SetCodePage(DWORD codePage) { m_codePage = codePage; }

  int GetMajorVersion() const { return m_majorVersion; }
  int GetMinorVersion() const { return m_minorVersion; }
  void SetVersion(int major, int minor) {
    m_majorVersion = major;
    m_minorVersion = minor;
    m_versionKey = VersionKey(major, minor);
  }

  // Set: the file's strings are plain UTF-16; clear: they carry the drawing's
  // code page.
  bool IsWideStrings() const { return m_wideStrings != 0; }
  void SetWideStrings(bool wide) { m_wideStrings = wide ? 1 : 0; }
  int GetSaveMode() const { return m_saveMode; }
  void SetSaveMode(int mode) { m_saveMode = mode; }
  // Native-rule doubles and points of files below 4.6 are 4-byte floats.
  bool IsOldFloats() const { return m_oldFloats != 0; }
  void SetOldFloats(bool oldFloats) { m_oldFloats = oldFloats ? 1 : 0; }
  // The native rule's doubles are floats here.
  bool IsNativeRuleFloats() const { return IsOldFloats() && !IsAtLeast(4, 6); }

  KxDocumentInterface* GetDocument() const { return m_document; }
  void SetDocument(KxDocumentInterface* document) {
    m_document = document;
    m_progressCheck = m_progressCounter;
  }
  // The palette the colour records of the archive look indices up in: the
  // control palette of its document, else the module's default palette --
  // never whatever a renderer left current, so that the bytes written do
  // not depend on what was drawn before.
  const KxPalette& GetColorPalette() const;

  // A drawing string (label, tool tip, layer name, text): in the drawing's
  // code page unless the file holds wide strings.
  void WriteString(const CString& text);
  // Its mirror: the string, then the document's code-page conversion.
  void ReadString(CString& text);

  // Called by every figure record before it is read or written: on the first
  // record, every kProgressStride-th and the last expected one, reports
  // counter / expected count to the document's control; then counts.
  // Inline: between the records that can be due nothing is asked of the
  // document, a million lines costing a million calls otherwise.
  static constexpr LONG kProgressStride = 4096;
  void CountFigureRecord() {
    if (m_progressCounter >= m_progressCheck) CheckProgress();
    ++m_progressCounter;
  }
  // The document's expected count has changed: the next record asks again.
  void OnExpectedCountChanged() { m_progressCheck = m_progressCounter; }
  LONG GetProgressCounter() const { return m_progressCounter; }

  // Object lists opened inside one another while loading. Entering past the
  // deepest nesting a drawing can have is refused: a chain of block records
  // each holding the next would otherwise recurse as deep as the file says.
  static constexpr int kMaxListNesting = 64;
  bool EnterList();
  void LeaveList() { --m_listNesting; }

  // The file error a record that refused its data asks the read road to
  // report (0: none; the road then reports its own).
  void SetReadError(LONG fileError) { m_readError = fileError; }
  LONG GetReadError() const { return m_readError; }

  // The next string read as a name and shared with the equal names this
  // archive read before it: the figures of a layer then hold one name
  // between them. ReadSharedName takes the archive's string form,
  // ReadSharedDrawingName a drawing string (ReadString).
  // Inline: a load reads a layer name for every figure record, nearly
  // always a short one the buffer holds.
  KxSharedName ReadSharedName() {
    UINT characters = 0;
    if (const BYTE* bytes = PeekShortWideString(*this, characters)) {
      KxSharedName name = m_names.ShareLittleEndian(bytes, characters);
      SkipShortWideString(*this, characters);
      return name;
    }
    return ReadSharedNameAsText();
  }
  KxSharedName ReadSharedDrawingName() {
    // The document converts no wide string of a file being read: such a
    // name is the archive's string as it stands.
    if (IsLoading() && IsWideStrings()) return ReadSharedName();
    return ReadSharedDrawingNameAsText();
  }

 private:
  // The roads of the names above that make a text first.
  KxSharedName ReadSharedNameAsText();
  KxSharedName ReadSharedDrawingNameAsText();
  // Reports when the record counted now is due, and finds the next one that
  // can be at the expected count the document gives now.
  void CheckProgress();

  DWORD m_codePage = 80;
  int m_minorVersion = 1;
  int m_majorVersion = 5;
  std::int64_t m_versionKey = VersionKey(5, 1);
  int m_wideStrings = 1;
  int m_saveMode = 0;
  KxDocumentInterface* m_document = nullptr;
  LONG m_progressCounter = 0;
  LONG m_progressCheck = 0;  // the next counter CheckProgress looks at
  int m_oldFloats = 0;
  int m_listNesting = 0;
  LONG m_readError = 0;
  KxNamePool m_names;
};
