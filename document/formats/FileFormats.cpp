/*
 * Holds the format entries in one vector, searched from the front by exact key. The built-in kinds
 * are registered while the registry is constructed, so the first Get already returns a filled one.
 */
#include "document/formats/FileFormats.h"

#include <algorithm>
#include <utility>

#include "document/formats/BuiltInFormats.h"
#include "document/formats/FileKey.h"

KxFileFormats& KxFileFormats::Get() {
  // Never deleted, so the entries and their function objects stay usable while other statics are
  // destroyed at exit.
  static KxFileFormats& formats = *new KxFileFormats;
  return formats;
}

KxFileFormats::KxFileFormats() {
  KxAddNativeFormats(*this);
  KxAddExchangeFormats(*this);
  KxAddPictureFormats(*this);
  KxAddVectorExportFormats(*this);
}

void KxFileFormats::Register(KxFileFormat format) {
  const auto known = std::find_if(m_formats.begin(), m_formats.end(),
                                  [&](const KxFileFormat& entry) { return entry.key == format.key; });
  // A replacement keeps the old entry's position in All().
  if (known != m_formats.end()) {
    *known = std::move(format);
  } else {
    m_formats.push_back(std::move(format));
  }
}

// The pointer leads into the vector, so a later Register that adds an entry can leave it dangling.
const KxFileFormat* KxFileFormats::Find(const CString& key) const {
  const auto found =
      std::find_if(m_formats.begin(), m_formats.end(), [&](const KxFileFormat& entry) { return entry.key == key; });
  return found != m_formats.end() ? &*found : nullptr;
}

const KxFileFormat* KxFileFormats::FindForPath(const CString& path) const { return Find(KxFileKey(path)); }
