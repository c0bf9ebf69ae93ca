#pragma once

// The native file container (.qnb, .qnw) around the document body: its fixed
// values and the roads that OpenFile and SaveFile dispatch to.

#include "platform/mfc/Exception.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CFile;
class CKxArchive;
class CQUARNDataBase;

namespace kxfile {

inline constexpr char16_t kTag[] = u"QaurnelFormat";
inline constexpr int kReadBufferBytes = 1 << 18;
inline constexpr int kWriteBufferBytes = 1 << 20;
inline constexpr int kCompressionLevel = 5;

// The newest version this module reads and writes.
inline constexpr int kNewestMajor = 5;
inline constexpr int kNewestMinor = 1;
// From 3.6 both extensions use the header form.
inline constexpr int kHeaderFormMajor = 3;
inline constexpr int kHeaderFormMinor = 6;

// A failure the container names by its own file-error code.
class FileErrorException : public CException {
 public:
  explicit FileErrorException(LONG fileError) : code(fileError) {}
  const char* what() const noexcept override { return "FileErrorException"; }
  LONG code;
};

bool IsHeaderForm(int major, int minor);
// The tag's stored form: 8-bit up to 4.4, the wide string form after.
void WriteTag(CKxArchive& archive);
// Who decides whether a saved file carries a preview: the container and
// the project file ask the control's action flags too (bit 22 disables save
// previews); the bodies that were whole files do not.
enum class KxPreviewRule { kContainer, kOldBody };
// The preview block: the drawing's rendered preview, or the empty block
// when there is none or the rule leaves it out.
void WritePreview(CKxArchive& archive, CQUARNDataBase& document, KxPreviewRule rule);

// The reading roads, each on the open drawing file positioned at its start.
// The header road has already been peeked at: its tag matched.
BOOL ReadHeaderForm(CQUARNDataBase& document, CFile& file);
BOOL ReadBareNative(CQUARNDataBase& document, CFile& file);
BOOL ReadBareInternet(CQUARNDataBase& document, CFile& file);

// The writing roads, each writing the whole file beside name and putting it
// in place only when everything succeeded. They raise what went wrong.
void WriteBareNative(CQUARNDataBase& document, const CString& name);
void WriteBareInternet(CQUARNDataBase& document, const CString& name);
void WriteHeaderForm(CQUARNDataBase& document, const CString& name, bool compressed);

// FileError for a failed save, from the exception that ended it.
void RecordSaveFailure(CQUARNDataBase& document, const CException& failure);

}  // namespace kxfile
