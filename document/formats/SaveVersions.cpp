/*
 * Turns a SaveAs code into version fields, and those fields into the FileVersion text and back.
 * The first two directions look up the kind's registry entry and follow its version rule; reading
 * the text back goes by its first three letters alone. Fields that a rule does not touch keep
 * their current values, so DWG and native versions live side by side in one KxSaveVersions.
 */
#include "document/formats/SaveVersions.h"

#include <charconv>
#include <cmath>
#include <string>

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
    // 7 lands here, as does any number without a name of its own.
    default:
      return u"2000";
  }
}

KxVersionRule RuleOf(const KxFileFormat* format) { return format ? format->versionRule : KxVersionRule::kNone; }

}  // namespace

std::optional<KxSaveVersions> KxSaveAsVersions(const CString& key, LONG code, const KxSaveVersions& current) {
  const KxFileFormat* format = KxFileFormats::Get().Find(key);
  const KxVersionRule rule = RuleOf(format);
  // Only a code that is too high is refused; one below firstCode passes and leaves the current
  // native version, unless it is the default.
  if (rule == KxVersionRule::kNative && code > format->lastCode) return std::nullopt;

  KxSaveVersions result = current;
  if (rule == KxVersionRule::kCadRelease) {
    if (code == KxCaddefault) {
      result.cadSaveVersion = KxCadVer2000;
    } else if (code >= format->firstCode && code <= format->lastCode) {
      result.cadSaveVersion = static_cast<WORD>(code);
    } else if (current.cadSaveVersion > format->lastCode) {
      result.cadSaveVersion = KxCadVer2000;
    }
  }
  if (rule == KxVersionRule::kDgn)
    result.cadSaveVersion = static_cast<WORD>(code == KxCaddefault ? LONG{KxCadVerDgn8} : code);
  if (code == KxCaddefault || rule == KxVersionRule::kNewestNative) {
    result.major = 5;
    result.minor = 1;
  }
  // 406 splits into major 4 and minor 6.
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
      // A save version of 51 gives 51 - 43 = 8, so "DGN 8".
      text.Format(u"%s %i", name, static_cast<int>(versions.cadSaveVersion) - kDgnVersionOffset);
      break;
    case KxVersionRule::kNone:
    case KxVersionRule::kNative:
    case KxVersionRule::kNewestNative:
      // Major 4 and minor 6 make 4.06; dividing by 100.0 keeps the fraction that integer division
      // would lose.
      text.Format(u"%s %.2f", name, versions.major + versions.minor / 100.0);
      break;
  }
  return text;
}

namespace {

WORD CadReleaseCode(const CString& version) {
  static constexpr struct {
    const char16_t* name;
    WORD code;
  } kReleases[] = {
      {u"10", KxCadVer10}, {u"11", KxCadVer11}, {u"13", KxCadVer13}, {u"14", KxCadVer14}, {u"2000", KxCadVer2000}};
  for (const auto& release : kReleases) {
    if (version == release.name) return release.code;
  }
  // "2004" has no row above and is answered here, together with any unknown text.
  return KxCadVer2004;
}

}  // namespace

std::optional<KxSaveVersions> KxVersionsFromText(const CString& text, const KxSaveVersions& current) {
  CString kind = text.Left(3);
  kind.MakeUpper();
  // Skips the character after the kind, whatever it is.
  CString version = text.Mid(4);
  version.Trim();
  version.MakeUpper();
  KxSaveVersions result = current;
  if (kind == u"DWG" || kind == u"DXF") {
    result.cadSaveVersion = CadReleaseCode(version);
  } else if (kind == u"DGN") {
    // The version part is ignored for this kind.
    result.cadSaveVersion = KxCadVerDgn8;
  } else if (kind == u"QNB" || kind == u"QNW" || kind == u"QNJ") {
    // Read without the process locale: the separator is always ".".
    const std::string digits = version.ToUtf8();
    double number = 0.0;
    // Text that is no number leaves 0.0, which the range check below refuses.
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars also accepts infinity and NaN, and the casts below need a number that fits a
    // LONG.
    if (!std::isfinite(number) || number < 0.0 || number > 100.0) return std::nullopt;
    const double whole = std::floor(number);
    const LONG major = static_cast<LONG>(whole);
    // Rounding matters: 5.01 - 5 times 100 falls just under 1 and would be cut to 0. "5.1" means
    // minor 10, so code 510, and is refused.
    const LONG minor = static_cast<LONG>(std::lround((number - whole) * 100.0));
    const LONG code = major * 100 + minor;
    if (code < Kx3x1 || code > Kx5x1) return std::nullopt;
    result.major = major;
    result.minor = minor;
  } else {
    return std::nullopt;
  }
  return result;
}
