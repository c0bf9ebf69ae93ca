#pragma once

// A snapshot of one picture of a document's list, refreshed by file name
// before every read. Quality put keeps the new value even when the picture is
// gone from the list; Transparency put changes nothing then. The definition
// keeps a reference on its collection.

#include "core/values/ValueObject.h"
#include "document/pictures/PictureList.h"
#include "platform/mfc/String.h"
#include "typelib/generated/linetypes.h"

class CkxImages;
class KxDocumentPictures;

class CkxImageDef final : public KxValueObject<CkxImageDef, kxImageDef> {
 public:
  // Takes a reference on owner (may be null).
  explicit CkxImageDef(CkxImages* owner);

  // Copies the sizes, colours, quality and name of picture.
  void FillFrom(const KxPictureList::Picture& picture);

  HRESULT get_Name(BSTR* name) override;
  HRESULT get_Width(LONG* width) override;
  HRESULT get_Height(LONG* height) override;
  HRESULT get_NumColors(LONG* size) override;
  HRESULT get_Transparency(LONG* colour) override;
  HRESULT put_Transparency(LONG colour) override;
  // Writes the listed picture in the format fileName's extension names, with
  // its quality and key colour; success 1 when it was written, else 0.
  HRESULT ExportToFile(BSTR fileName, LONG* success) override;
  HRESULT get_Quality(LONG* quality) override;
  HRESULT put_Quality(LONG quality) override;

 private:
  ~CkxImageDef() override;
  void Refresh();
  // A number of the picture, refreshed first, as the client's LONG.
  template <class Field>
  HRESULT AnswerRefreshed(LONG* out, const Field& field);
  // The list's picture of this file name, or null.
  const KxPictureList::Picture* Find() const;
  KxDocumentPictures* Pictures() const;
  KxPictureList* List() const;

  DWORD m_width = 0;
  DWORD m_height = 0;
  DWORD m_numColors = 0;
  LONG m_transparency = -1;
  CString m_fileName;
  LONG m_quality = 75;
  CkxImages* m_owner;  // one reference
};
