// kxDocument's file-related and counting members.

#include "core/figure/FigureControl.h"
#include "core/figure/FigureRender.h"
#include "core/object/ListMembers.h"
#include "core/variant/VariantLists.h"
#include "document/DataBase.h"
#include "document/automation/DocumentAutomation.h"
#include "document/automation/XPropertyNames.h"
#include "document/formats/SaveVersions.h"

// Passes file state, handle and object counts, and the view's pixel size between automation
// callers and the document. The version and property setters parse their input first and touch the
// document only if that succeeds, so bad input changes nothing and raises no error.
LONG KxDocumentAutomation::get_FileError() const { return m_document.GetFileError(); }

CString KxDocumentAutomation::get_FileVersion() const { return m_document.GetFileVersionString(); }

void KxDocumentAutomation::put_FileVersion(const CString& text) {
  // The versions now in force go to the parser along with the text, and its result replaces all
  // three numbers together.
  const KxSaveVersions current{m_document.GetCadSaveVersion(), m_document.GetMajorVersion(),
                               m_document.GetMinorVersion()};
  const std::optional<KxSaveVersions> read = KxVersionsFromText(text, current);
  if (!read) return;
  m_document.SetCadSaveVersion(read->cadSaveVersion);
  m_document.SetNativeVersion(read->major, read->minor);
}

void KxDocumentAutomation::get_FileProperties(VARIANT& out) const {
  // VariantCopy clears its destination before copying, so out must be an initialised VARIANT.
  VariantCopy(&out, &m_document.GetFileProperties());
}

void KxDocumentAutomation::put_FileProperties(const VARIANT& values) {
  CStringArray texts;
  if (VariantToStringArray(values, texts)) m_document.SetFileProperties(texts);
}

CString KxDocumentAutomation::get_MaxHandle() const { return m_document.GetMaxHandle(); }

void KxDocumentAutomation::put_MaxHandle(const CString& text) { m_document.SetMaxHandle(text); }

LONG KxDocumentAutomation::get_IDCount() const { return static_cast<LONG>(m_document.CountDocumentObjects()); }

void KxDocumentAutomation::get_XpropertyNames(VARIANT& out) const {
  CStringArray names;
  KxCollectDrawingXPropertyNames(m_document, names);
  // When no names are found, out is left untouched and does not become an empty array.
  if (names.GetSize() > 0) StringArrayToVariant(names, out);
}

double KxDocumentAutomation::get_PixelSize() const {
  const KxFigureControl* control = m_document.GetFigureControl();
  const KxFigureView* view = control ? control->GetView() : nullptr;
  // A result of 0.0 means there is no control or no view; test for it before dividing by the pixel
  // size.
  return view ? view->GetPixelSize() : 0.0;
}
