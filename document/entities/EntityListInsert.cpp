// InsertBlock: the block is found by the title of Name, or imported from the
// file Name names; a leading "=" reloads it from the file.

#include "core/figure/Figure.h"
#include "core/util/PathNames.h"
#include "core/variant/VariantPoints.h"
#include "document/DataBase.h"
#include "document/entities/EntityList.h"
#include "document/entities/EntityMakers.h"
#include "document/entities/EntitySettingsTargets.h"

namespace {

constexpr int kExtensionChars = 4;

// Whether the insert can be made: the block exists or was loaded, or the name
// does not look like a file the open road reads.
bool ResolveBlock(KxInsertBlockTable* blocks, const CString& fileName, const CString& title, bool reload) {
  if (!blocks) return true;  // no block table to consult: the name is taken as given
  const CString extension = fileName.Right(kExtensionChars);
  if (reload) {
    if (!blocks->IsValidOpenFormat(extension)) return true;
    return blocks->AddFromDocument(fileName, true) || blocks->HasBlock(title);
  }
  if (blocks->HasBlock(title)) return true;
  if (!blocks->IsValidOpenFormat(extension)) return true;
  return blocks->AddFromDocument(fileName, false);
}

}  // namespace

IDispatch* CKxEntityList::InsertBlock(const VARIANT& insertionPoint, const CString& name, double xscale,
                                      double yscale, double rotation, bool append) {
  KxInsertValues values;
  values.xscale = xscale == 0.0 ? 1.0 : xscale;
  values.yscale = yscale == 0.0 ? 1.0 : yscale;
  values.rotation = rotation;
  if (!VariantToPoint(insertionPoint, values.insertionPoint)) return nullptr;

  const bool reload = !name.IsEmpty() && name[0] == u'=';
  const CString fileName = reload ? name.Mid(1) : name;
  CString title = fileName;
  KxGetFileTitle(title, TRUE);

  CQUARNDataBase* document = GetDocument();
  auto* blocks = document ? dynamic_cast<KxInsertBlockTable*>(&document->GetBlocks()) : nullptr;
  if (!ResolveBlock(blocks, fileName, title, reload)) return nullptr;

  values.blockName = title;
  const KxEntityMaker<KxInsertValues> maker = KxFindEntityMaker<KxInsertValues>();
  CKxFigure* entity = maker ? maker(values) : nullptr;
  if (!entity) return nullptr;
  ApplyActiveSettings(*entity, true);
  if (auto* insert = dynamic_cast<KxAttributedInsert*>(entity)) insert->CreateAttributes();
  return Append(entity, append);
}
