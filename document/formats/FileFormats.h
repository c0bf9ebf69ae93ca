#pragma once

// The format registry: every kind of file the open and save roads read and
// write and the file dialogs offer, keyed by the last four characters of a
// name. It starts with the document's own kinds; a later layer adds a kind,
// or gives a kind the document only names its real reader or writer, with
// one Register call at start-up. Registration is not synchronised: it belongs
// to start-up, before any road runs.

#include <vector>

#include "document/formats/FileFormat.h"
#include "platform/mfc/String.h"

class KxFileFormats {
 public:
  // The module's registry.
  static KxFileFormats& Get();

  // Adds format; one with a key already registered replaces that entry.
  void Register(KxFileFormat format);
  // The entry for a key (".QNB"; compared exactly), null when none has it.
  const KxFileFormat* Find(const CString& key) const;
  // The entry for the kind of path, by its last four characters.
  const KxFileFormat* FindForPath(const CString& path) const;
  // In registration order.
  const std::vector<KxFileFormat>& All() const { return m_formats; }

 private:
  KxFileFormats();

  std::vector<KxFileFormat> m_formats;
};
