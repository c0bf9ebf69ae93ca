// The open road's outer part: the guarded open and OpenDocument, which clears the document, reads through
// OpenByExtension and on success resolves external references and shows the drawing. A failed open puts the drawing
// that was there back (KxDrawingBeforeOpen).

#include <exception>
#include <new>

#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/roads/ControlGuards.h"
#include "document/roads/DrawingBeforeOpen.h"
#include "platform/mfc/Exception.h"
#include "platform/win32/MemoryBudget.h"
#include "platform/win32/Settings.h"
#include "typelib/generated/fileerrors_constants.h"

int CQUARNDataBase::OpenFileGuarded(const CString& name, LONG windowHandle, SHORT fileChecking) {
  const KxWaitCursor wait(m_control);
  try {
    return OpenDocument(name, windowHandle, fileChecking);
  } catch (const CMemoryException&) {
    SetFileError(KX_ERR_FILE_MEMALLOC);
    return 0;
  } catch (const std::bad_alloc&) {
    SetFileError(KX_ERR_FILE_MEMALLOC);
    return 0;
  } catch (const std::exception&) {
    SetFileError(KX_ERR_FILE_FILEDATAERROR);
    return 0;
  }
}

int CQUARNDataBase::OpenDocument(const CString& name, LONG windowHandle, SHORT fileChecking) {
  if (m_control) m_control->SetPrompt(CString());
  if (name.IsEmpty()) {
    SetFileError(KX_ERR_FILE_FILENOTFOUND);
    return 0;
  }
  KxDrawingBeforeOpen before(*this);
  if (!before.IsKept()) {
    // Without a copy of the drawing a failed read would lose it.
    SetFileError(KX_ERR_FILE_GENERIC);
    return 0;
  }

  int result = 0;
  try {
    NewDocument(false, false, true);
    if (m_control) m_control->FireBeforeOpenDocument();
    const CString previousName = m_fileName;
    m_fileName = name;
    if (m_control) m_control->PrepareRender();
    {
      // A small file may describe more objects than the machine holds: the
      // read stops at the bound, as it would when memory runs out.
      const KxMemoryBudget budget(quarn::settings::OpenMemoryLimit());
      result = OpenByExtension(name, fileChecking);
    }
    m_fileName = previousName;
    if (result) {
      m_fileName = name;
      while (ResolveXRefs()) {
      }
      UpdateXRefs();
      if (m_control) m_control->RefreshStatusBarPanes();
      // Sets take no handles, so an open and save leaves the drawing's handle
      // counter as read.
      GetSelections().RenewPreviousSelection();
      m_previousSelectionFlag = 0;
      if (m_control) m_control->SetDwgCodePage(CodePageIdToName(m_codePage.GetId()));
      m_codePage.SetId(m_codePage.GetId());
    }
  } catch (...) {
    before.Restore();
    throw;
  }

  if (!result) {
    before.Restore();
    if (m_control) m_control->PrepareRender();
  } else {
    before.Discard();
    if (m_control) {
      m_control->ShowOpenedDrawing(m_references.IsMainDocument());
      m_control->FireAfterOpenDocument();
      m_control->RedrawView(true);
    }
    m_modified = 0;
  }
  if (windowHandle != 0 && m_control) m_control->SetWindowCaption(windowHandle, m_fileName);
  return result;
}
