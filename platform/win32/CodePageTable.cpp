/*
 * Turns code-page numbers into the names iconv knows, by searching tables fixed at compile time.
 * The special numbers 0 to 3 have no entry in the name table, so a number goes through Resolve
 * first and the result is then given to IconvName. A second, smaller table pairs ANSI pages with
 * OEM pages. Both tables are constant, so searching them needs no lock.
 */
#include "platform/win32/CodePageTable.h"

#include "platform/win32/CodePage.h"
#include "platform/win32/Settings.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quarn::codepage {
namespace {

struct Entry {
  UINT codePage;
  const char* iconvName;
};

// Sorted by code page. The Windows code pages map to the glibc converters of the
// same tables (CP932 is the Microsoft variant of Shift-JIS, CP949 is UHC).
constexpr std::array kTable = std::to_array<Entry>({
    {437, "CP437"},
    {737, "CP737"},
    {775, "CP775"},
    {850, "CP850"},
    {852, "CP852"},
    {855, "CP855"},
    {857, "CP857"},
    {858, "CP858"},
    {860, "CP860"},
    {861, "CP861"},
    {862, "CP862"},
    {863, "CP863"},
    {864, "CP864"},
    {865, "CP865"},
    {866, "CP866"},
    {869, "CP869"},
    {874, "WINDOWS-874"},
    {932, "CP932"},
    {936, "CP936"},
    {949, "CP949"},
    {950, "BIG5"},
    // 1000 is how the drawing's code-page list names Mac Roman (elsewhere 10000).
    {1000, "MACINTOSH"},
    {1250, "CP1250"},
    {1251, "CP1251"},
    {1252, "CP1252"},
    {1253, "CP1253"},
    {1254, "CP1254"},
    {1255, "CP1255"},
    {1256, "CP1256"},
    {1257, "CP1257"},
    {1258, "CP1258"},
    {1361, "JOHAB"},
    {10000, "MACINTOSH"},
    {10007, "MAC-CYRILLIC"},
    {10029, "MAC-CENTRALEUROPE"},
    {20127, "ANSI_X3.4-1968"},
    {20866, "KOI8-R"},
    {20932, "EUC-JP"},
    {20936, "GB2312"},
    {21866, "KOI8-U"},
    {28591, "ISO-8859-1"},
    {28592, "ISO-8859-2"},
    {28593, "ISO-8859-3"},
    {28594, "ISO-8859-4"},
    {28595, "ISO-8859-5"},
    {28596, "ISO-8859-6"},
    {28597, "ISO-8859-7"},
    {28598, "ISO-8859-8"},
    {28599, "ISO-8859-9"},
    {28600, "ISO-8859-10"},
    {28601, "ISO-8859-11"},
    {28603, "ISO-8859-13"},
    {28604, "ISO-8859-14"},
    {28605, "ISO-8859-15"},
    {28606, "ISO-8859-16"},
    {51932, "EUC-JP"},
    {51949, "EUC-KR"},
    {54936, "GB18030"},
});

// IconvName searches by halves and could miss an entry that is out of order, so a misplaced one
// stops the build. A new page has to go in at its numeric place.
static_assert(std::is_sorted(kTable.begin(), kTable.end(),
                             [](const Entry& a, const Entry& b) { return a.codePage < b.codePage; }));

// Pairs of (ANSI, OEM) code pages as a system locale sets them.
constexpr std::array<std::pair<UINT, UINT>, 13> kOemForAnsi = {{
    {874, 874},
    {932, 932},
    {936, 936},
    {949, 949},
    {950, 950},
    {1250, 852},
    {1251, 866},
    {1252, 437},
    {1253, 737},
    {1254, 857},
    {1255, 862},
    {1256, 864},
    {1257, 775},
}};

}  // namespace

UINT Resolve(UINT codePage) {
  switch (codePage) {
    case CP_ACP:
    case CP_THREAD_ACP:
      return GetACP();
    case CP_OEMCP:
      return GetOEMCP();
    // Of the two Mac Roman entries in the table, 1000 and 10000, this picks the second; both lead
    // to the same converter.
    case CP_MACCP:
      return 10000;
    default:
      return codePage;
  }
}

const char* IconvName(UINT codePage) {
  const auto* found = std::lower_bound(kTable.begin(), kTable.end(), codePage,
                                       [](const Entry& entry, UINT wanted) { return entry.codePage < wanted; });
  // lower_bound gives the first entry not below the wanted number, which may be another page: 951
  // lands on 1000, and 65001 runs off the end. Both give null.
  if (found == kTable.end() || found->codePage != codePage) return nullptr;
  return found->iconvName;
}

UINT OemCodePageFor(UINT ansiCodePage) {
  for (const auto& [ansi, oem] : kOemForAnsi) {
    if (ansi == ansiCodePage) return oem;
  }
  // An ANSI page without a pair falls back to 437: 1258 gives 437, while 1251 is listed and gives
  // 866.
  return 437;
}

}  // namespace quarn::codepage
