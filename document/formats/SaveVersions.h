#pragma once

// The version fields a SaveAs sets from its KxConstFileVer code, and the
// document's FileVersion text, by the version rule of the kind's entry in the
// format registry. Plain rules, apart from the document.

#include <optional>

#include "platform/mfc/String.h"
#include "platform/win32/Types.h"
// The KxConstFileVer codes SaveAs reads (KxCaddefault, Kx3x1 .. Kx5x1, KxCadVer2000 ...).
#include "typelib/generated/fileversions_constants.h"

struct KxSaveVersions {
  WORD cadSaveVersion = KxCadVer2000;
  LONG major = 5;
  LONG minor = 1;
  bool operator==(const KxSaveVersions&) const = default;
};

// What SaveAs to a file of key (".QNB", ".DWG" ...) with code makes of the
// current fields; nothing for a native code above the kind's last one, 501, a
// version the reader would refuse.
std::optional<KxSaveVersions> KxSaveAsVersions(const CString& key, LONG code, const KxSaveVersions& current);

// "QNB 5.01", "QNW 4.06", "QNJ 5.01", "DGN 8", "DWG 2000", "DXF 14" ... by
// the last four characters of fileName.
CString KxFileVersionText(const CString& fileName, const KxSaveVersions& versions);

// The FileVersion text read back ("DXF 14", "QNB 5.01"): the first three
// characters name the kind, the rest from the fifth is the version. Nothing
// for a kind it does not know, and for a native version no save can write
// (outside 3.1 to 5.1).
std::optional<KxSaveVersions> KxVersionsFromText(const CString& text, const KxSaveVersions& current);
