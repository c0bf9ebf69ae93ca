#pragma once

// How a native file (.qnb, .qnw) is to be read, told from its first bytes and
// the form its kind takes without reading the drawing. OpenFile follows this
// one rule, and a host shows what it finds.

#include <optional>

#include "document/formats/FileForm.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CFile;

enum class KxNativeForm {
  kHeader,        // 3.6 and later: version, tag, preview, compressed flag, body
  kBareNative,    // a plain file of an older form: the plain body from the first byte
  kBareInternet,  // a compressed one: one zlib stream of the internet body
};

struct KxNativeFileHead {
  KxNativeForm form = KxNativeForm::kBareNative;
  // The version the file starts with; 0.0 when it starts as a zlib stream or
  // with a negative major, which is no version.
  LONG major = 0;
  LONG minor = 0;
  // Header form: the preview block's length and the compressed-body flag (read
  // by KxPeekNativeFile only). A bare internet file is compressed as a whole.
  ULONG previewBytes = 0;
  bool compressed = false;
  friend bool operator==(const KxNativeFileHead&, const KxNativeFileHead&) = default;
};

// The form of file, which stands at its start, of a kind in form (anything
// but compressed is taken as plain); its position is left anywhere. None
// when the version and the tag cannot be read: no road reads such a file. A
// failing read of the first two bytes raises its CFileException.
std::optional<KxNativeFileHead> KxPeekNativeForm(CFile& file, KxFileForm form);

// The form and, for the header form, the header's fields of the file at
// path. None when the file cannot be opened, or is too short for what its
// head announces.
std::optional<KxNativeFileHead> KxPeekNativeFile(const CString& path, KxFileForm form);
