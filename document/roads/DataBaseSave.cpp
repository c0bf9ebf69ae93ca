// The save road: SaveDocument and SaveByExtension, which writes with the
// registry's writer for the name's last four characters (the host converts a
// kind the registry does not know), and the FileVersion text. A target no writer takes is an unsupported file
// type with the reason in words.

#include "document/DataBase.h"
#include "document/formats/FileFormats.h"
#include "document/formats/SaveVersions.h"
#include "document/roads/ControlGuards.h"
#include "document/roads/MissingWriter.h"
#include "document/roads/SaveTarget.h"

int CQUARNDataBase::SaveDocument(const CString& name) {
  int result = 0;
  {
    const KxWaitCursor wait(m_control);
    result = SaveByExtension(name);
  }
  if (result) {
    m_fileName = name;
    SetModifiedFlag(FALSE);
  }
  return result;
}

int CQUARNDataBase::SaveByExtension(const CString& name) {
  const KxFileFormat* format = KxFileFormats::Get().FindForPath(name);
  if (format && !format->write) {
    KxReportWriterNotBuilt(*this, format->key.Mid(1));
    return 0;
  }
  // The native writers refuse such a target themselves; the outside ones
  // would write into whatever the name points at.
  if (!KxSaveTargetIsFit(*this, name)) return 0;
  if (!format) return KxSaveByHostOrReport(*this, name);
  return format->write(*this, name);
}

CString CQUARNDataBase::GetFileVersionString() const {
  return KxFileVersionText(m_fileName, KxSaveVersions{m_cadSaveVersion, m_majorVersion, m_minorVersion});
}
