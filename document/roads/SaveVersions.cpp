/*
 * Works out which versions a save should use from the file key and the requested code, and puts
 * versions into words for display. Both functions compute from their arguments alone, so the
 * caller must store the result for it to take effect.
 */
#include "document/roads/SaveVersions.h"

#include "document/roads/FileKey.h"

namespace {

// The CAD save version of a DGN drawing minus this is its DGN version.
constexpr int kDgnVersionOffset = 43;

bool IsNativeKey(const CString& key) { return key == u".QNB" || key == u".QNW"; }

// A code without a case, such as 7, reads as 2000.
const char16_t* CadReleaseName(WORD code) {
  switch (code) {
    case 1: return u"2.6";
    case 2: return u"9";
    case 3: return u"10";
    case 4: return u"11";
    case 5: return u"13";
    case 6: return u"14";
    case 8: return u"2004";
    default: return u"2000";
  }
}

}  // namespace

std::optional<KxSaveVersions> KxSaveAsVersions(const CString& key, LONG code, const KxSaveVersions& current) {
  if (IsNativeKey(key) && code > kKxLastNativeCode) return std::nullopt;

  KxSaveVersions result = current;
  if (key == u".DWG" || key == u".DXF") {
    if (code == kKxCadDefault) {
      result.cadSaveVersion = kKxCadVer2000;
    } else if (code >= 0 && code <= kKxCadVer2004) {
      result.cadSaveVersion = static_cast<WORD>(code);
    } else if (current.cadSaveVersion > kKxCadVer2004) {
      // The requested code is out of range, so the current version would stay; one beyond the DWG
      // range, such as a DGN version, cannot and falls back to 2000.
      result.cadSaveVersion = kKxCadVer2000;
    }
  }
  if (key == u".DGN") result.cadSaveVersion = code == kKxCadDefault ? kKxCadVerDgn8 : static_cast<WORD>(code);
  if (code == kKxCadDefault || key == u".QNJ") {
    result.major = 5;
    result.minor = 1;
  }
  // Splits a native code by hundreds: 501 gives major 5 and minor 1.
  if (IsNativeKey(key) && code >= kKxFirstNativeCode) {
    result.major = code / 100;
    result.minor = code % 100;
  }
  return result;
}

CString KxFileVersionText(const CString& fileName, const KxSaveVersions& versions) {
  const CString key = KxFileKey(fileName);
  // The minor number counts hundredths, so 5 and 1 print as 5.01, not 5.1.
  const double native = versions.major + versions.minor / 100.0;
  CString text;
  if (key == u".QNW") {
    text.Format(u"QNW %.2f", native);
  } else if (key == u".QNJ") {
    text.Format(u"QNJ %.2f", native);
  } else if (key == u".DGN") {
    // A stored 51 prints as DGN 8.
    text.Format(u"DGN %i", static_cast<int>(versions.cadSaveVersion) - kDgnVersionOffset);
  } else if (key == u".DWG") {
    text.Format(u"DWG %s", CadReleaseName(versions.cadSaveVersion));
  } else if (key == u".DXF") {
    text.Format(u"DXF %s", CadReleaseName(versions.cadSaveVersion));
  } else {
    // Any other extension, or none, is described as QNB.
    text.Format(u"QNB %.2f", native);
  }
  return text;
}
