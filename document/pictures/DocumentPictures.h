#pragma once

// KxDocumentPictures: the drawing's pictures, a component of the document:
// the picture list, how the list finds and reads picture files for this
// drawing, and the automation collection (kxImages) over it, which is cut
// off from the list before the list goes. To the collection it is the table
// of pictures: count, add by name, find by name, purge.

#include "document/pictures/PictureList.h"
#include "document/tables/automation/CollectionHolder.h"
#include "document/tables/automation/Images.h"
#include "platform/mfc/String.h"

class CQUARNDataBase;
class KxDocumentInterface;

class KxDocumentPictures {
 public:
  static KxDocumentPictures& Of(CQUARNDataBase& document);
  static const KxDocumentPictures& Of(const CQUARNDataBase& document);
  // The pictures of a drawing; none for any other document.
  static KxDocumentPictures* Of(KxDocumentInterface* document);
  static const KxDocumentPictures* Of(const KxDocumentInterface* document);

  explicit KxDocumentPictures(CQUARNDataBase& document) : m_document(document) {}
  KxDocumentPictures(const KxDocumentPictures&) = delete;
  KxDocumentPictures& operator=(const KxDocumentPictures&) = delete;

  KxPictureList& GetList() { return m_list; }
  const KxPictureList& GetList() const { return m_list; }
  // Where picture files are found (the document's file search), whether
  // monochrome pictures get RGB copies (ActionValidates bit 28) and who reads
  // and writes image files (the control's, if it has them).
  KxPictureList::Context GetContext() const;
  // The picture of that name, read from its file when the list has it not
  // yet; null for "" or a picture that cannot be read. The list keeps the
  // block.
  HGLOBAL AddPicture(const CString& name) { return m_list.AddPicture(name, GetContext()); }

  // --- the collection's table --------------------------------------------------
  int GetCount() const { return m_list.GetCount(); }
  // The index of the picture of that name, read from its file unless the
  // list has it; -1 when it is not in the list afterwards.
  int Add(const CString& name);
  // The first picture whose file-name part matches ignoring case, or -1.
  int FindName(const CString& name) const { return m_list.FindPictureIndex(name); }
  // Removes the pictures no live image entity of the drawing shows; the
  // number left.
  int Purge();

  // kxDocument's Images: the collection, a reference added.
  kxImages* GetCollection() const { return m_collection.Get(); }

 private:
  CQUARNDataBase& m_document;
  KxPictureList m_list;
  KxCollectionHolder<CkxImages> m_collection{this};  // after its list
};
