/*
 * Checks the list of installed fonts a document offers: face names, full names and charsets in
 * three arrays that share one index. The list is there from the first question on, also when two
 * threads ask at once, and List fills it anew. A full name also has to lead to the font's entry in
 * the registry.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "platform/win32/Registry.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

// Compares exactly and gives -1 when the name is absent. The result also serves as index into the
// parallel arrays, so it must be checked first.
INT_PTR IndexOf(const CStringArray& names, const CString& name) {
  for (INT_PTR i = 0; i < names.GetSize(); ++i)
    if (names[i] == name) return i;
  return -1;
}

TEST(DataBaseInstalledFonts, ANewDocumentListsTheTrueTypeFamiliesWithTheirFullNamesAndCharsets) {
  quarn::test::TempDir dir;
  quarn::test::ScopedEnvironment environment;
  environment.Set("QUARN_REGISTRY_FILE", (dir / "registry.ini").string());
  // Closed after the variable is set, so that a store opened earlier is not used any further.
  quarn::registry::CloseStore();

  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
  const KxInstalledFonts& fonts = KxInstalledFonts::Of(*document);
  ASSERT_GT(fonts.FaceNames().GetSize(), 0);
  EXPECT_EQ(fonts.FaceNames().GetSize(), fonts.FullNames().GetSize());
  EXPECT_EQ(fonts.FaceNames().GetSize(), fonts.CharSets().GetSize());
  // The face drawings name by default is there, under its own name.
  for (const CString& face : {CString(u"Arial"), CString(u"Liberation Sans")}) {
    const INT_PTR i = IndexOf(fonts.FaceNames(), face);
    ASSERT_GE(i, 0);
    EXPECT_EQ(face, fonts.FullNames()[i]);
    EXPECT_EQ(0, fonts.CharSets()[i]);
  }

  // Listing again replaces the tables; the full name finds the face's file in the registry.
  const INT_PTR count = fonts.FaceNames().GetSize();
  KxInstalledFonts::Of(*document).List();
  EXPECT_EQ(count, fonts.FaceNames().GetSize());
  // Windows names the registry value by the full name and this suffix, as in "Arial (TrueType)".
  const CString value = fonts.FullNames()[IndexOf(fonts.FaceNames(), CString(u"Arial"))] + u" (TrueType)";
  HKEY key = nullptr;
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts",
                                         0, KEY_READ, &key));
  DWORD size = 0;
  // Without a buffer the call reports the size in bytes. More than 2 means more than the closing
  // zero of a UTF-16 string.
  EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExW(key, value.GetString(), nullptr, nullptr, nullptr, &size));
  EXPECT_GT(size, 2u);
  RegCloseKey(key);
  quarn::registry::CloseStore();
}

TEST(DataBaseInstalledFonts, TwoThreadsAskingFirstAtOnceSeeOneListing) {
  // This document is listed explicitly, and its count is what the two threads must see.
  KxObjectRef<CQUARNDataBase> relisted = KxMakeObject<CQUARNDataBase>();
  KxInstalledFonts::Of(*relisted).List();
  const INT_PTR families = KxInstalledFonts::Of(*relisted).FaceNames().GetSize();
  ASSERT_GT(families, 0);

  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
  const KxInstalledFonts& fonts = KxInstalledFonts::Of(*document);
  // Each thread writes its own element, and both are read after the joins, so the test adds no
  // race itself.
  INT_PTR seen[2] = {};
  std::thread first([&] { seen[0] = fonts.FaceNames().GetSize(); });
  // The threads ask for different arrays: whichever comes first, the other must not see a
  // half-filled list.
  std::thread second([&] { seen[1] = fonts.CharSets().GetSize(); });
  first.join();
  second.join();
  EXPECT_EQ(families, seen[0]);
  EXPECT_EQ(families, seen[1]);
  EXPECT_EQ(families, fonts.FullNames().GetSize());
}

}  // namespace
