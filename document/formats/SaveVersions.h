#pragma once

// The version fields a SaveAs sets from its KxConstFileVer code, and the
// document's FileVersion text, by the version rule of the kind's entry in the
// format registry. Plain rules, apart from the document.

#include <optional>

#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

// KxConstFileVer codes as SaveAs reads them.
inline constexpr LONG kKxCadDefault = 100;
inline constexpr LONG kKxFirstNativeCode = 301;
inline constexpr LONG kKxLastNativeCode = 501;
inline constexpr WORD kKxCadVer2000 = 7;
inline constexpr WORD kKxCadVer2004 = 8;
inline constexpr WORD kKxCadVerDgn8 = 51;

struct KxSaveVersions {
  WORD cadSaveVersion = kKxCadVer2000;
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
