/*
 * Maps code-page ids to names and GDI character sets through two fixed tables, and names back to
 * ids by a substring search. The position in the name table is the id, and the charset table
 * covers only its upper part, shifted by kFirstOwnCharSetId. Reordering the names would therefore
 * change the meaning of ids, the charsets paired with them and which name a search finds first.
 */
#include "document/settings/CodePageNames.h"

#include <array>
#include <string>

#include "platform/win32/CodePage.h"

namespace {

constexpr std::array<const char16_t*, kKxCodePageCount> kNames = {
    u"system",    u"ascii",     u"iso8859-1", u"iso8859-2", u"iso8859-3", u"iso8859-4", u"iso8859-5", u"iso8859-6",
    u"iso8859-7", u"iso8859-8", u"iso8859-9", u"dos437",    u"dos850",    u"dos852",    u"dos855",    u"dos857",
    u"dos860",    u"dos861",    u"dos863",    u"dos864",    u"dos865",    u"dos869",    u"dos932",    u"mac-roman",
    u"big5",      u"ksc5601",   u"johab",     u"dos866",    u"ansi_1250", u"ansi_1251", u"ansi_1252", u"gb2312",
    u"ansi_1253", u"ansi_1254", u"ansi_1255", u"ansi_1256", u"ansi_1257", u"ansi_874",  u"ansi_932",  u"ansi_936",
    u"ansi_949",  u"ansi_950",  u"ansi_1361", u"ansi_1200", u"ansi_1258"};

constexpr int kFirstOwnCharSetId = 28;
// Charsets of ids 28..44.
constexpr std::array<int, kKxCodePageCount - kFirstOwnCharSetId> kCharSets = {
    238, 204, 0, 134, 161, 162, 177, 178, 186, 222, 128, 134, 129, 136, 130, 0, 163};

// The search text lives in a 12-character buffer with its terminator.
constexpr int kLongestSearchText = 11;

// The number as bare digits, such as 1252, which the search then finds inside a longer name; empty
// when the query gives 0.
std::u16string AnsiCodePageText() {
  const UINT codePage = GetACP();
  if (codePage == 0) return {};
  const std::string digits = std::to_string(codePage);
  return std::u16string(digits.begin(), digits.end());
}

bool IsSystemName(const CString& name) {
  return name.CompareNoCase(CString(u"system")) == 0 || name.CompareNoCase(CString(u"none")) == 0;
}

}  // namespace

CString KxCodePageIdToName(int id) {
  if (id < 0 || id >= kKxCodePageCount) return CString(kNames[0]);
  return CString(kNames[static_cast<std::size_t>(id)]);
}

int KxCodePageIdFromName(const CString* name) {
  std::u16string search;
  if (name == nullptr || IsSystemName(*name)) {
    search = AnsiCodePageText();
  } else {
    search = std::u16string(name->GetString(), static_cast<std::size_t>(name->GetLength()));
  }
  if (search.empty() || search.size() > static_cast<std::size_t>(kLongestSearchText)) return 0;
  for (int id = 0; id < kKxCodePageCount; ++id) {
    // Part of a name is enough and the lowest id wins: 1252 is found in ansi_1252, id 30, and 850
    // in dos850, id 12.
    if (std::u16string_view(kNames[static_cast<std::size_t>(id)]).find(search) != std::u16string_view::npos) {
      return id;
    }
  }
  return 0;
}

int KxCodePageCharSet(int id) {
  // Catches negative ids too, so the index below cannot go under 0. Id 30 gives index 30 - 28 = 2,
  // charset 0.
  if (id < kFirstOwnCharSetId) return kKxDefaultCharSet;
  if (id >= kKxCodePageCount) return kCharSets.back();
  return kCharSets[static_cast<std::size_t>(id - kFirstOwnCharSetId)];
}
