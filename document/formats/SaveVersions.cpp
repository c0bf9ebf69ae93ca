#include "document/formats/SaveVersions.h"

#include "document/formats/FileFormats.h"

namespace {

// The CAD save version of a DGN drawing minus this is its DGN version.
constexpr int kDgnVersionOffset = 43;

const char16_t* CadReleaseName(WORD code) {
  switch (code) {
    case 1:
      return u"2.6";
    case 2:
      return u"9";
    case 3:
      return u"10";
    case 4:
      return u"11";
    case 5:
      return u"13";
    case 6:
      return u"14";
    case 8:
      return u"2004";
    default:
      return u"2000";
  }
}

KxVersionRule RuleOf(const KxFileFormat* format) { return format ? format->versionRule : KxVersionRule::kNone; }

}  // namespace

std::optional<KxSaveVersions> KxSaveAsVersions(const CString& key, LONG code, const KxSaveVersions& current) {
  const KxFileFormat* format = KxFileFormats::Get().Find(key);
  const KxVersionRule rule = RuleOf(format);
  if (rule == KxVersionRule::kNative && code > format->lastCode) return std::nullopt;

  KxSaveVersions result = current;
  if (rule == KxVersionRule::kCadRelease) {
    if (code == kKxCadDefault) {
      result.cadSaveVersion = kKxCadVer2000;
    } else if (code >= format->firstCode && code <= format->lastCode) {
      result.cadSaveVersion = static_cast<WORD>(code);
    } else if (current.cadSaveVersion > format->lastCode) {
      result.cadSaveVersion = kKxCadVer2000;
    }
  }
  if (rule == KxVersionRule::kDgn)
    result.cadSaveVersion = code == kKxCadDefault ? kKxCadVerDgn8 : static_cast<WORD>(code);
  if (code == kKxCadDefault || rule == KxVersionRule::kNewestNative) {
    result.major = 5;
    result.minor = 1;
  }
  if (rule == KxVersionRule::kNative && code >= format->firstCode) {
    result.major = code / 100;
    result.minor = code % 100;
  }
  return result;
}

CString KxFileVersionText(const CString& fileName, const KxSaveVersions& versions) {
  const KxFileFormat* format = KxFileFormats::Get().FindForPath(fileName);
  const CString name = format && !format->versionName.IsEmpty() ? format->versionName : CString(u"QNB");
  CString text;
  switch (RuleOf(format)) {
    case KxVersionRule::kCadRelease:
      text.Format(u"%s %s", name, CadReleaseName(versions.cadSaveVersion));
      break;
    case KxVersionRule::kDgn:
      text.Format(u"%s %i", name, static_cast<int>(versions.cadSaveVersion) - kDgnVersionOffset);
      break;
    case KxVersionRule::kNone:
    case KxVersionRule::kNative:
    case KxVersionRule::kNewestNative:
      text.Format(u"%s %.2f", name, versions.major + versions.minor / 100.0);
      break;
  }
  return text;
}
