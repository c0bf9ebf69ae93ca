// The object-type codes and their type names: one name per code, each code
// of the record once, and only the exact spelling names a code.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/object/ObjectFactory.h"

namespace {

TEST(ObjectTypeNames, EveryCodeHasOneNameThatGivesItBack) {
  std::set<DWORD> codes;
  for (const auto& [name, code] : kKxObjectTypeNames) {
    EXPECT_TRUE(codes.insert(code).second) << code << " named twice";
    EXPECT_EQ(code, KxTypeCodeNamed(name));
    EXPECT_EQ(name, KxTypeNameOf(code));
  }
  for (DWORD code = kKxFirstTypeCode; code <= kKxLastTypeCode; ++code) EXPECT_EQ(1u, codes.count(code)) << code;
}

TEST(ObjectTypeNames, OnlyTheExactSpellingNamesACode) {
  EXPECT_EQ(static_cast<DWORD>(kxTypeArc), KxTypeCodeNamed(u"KXARC"));
  for (const char16_t* name : {u"kxarc", u"KXARC ", u"KXAR", u"", u"KXNOTHING"}) {
    EXPECT_EQ(0u, KxTypeCodeNamed(name)) << std::u16string(name).size();
  }
  EXPECT_EQ(std::u16string(), KxTypeNameOf(0));
  EXPECT_EQ(std::u16string(), KxTypeNameOf(kKxLastTypeCode + 1));
}

}  // namespace
