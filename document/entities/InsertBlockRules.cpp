#include "document/entities/InsertBlockRules.h"

#include "core/util/PathNames.h"
#include "document/entities/EntitySettingsTargets.h"

namespace {

// The extension test looks at the name's last four characters (".qnb").
constexpr int kExtensionChars = 4;

}  // namespace

bool KxResolveInsertBlock(KxInsertBlockTable* blocks, const CString& name, CString& blockName) {
  const bool reload = !name.IsEmpty() && name[0] == u'=';
  const CString fileName = reload ? name.Mid(1) : name;
  blockName = fileName;
  KxGetFileTitle(blockName, TRUE);
  if (!blocks) return true;

  const CString extension = fileName.Right(kExtensionChars);
  if (reload) {
    if (!blocks->IsValidOpenFormat(extension)) return true;
    return blocks->AddFromDocument(fileName, true) || blocks->HasBlock(blockName);
  }
  if (blocks->HasBlock(blockName)) return true;
  // A name that is no openable file is inserted even without its block.
  if (!blocks->IsValidOpenFormat(extension)) return true;
  return blocks->AddFromDocument(fileName, false);
}
