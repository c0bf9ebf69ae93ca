/*
 * Builds the open and save filter texts from the format registry and answers questions about a
 * file name from the same registry. Both builders take the offered kinds in their dialog's order,
 * join labels and patterns with bars, and let the host have the last word when a control is given.
 * The save text also carries version codes, which KxFilterIndexFromFileName later reads back by
 * position, so entries and codes must stay in the same order.
 */
#include "document/formats/DialogFilters.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/util/StringLists.h"
#include "document/formats/FileFormats.h"
#include "document/formats/HostFilterEvents.h"

namespace {

// A key is the dot and three letters, such as ".qnb"; longer extensions do not fit these tests.
constexpr int kKeyLength = 4;
constexpr int kOtherFileCode = 100;

bool IsOffered(const KxFileFormat& format, const KxConverterModules& converters) {
  switch (format.converter) {
    case KxFormatConverter::kDwg:
      return converters.dwg;
    case KxFormatConverter::kDgn:
      return converters.dgn;
    case KxFormatConverter::kNone:
      break;
  }
  return true;
}

// The offered kinds in the order of one dialog.
std::vector<const KxFileFormat*> InDialogOrder(const KxConverterModules& converters, int KxFileFormat::*place) {
  std::vector<const KxFileFormat*> formats;
  for (const KxFileFormat& format : KxFileFormats::Get().All()) {
    if (IsOffered(format, converters)) formats.push_back(&format);
  }
  // The stable sort leaves kinds with equal places in registry order, so the filter text does not
  // vary between calls.
  std::stable_sort(formats.begin(), formats.end(),
                   [&](const KxFileFormat* a, const KxFileFormat* b) { return a->*place < b->*place; });
  return formats;
}

CString Lower(const CString& text) {
  // MakeLower changes the string in place, so it works on a copy and the registry's key keeps its
  // case.
  CString lower = text;
  return lower.MakeLower();
}

// "*.qnb;*.dxf;" for a list of kinds, each followed by separator, the last
// one too when closed.
CString Patterns(const std::vector<const KxFileFormat*>& formats, bool closed) {
  CString patterns;
  for (std::size_t i = 0; i < formats.size(); ++i) {
    patterns += u"*" + Lower(formats[i]->key);
    if (closed || i + 1 < formats.size()) patterns += u";";
  }
  return patterns;
}

// The leading integer of a trimmed piece, as _wtoi reads it; 0 when there is none.
int ToInt(const CString& text) {
  const std::u16string_view view = text.View();
  std::size_t index = 0;
  const bool negative = index < view.size() && view[index] == u'-';
  if (index < view.size() && (view[index] == u'-' || view[index] == u'+')) ++index;
  long long value = 0;
  for (; index < view.size() && view[index] >= u'0' && view[index] <= u'9'; ++index) {
    // Capping at 2^31 on each digit keeps a long run of digits from overflowing; "9999999999"
    // comes out as 2147483647 after the clamp.
    value = std::min<long long>(value * 10 + (view[index] - u'0'), 1LL << 31);
  }
  return static_cast<int>(std::clamp<long long>(negative ? -value : value, INT32_MIN, INT32_MAX));
}

// The version code a file of this name's kind preselects its entry by.
int DialogCode(const KxFileFormat* format, int exportCode, int major, int minor) {
  // An unknown kind (null) is treated like one without a version rule and gets 100. A native file
  // with major 6 and minor 1 gets 601.
  switch (format ? format->versionRule : KxVersionRule::kNone) {
    case KxVersionRule::kNative:
      return major * 100 + minor;
    case KxVersionRule::kCadRelease:
    case KxVersionRule::kDgn:
      return exportCode;
    case KxVersionRule::kNone:
    case KxVersionRule::kNewestNative:
      break;
  }
  return kOtherFileCode;
}

}  // namespace

CString KxGetOpenFilter(KxFileDialogHost* control, const KxConverterModules& converters) {
  std::vector<const KxFileFormat*> drawings;
  std::vector<const KxFileFormat*> pictures;
  for (const KxFileFormat* format : InDialogOrder(converters, &KxFileFormat::openPlace)) {
    if (format->openListing == KxOpenListing::kDrawing) drawings.push_back(format);
    if (format->openListing == KxOpenListing::kPicture) pictures.push_back(format);
  }

  const CString drawingPatterns = Patterns(drawings, true);
  CString filter = u"All Drawing Files (" + drawingPatterns + u")|" + drawingPatterns;
  for (const KxFileFormat* format : drawings) {
    filter += u"|" + format->openLabel + u" (*" + format->key + u")|*" + format->key;
  }
  // With no picture kinds the entry is left out, as its pattern would be empty.
  if (!pictures.empty()) {
    const CString picturePatterns = Patterns(pictures, false);
    filter += u"|Images(" + picturePatterns + u")|" + picturePatterns;
  }
  filter += u"|All Files(*.*)|*.*||";

  if (control == nullptr) return filter;
  return KxOfferOpenFilterToHost(*control, filter);
}

CString KxGetSaveFilter(KxFileDialogHost* control, const KxConverterModules& converters) {
  CString filter;
  CString codes;
  for (const KxFileFormat* format : InDialogOrder(converters, &KxFileFormat::savePlace)) {
    for (const KxSaveChoice& choice : format->saveChoices) {
      // Each entry ends in a bar, so the single bar added after the loop completes the closing
      // "||" before the codes.
      filter += choice.label + u"|*" + Lower(format->key) + u"|";
      codes += choice.code;
    }
  }
  filter += u"|" + codes;

  if (control == nullptr) return filter;
  return KxOfferSaveFilterToHost(*control, filter);
}

int KxFilterIndexFromFileName(const CString& filter, const CString& fileName, int exportCode, int major, int minor) {
  // At least one character must stand before the key: ".qnb" alone gives entry 1.
  if (fileName.GetLength() < kKeyLength + 1) return 1;
  const CString key = CString(u"*") + fileName.Right(kKeyLength);
  const int code = DialogCode(KxFileFormats::Get().FindForPath(fileName), exportCode, major, minor);

  CStringArray pieces;
  // The bar put in front makes the text begin with its separator, as the code text below begins
  // with "?"; piece 0 is then the first label and the patterns sit at odd indexes.
  KxSplitString(CString(u"|") + filter, pieces, u"|");
  std::vector<CString> patterns;
  // Patterns follow their labels. The code text, when there is one, is the
  // unpaired last piece; a filter the host gave without codes keeps its last
  // pattern.
  for (INT_PTR i = 1; i < pieces.GetSize(); i += 2) patterns.push_back(pieces[i]);

  std::vector<int> codes;
  const int firstCode = filter.Find(u'?');
  if (firstCode >= 0) {
    CStringArray codeTexts;
    KxSplitString(filter.Mid(firstCode), codeTexts, u"?");
    for (INT_PTR i = 0; i < codeTexts.GetSize(); ++i) codes.push_back(ToInt(codeTexts[i]));
  }
  // Padding with 100 gives every pattern a code, so codes[i] below stays in range: three patterns
  // with the single code 601 become 601, 100, 100.
  if (codes.size() < patterns.size()) codes.resize(patterns.size(), kOtherFileCode);

  // The version decides first, then the pattern alone. With "*.dxf" as entries 2 and 3 under codes
  // 21 and 24, an exportCode of 24 gives 3, and 30 matches neither and falls back to 2.
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    if (patterns[i].CompareNoCase(key) == 0 && codes[i] == code) return static_cast<int>(i) + 1;
  }
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    if (patterns[i].CompareNoCase(key) == 0) return static_cast<int>(i) + 1;
  }
  return 1;
}

BOOL KxIsValidOpenFormat(const CString& fileName, KxFileDialogHost* control, const KxConverterModules& converters) {
  if (fileName.GetLength() < kKeyLength) return FALSE;
  const KxFileFormat* format = KxFileFormats::Get().FindForPath(fileName);
  // A listed kind is accepted without asking the host. One whose converter is not loaded goes on
  // to the host like an unknown extension.
  if (format && format->openListing != KxOpenListing::kNotListed && IsOffered(*format, converters)) return TRUE;
  if (control == nullptr) return FALSE;
  return KxAskHostToAcceptOpenFormat(*control, fileName.Right(kKeyLength));
}

BOOL KxIsImageFile(const CString& fileName) {
  if (fileName.GetLength() < kKeyLength) return FALSE;
  const KxFileFormat* format = KxFileFormats::Get().FindForPath(fileName);
  // Only the registry decides here; neither converters nor the host are asked, and an unknown kind
  // is FALSE.
  return format && format->openListing == KxOpenListing::kPicture ? TRUE : FALSE;
}
