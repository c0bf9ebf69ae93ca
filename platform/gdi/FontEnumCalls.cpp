#include "platform/gdi/FontEnumCalls.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/font/FontCatalog.h"
#include "platform/gdi/font/GdiFont.h"
#include "platform/win32/Registry.h"
#include "platform/win32/Utf.h"

#include <algorithm>

namespace {

// The size at which a family's metrics are reported.
constexpr LONG kEnumHeight = -12;

bool SameName(std::u16string_view a, std::u16string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char16_t x, char16_t y) {
    auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; };
    return lower(x) == lower(y);
  });
}

template <size_t N>
void CopyName(std::u16string_view name, WCHAR (&out)[N]) {
  const size_t n = std::min(name.size(), N - 1);
  std::copy_n(name.begin(), n, out);
  out[n] = u'\0';
}

}  // namespace

int EnumFontFamiliesW(HDC dc, LPCWSTR family, FONTENUMPROCW proc, LPARAM data) {
  if (KxFindDc(dc) == nullptr || proc == nullptr) return 0;
  // The registry is a view of what is installed: a failure to write it does
  // not change what is enumerated, and readers of it fall back by themselves.
  KxPublishFontRegistry();
  int answer = 1;
  for (const KxInstalledFamily& f : KxInstalledFamilies()) {
    if (family != nullptr && !SameName(f.face, family)) continue;
    ENUMLOGFONTW e{};
    e.elfLogFont.lfHeight = kEnumHeight;
    e.elfLogFont.lfWeight = FW_NORMAL;
    e.elfLogFont.lfCharSet = static_cast<BYTE>(f.charSet);
    e.elfLogFont.lfOutPrecision = OUT_STROKE_PRECIS;
    e.elfLogFont.lfClipPrecision = CLIP_STROKE_PRECIS;
    CopyName(f.face, e.elfLogFont.lfFaceName);
    CopyName(f.fullName, e.elfFullName);
    CopyName(u"Regular", e.elfStyle);
    NEWTEXTMETRICW tm{};
    KxGdiFont font(e.elfLogFont);
    if (const KxFontFace* face = font.Face()) {
      static_cast<TEXTMETRICW&>(tm) = KxTextMetricsOf(font, face->Metrics());
      tm.ntmSizeEM = face->Metrics().unitsPerEm;
      tm.ntmCellHeight = static_cast<UINT>(tm.tmHeight);
      tm.ntmAvgWidth = static_cast<UINT>(tm.tmAveCharWidth);
    }
    e.elfLogFont.lfPitchAndFamily = static_cast<BYTE>(
        (tm.tmPitchAndFamily & 0xF0) | ((tm.tmPitchAndFamily & TMPF_FIXED_PITCH) != 0 ? VARIABLE_PITCH : FIXED_PITCH));
    answer = proc(&e.elfLogFont, &tm, TRUETYPE_FONTTYPE, data);
    if (answer == 0) break;
  }
  return answer;
}

LONG KxPublishFontRegistry() {
  HKEY key = nullptr;
  LONG status = RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", 0,
                                nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key, nullptr);
  if (status != ERROR_SUCCESS) return status;
  for (const KxInstalledFace& face : KxInstalledFaces()) {
    const std::u16string name = face.fullName + u" (TrueType)";
    const std::u16string file = quarn::utf::ToUtf16(face.file);
    status = RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(file.c_str()),
                            static_cast<DWORD>((file.size() + 1) * sizeof(WCHAR)));
    if (status != ERROR_SUCCESS) break;
  }
  RegCloseKey(key);
  return status;
}
