#include "core/util/FileFilters.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/util/StringLists.h"

namespace {

constexpr const char16_t* kDrawingPatterns = u"*.qnb;*.dxf;*.qnw;*.qnj;*.xml;*.emf;*.wmf;";
constexpr const char16_t* kImagePatterns = u"*.bmp;*.gif;*.jpg;*.tif;*.tga;*.png";

// One version code per save entry, after the filter's closing "||" where a
// dialog never reads. The converter entries' codes are given only with their
// entries, so that the codes keep lining up with the entries that follow them.
constexpr const char16_t* kNativeAndDxfCodes =
    u"? 501 ? 500 ? 406 ? 405 ? 404 ? 403 ? 402 ? 401 ? 400 ? 7 ? 4 ";
constexpr const char16_t* kDwgCodes = u"? 8 ? 7 ? 6 ? 5 ";
constexpr const char16_t* kDgnCodes = u"? 8 ";
constexpr const char16_t* kInternetAndOtherCodes =
    u"?501 ? 500 ? 406 ? 405 ? 404 ? 403 ? 402 ? 401 ? 400 ? 100";

constexpr std::array<const char16_t*, 9> kNativeVersions = {u"5x1", u"5x0", u"4x6", u"4x5", u"4x4",
                                                            u"4x3", u"4x2", u"4x1", u"4x0"};

constexpr int kOtherFileCode = 100;

// A BSTR handed to an event by reference: the handler may replace it, and
// whatever it holds afterwards is freed once, here.
struct EventString {
  explicit EventString(const CString& text)
      : value(SysAllocStringLen(text.GetString(), static_cast<UINT>(text.GetLength()))) {}
  ~EventString() { SysFreeString(value); }
  EventString(const EventString&) = delete;
  EventString& operator=(const EventString&) = delete;
  std::u16string_view view() const { return {value ? value : u"", SysStringLen(value)}; }
  BSTR value;
};

// Locks the control for the time an event runs, also when the handler throws.
class ControlLock {
 public:
  explicit ControlLock(KxFileDialogHost& control) : control_(control) { control_.LockControl(TRUE); }
  ~ControlLock() { control_.LockControl(FALSE); }
  ControlLock(const ControlLock&) = delete;
  ControlLock& operator=(const ControlLock&) = delete;

 private:
  KxFileDialogHost& control_;
};

// Offers the filter to the host; a string in result value 0 wins over what the
// handler left in the event's argument.
CString AskHostForFilter(KxFileDialogHost& control, const CString& filter, DISPID event,
                         const char16_t* eventName) {
  EventString argument(filter);
  control.ClearResultValues();
  if (control.CanFireEvents()) {
    control.TraceEvent(kKxEventTraceCode, u"CQUARN4Ctrl", eventName);
    ControlLock lock(control);
    control.FireFileFilterEvent(event, &argument.value);
  }
  CBstr result;
  control.GetResultValue(0, result.out());
  if (result.get() != nullptr) return CString(result.view());
  return CString(argument.view());
}

bool IsAnyOf(const CString& extension, std::initializer_list<const char16_t*> candidates) {
  return std::any_of(candidates.begin(), candidates.end(),
                     [&](const char16_t* candidate) { return extension.CompareNoCase(candidate) == 0; });
}

// The leading integer of a trimmed piece, as _wtoi reads it; 0 when there is none.
int ToInt(const CString& text) {
  const std::u16string_view view = text.View();
  std::size_t index = 0;
  const bool negative = index < view.size() && view[index] == u'-';
  if (index < view.size() && (view[index] == u'-' || view[index] == u'+')) ++index;
  long long value = 0;
  for (; index < view.size() && view[index] >= u'0' && view[index] <= u'9'; ++index) {
    value = std::min<long long>(value * 10 + (view[index] - u'0'), 1LL << 31);
  }
  return static_cast<int>(std::clamp<long long>(negative ? -value : value, INT32_MIN, INT32_MAX));
}

}  // namespace

CString KxGetOpenFilter(KxFileDialogHost* control, const KxConverterModules& converters) {
  CString converterPatterns;
  if (converters.dwg) converterPatterns += u"*.dwg;";
  if (converters.dgn) converterPatterns += u"*.dgn;";

  CString filter = u"All Drawing Files (";
  filter += kDrawingPatterns;
  filter += converterPatterns;
  filter += u")|";
  filter += kDrawingPatterns;
  filter += converterPatterns;
  filter += u"|Quarnel Files (*.QNB)|*.QNB";
  filter += u"|Quarnel Files (*.DXF)|*.DXF";
  filter += u"|QuarnelI Files (*.QNW)|*.QNW";
  filter += u"|Quarnel Project Files (*.QNJ)|*.QNJ";
  filter += u"|XML Document (*.XML)|*.XML";
  filter += u"|EMF Files (*.EMF)|*.EMF";
  filter += u"|WMF Files (*.WMF)|*.WMF";
  if (converters.dwg) filter += u"|Dwg Files (*.DWG)|*.DWG";
  if (converters.dgn) filter += u"|Dgn Files (*.DGN)|*.DGN";
  filter += u"|Images(*.bmp;*.gif;*.jpg;*.tif;*.tga;*.png)|";
  filter += kImagePatterns;
  filter += u"|All Files(*.*)|*.*||";

  if (control == nullptr) return filter;
  return AskHostForFilter(*control, filter, kKxEventGetOpenFileFilterFormat,
                          u"FireGetOpenFileFilterFormat");
}

CString KxGetSaveFilter(KxFileDialogHost* control, const KxConverterModules& converters) {
  CString filter;
  for (const char16_t* version : kNativeVersions) {
    filter += CString(u"QNB ") + version + u" (*.qnb)|*.qnb|";
  }
  filter += u"DXF 2000 (*.dxf)|*.dxf|";
  filter += u"DXF 12 (*.dxf)|*.dxf|";
  if (converters.dwg) {
    filter += u"AutoCAD Drawings R2004(*.dwg)|*.dwg|";
    filter += u"AutoCAD Drawings R2000(*.dwg)|*.dwg|";
    filter += u"AutoCAD Drawings R14(*.dwg)|*.dwg|";
    filter += u"AutoCAD Drawings R13(*.dwg)|*.dwg|";
  }
  if (converters.dgn) filter += u"DGN Drawings R8(*.dgn)|*.dgn|";
  for (const char16_t* version : kNativeVersions) {
    filter += CString(u"QNW ") + version + u" (*.qnw)|*.qnw|";
  }
  filter += u"QNJ (*.qnj)|*.qnj|";
  filter += u"XML (*.xml)|*.xml|";
  filter += u"WMF (*.wmf)|*.wmf|";
  filter += u"EMF (*.emf)|*.emf|";
  filter += u"BMP (*.bmp)|*.bmp|";
  filter += u"GIF (*.gif)|*.gif|";
  filter += u"JPG (*.jpg)|*.jpg|";
  filter += u"TIF (*.tif)|*.tif|";
  filter += u"PNG (*.png)|*.png|";
  filter += u"TGA (*.tga)|*.tga|";
  filter += u"|";
  filter += kNativeAndDxfCodes;
  if (converters.dwg) filter += kDwgCodes;
  if (converters.dgn) filter += kDgnCodes;
  filter += kInternetAndOtherCodes;

  if (control == nullptr) return filter;
  return AskHostForFilter(*control, filter, kKxEventGetSaveFileFilterFormat,
                          u"FireGetSaveFileFilterFormat");
}

CString KxGetImageFilter() {
  return u"All Images(*.bmp;*.gif;*.jpg;*.tif;*.tga;*.png)|*.bmp;*.gif;*.jpg;*.tif;*.tga;*.png"
         u"|Bitmaps (*.bmp)|*.bmp|GIF Files (*.gif)|*.gif|JPEG Files (*.jpg)|*.jpg"
         u"|TIFF Files (*.tif)|*.tif|TGA Files (*.tga)|*.tga|PNG Files (*.png)|*.png||";
}

int KxFilterIndexFromFileName(const CString& filter, const CString& fileName, int exportCode,
                              int major, int minor) {
  if (fileName.GetLength() < 5) return 1;
  const CString extension = fileName.Right(4);
  const CString key = CString(u"*") + extension;
  int code = kOtherFileCode;
  if (IsAnyOf(extension, {u".qnb", u".qnw"})) {
    code = major * 100 + minor;
  } else if (IsAnyOf(extension, {u".dwg", u".dxf", u".dgn"})) {
    code = exportCode;
  }

  CStringArray pieces;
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
  if (codes.size() < patterns.size()) codes.resize(patterns.size(), kOtherFileCode);

  for (std::size_t i = 0; i < patterns.size(); ++i) {
    if (patterns[i].CompareNoCase(key) == 0 && codes[i] == code) return static_cast<int>(i) + 1;
  }
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    if (patterns[i].CompareNoCase(key) == 0) return static_cast<int>(i) + 1;
  }
  return 1;
}

BOOL KxIsValidOpenFormat(const CString& fileName, KxFileDialogHost* control,
                         const KxConverterModules& converters) {
  if (fileName.GetLength() < 4) return FALSE;
  const CString extension = fileName.Right(4);
  if ((converters.dwg && extension.CompareNoCase(u".dwg") == 0) ||
      (converters.dgn && extension.CompareNoCase(u".dgn") == 0) ||
      IsAnyOf(extension, {u".qnb", u".dxf", u".qnw", u".qnj", u".xml", u".emf", u".wmf", u".bmp",
                          u".gif", u".jpg", u".tif", u".tga", u".png"})) {
    return TRUE;
  }
  if (control == nullptr) return FALSE;

  SHORT accept = 0;
  control->ClearResultValues();
  if (control->CanFireEvents()) {
    control->TraceEvent(kKxEventTraceCode, u"CQUARN4Ctrl", u"FireIsvalidOpenFormat");
    EventString argument(extension);
    ControlLock lock(*control);
    control->FireIsValidOpenFormat(&argument.value, &accept);
  }
  control->GetResultString(1, &accept);
  return accept != 0 ? TRUE : FALSE;
}

BOOL KxIsImageFile(const CString& fileName) {
  if (fileName.GetLength() < 4) return FALSE;
  return IsAnyOf(fileName.Right(4), {u".bmp", u".gif", u".jpg", u".tif", u".tga", u".png"}) ? TRUE
                                                                                           : FALSE;
}
