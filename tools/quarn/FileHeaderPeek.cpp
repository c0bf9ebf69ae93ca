/*
 * Copies the fields of a native file's head into the host's own KxFileHeader, turning the form
 * into a yes or no, and passes on "none" unchanged.
 */
#include "tools/quarn/FileHeaderPeek.h"

#include "document/persist/NativeFileHead.h"
#include "platform/mfc/String.h"

std::optional<KxFileHeader> KxPeekFileHeader(const std::filesystem::path& path) {
  const std::optional<KxNativeFileHead> head = KxPeekNativeFile(CString::FromUtf8(path.string()));
  if (!head) return std::nullopt;
  return KxFileHeader{head->major, head->minor, head->form == KxNativeForm::kHeader, head->previewBytes,
                      head->compressed};
}
