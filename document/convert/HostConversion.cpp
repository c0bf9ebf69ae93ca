// Conversion by the host: the control's drawing-conversion event converts
// between the file and a temporary native drawing in the temporary folder.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/convert/ConverterBridge.h"
#include "document/roads/ControlGuards.h"
#include "platform/win32/TempFile.h"

namespace {

// Names from 0 upward are tried; past this the folder is taken as unusable.
constexpr int kMaxTempNumbers = 100000;
constexpr LONG kHostOpenVersion = 100;

std::filesystem::path ToPath(const CString& text) { return std::filesystem::u8path(text.ToUtf8()); }

// Removes the temporary drawing on every road.
class RemovedWhenDone {
 public:
  explicit RemovedWhenDone(const CString& name) : m_path(ToPath(name)) {}
  ~RemovedWhenDone() {
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
  }
  RemovedWhenDone(const RemovedWhenDone&) = delete;
  RemovedWhenDone& operator=(const RemovedWhenDone&) = delete;

 private:
  std::filesystem::path m_path;
};

// The module's own temporary drawing of one conversion, made empty in the
// temporary folder and removed when done; the wait cursor shows meanwhile.
class ConversionTemp {
 public:
  explicit ConversionTemp(KxDocumentControl& control);
  bool IsMade() const { return m_removed.has_value(); }
  const CString& GetName() const { return m_name; }

 private:
  KxWaitCursor m_wait;
  CString m_name;
  std::optional<RemovedWhenDone> m_removed;
};

}  // namespace

bool KxMakeTempFileName(CString& name, const CString& base, const CString& extension) {
  char16_t folder[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
  if (length == 0 || length > MAX_PATH) return false;
  const std::string prefix = CString(folder).ToUtf8() + std::filesystem::u8path(base.ToUtf8()).stem().string();
  const std::string suffix = extension.ToUtf8();
  for (int number = 0; number < kMaxTempNumbers; ++number) {
    const std::string candidate = prefix + std::to_string(number) + suffix;
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::close(fd);
      name = CString::FromUtf8(candidate);
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

ConversionTemp::ConversionTemp(KxDocumentControl& control) : m_wait(&control) {
  if (KxMakeTempFileName(m_name, u"kxcnv", u".qnb")) m_removed.emplace(m_name);
}

BOOL KxOpenByHostConversion(CQUARNDataBase* document, const CString& path) {
  if (!document || !document->GetControl()) return FALSE;
  KxDocumentControl& control = *document->GetControl();
  const ConversionTemp temp(control);
  if (!temp.IsMade()) return FALSE;

  CString source = path;
  CString target = temp.GetName();
  CString saved;
  if (!control.ConvertByHost(source, target, kHostOpenVersion, saved)) return FALSE;
  // The drawing the host names is read; only the module's own temporary
  // drawing is removed, never a file the host named.
  const BOOL result = saved.IsEmpty() ? FALSE : document->OpenFile(saved);
  document->SetFileName(source);
  return result;
}

BOOL KxSaveByHostConversion(CQUARNDataBase* document, const CString& path, LONG version) {
  if (!document || !document->GetControl()) return FALSE;
  KxDocumentControl& control = *document->GetControl();
  const ConversionTemp temp(control);
  if (!temp.IsMade()) return FALSE;

  const LONG major = document->GetMajorVersion();
  const LONG minor = document->GetMinorVersion();
  // Writing the temporary drawing is no save of the document: its modified
  // flag tells only of the conversion's outcome.
  const DWORD modified = document->GetModifiedFlag();
  document->SetNativeVersion(CQUARNDataBase::kNewDrawingMajorVersion, CQUARNDataBase::kNewDrawingMinorVersion);
  BOOL written = FALSE;
  try {
    written = document->SaveFile(temp.GetName());
  } catch (...) {
    document->SetNativeVersion(major, minor);
    document->SetModifiedFlag(static_cast<BOOL>(modified));
    throw;
  }
  document->SetNativeVersion(major, minor);
  document->SetModifiedFlag(static_cast<BOOL>(modified));
  if (!written) return FALSE;

  CString source = temp.GetName();
  CString target = path;
  CString saved;
  return control.ConvertByHost(source, target, version, saved) ? TRUE : FALSE;
}
