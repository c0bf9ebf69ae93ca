#include "platform/gdi/FontEnumCalls.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/font/FontCatalog.h"
#include "platform/gdi/font/GdiFont.h"
#include "platform/win32/Registry.h"
#include "platform/win32/RegistryStore.h"
#include "platform/win32/Utf.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <type_traits>
#include <utility>

namespace {

// The size at which a family's metrics are reported.
constexpr LONG kEnumHeight = -12;

template <size_t N>
void CopyName(std::u16string_view name, WCHAR (&out)[N]) {
  const size_t n = std::min(name.size(), N - 1);
  std::copy_n(name.begin(), n, out);
  out[n] = u'\0';
}

struct Entry {
  ENUMLOGFONTW font;
  NEWTEXTMETRICW metrics;
};

// One item made of each of items, in their order.
template <class Items, class Make>
auto EachOf(const Items& items, Make make) {
  std::vector<std::decay_t<decltype(make(*std::begin(items)))>> out;
  for (const auto& item : items) out.push_back(make(item));
  return out;
}

// A family's name as the enumeration hands it out, before the family is
// opened for its metrics.
ENUMLOGFONTW NameOf(const KxInstalledFamily& f) {
  ENUMLOGFONTW font{};
  LOGFONTW& lf = font.elfLogFont;
  lf.lfHeight = kEnumHeight;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = static_cast<BYTE>(f.charSet);
  lf.lfOutPrecision = OUT_STROKE_PRECIS;
  lf.lfClipPrecision = CLIP_STROKE_PRECIS;
  CopyName(f.face, lf.lfFaceName);
  CopyName(f.fullName, font.elfFullName);
  CopyName(u"Regular", font.elfStyle);
  return font;
}

Entry EntryOf(const ENUMLOGFONTW& name) {
  Entry e{};
  e.font = name;
  LOGFONTW& lf = e.font.elfLogFont;
  KxGdiFont font(lf);
  if (const KxFontFace* face = font.Face()) {
    static_cast<TEXTMETRICW&>(e.metrics) = KxTextMetricsOf(font, face->Metrics());
    e.metrics.ntmSizeEM = face->Metrics().unitsPerEm;
    e.metrics.ntmCellHeight = static_cast<UINT>(e.metrics.tmHeight);
    e.metrics.ntmAvgWidth = static_cast<UINT>(e.metrics.tmAveCharWidth);
  }
  const BYTE pitch = e.metrics.tmPitchAndFamily;
  lf.lfPitchAndFamily =
      static_cast<BYTE>((pitch & 0xF0) | ((pitch & TMPF_FIXED_PITCH) != 0 ? VARIABLE_PITCH : FIXED_PITCH));
  return e;
}

const std::vector<ENUMLOGFONTW>& Names() {
  static const std::vector<ENUMLOGFONTW> names = EachOf(KxInstalledFamilies(), NameOf);
  return names;
}

// Fonts installed while a process runs are not seen by it: each document
// enumerates the families, and opening every family each time would cost more
// than the document.
const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries = EachOf(Names(), EntryOf);
  return entries;
}

// Hands proc each item that call gives a font for (null: skipped) until proc
// answers 0; that answer or 1 is the enumeration's, 0 for a dead DC or no proc.
template <class Items, class Call>
int Enumerate(HDC dc, FONTENUMPROCW proc, LPARAM data, const Items& items, Call&& call) {
  if (KxFindDc(dc) == nullptr || proc == nullptr) return 0;
  KxAnswerFontRegistry();
  int answer = 1;
  for (const auto& item : items) {
    const auto [font, metrics] = call(item);
    if (font == nullptr) continue;
    answer = proc(font, metrics, TRUETYPE_FONTTYPE, data);
    if (answer == 0) break;
  }
  return answer;
}

}  // namespace

int EnumFontFamiliesW(HDC dc, LPCWSTR family, FONTENUMPROCW proc, LPARAM data) {
  return Enumerate(dc, proc, data, Entries(), [family](const Entry& e) {
    const bool wanted = family == nullptr || KxSameFaceName(e.font.elfLogFont.lfFaceName, family);
    return std::pair(wanted ? &e.font.elfLogFont : nullptr, &e.metrics);
  });
}

int KxEnumFontFamilyNames(HDC dc, FONTENUMPROCW proc, LPARAM data) {
  return Enumerate(dc, proc, data, Names(), [](const ENUMLOGFONTW& name) {
    return std::pair(&name.elfLogFont, static_cast<const NEWTEXTMETRICW*>(nullptr));
  });
}

void KxAnswerFontRegistry() {
  static std::once_flag answered;
  std::call_once(answered, [] {
    quarn::registry::Store::Instance().SetSystemKey(
        {std::u16string(quarn::registry::kLocalMachine), u"SOFTWARE", u"Microsoft", u"Windows NT", u"CurrentVersion",
         u"Fonts"},
        [] {
          quarn::registry::Key key;
          for (const KxInstalledFace& face : KxInstalledFaces()) {
            const std::u16string file = quarn::utf::ToUtf16(face.file);
            const auto* bytes = reinterpret_cast<const BYTE*>(file.c_str());
            key.SetValue({face.fullName + u" (TrueType)", REG_SZ,
                          std::vector<BYTE>(bytes, bytes + (file.size() + 1) * sizeof(WCHAR))});
          }
          return key;
        });
  });
}
