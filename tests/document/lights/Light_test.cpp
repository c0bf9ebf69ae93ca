/*
 * Checks the fixed-size binary record of one light by comparing it with byte tables written out by
 * hand. A default light is stored and matched against one table; a second light is loaded, read
 * back through its getters and stored again, so reading and writing are held to the same layout.
 * Comparisons go through hex text, which makes a failing byte readable in the test output. The
 * last tests load an odd name ending and records cut short, where the light must mend the name or
 * stay as it was.
 */
#include "document/lights/Light.h"

#include <gtest/gtest.h>

#include "platform/mfc/ArchiveException.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::HexBytes;
using quarn::test::LoadBytes;
using quarn::test::StoreBytes;
using quarn::test::ToHex;

// A new light: "DEFAULT", enabled, the default colours, spot and attenuation.
std::vector<std::uint8_t> DefaultLightBytes() {
  // Numbers are little-endian doubles, so 000000000000F03F is 1.0. The record is 32 name bytes,
  // one enabled byte and 24 doubles: 32 + 1 + 24 * 8 = 225 bytes.
  return HexBytes(R"(
    44454641554C5400 0000000000000000 0000000000000000 0000000000000000  # "DEFAULT"
    01                                                                   # enabled
    0000000000000000 0000000000000000 000000000000F03F 000000000000F03F  # position 0 0 1 1
    9A9999999999D93F 9A9999999999D93F 9A9999999999D93F 000000000000F03F  # ambient 0.4 0.4 0.4 1
    333333333333D33F 333333333333D33F 333333333333D33F 000000000000F03F  # diffuse 0.3 0.3 0.3 1
    000000000000F03F 000000000000F03F 000000000000F03F 000000000000F03F  # specular 1 1 1 1
    0000000000000000 0000000000000000 000000000000F0BF                   # spot target 0 0 -1
    0000000000000000 | 0000000000806640                                  # exponent 0, cut-off 180
    000000000000F03F | 0000000000000000 | 0000000000000000               # attenuation 1 0 0
  )");
}

// "LAMP", off, with a stray byte after the name's terminator and a 32nd name
// byte that is not a terminator.
std::vector<std::uint8_t> LampBytes(const char* lastNameByte) {
  // The literal is split after 31 name bytes so that lastNameByte lands exactly on the 32nd. The
  // stray 58 sits at offset 5, behind the terminator at offset 4, where a reader of the name does
  // not see it.
  return HexBytes(std::string(R"(
    4C414D5000580000 0000000000000000 0000000000000000 00000000000000)") +
                  lastNameByte + R"(
    00
    000000000000F03F 0000000000000040 0000000000000840 0000000000000000  # position 1 2 3 0
    0000000000000000 0000000000000000 0000000000000000 000000000000F03F  # ambient 0 0 0 1
    000000000000E03F 000000000000E03F 000000000000E03F 000000000000F03F  # diffuse 0.5
    0000000000000000 0000000000000000 0000000000000000 000000000000F03F  # specular 0 0 0 1
    000000000000F03F 0000000000000040 0000000000000000                   # spot target 1 2 0
    0000000000002440 | 0000000000003E40                                  # exponent 10, cut-off 30
    000000000000F03F | 000000000000E03F | 0000000000000000               # attenuation 1 0.5 0
  )");
}

// The size is compared first, so a field added or dropped shows up as a plain number before the
// long hex texts differ.
TEST(LightRecord, NewLightStoresTheDefaults) {
  CKxLight light;
  const auto bytes = StoreBytes({}, [&](CKxArchive& a) { light.SerializeNative(a); });
  EXPECT_EQ(CKxLight::kRecordBytes, bytes.size());
  EXPECT_EQ(ToHex(DefaultLightBytes()), ToHex(bytes));
}

// The record has no version gates and always full doubles: the same bytes in
// an old float-switched archive and in the internet form.
class LightRecordVersions : public testing::TestWithParam<quarn::test::ArchiveSetup> {};

// The stray byte after "LAMP" must come back too, so a light has to keep its raw name bytes and
// not rebuild the field from the visible text.
TEST_P(LightRecordVersions, RoundTripsByteForByte) {
  CKxLight light;
  const auto bytes = LampBytes("00");
  EXPECT_EQ(0u, LoadBytes(GetParam(), bytes, [&](CKxArchive& a) { light.SerializeNative(a); }));
  EXPECT_EQ(CString(u"LAMP"), light.GetName());
  EXPECT_FALSE(light.IsEnabled());
  EXPECT_EQ((CKxLight::Vector4{1, 2, 3, 0}), light.GetPosition());
  EXPECT_EQ((CKxLight::Vector3{1, 2, 0}), light.GetSpotTarget());
  EXPECT_EQ(30.0, light.GetSpotCutoff());
  EXPECT_EQ(0.5, light.GetLinearAttenuation());
  EXPECT_EQ(ToHex(bytes), ToHex(StoreBytes(GetParam(), [&](CKxArchive& a) { light.SerializeNative(a); })));
  EXPECT_EQ(ToHex(bytes), ToHex(StoreBytes(GetParam(), [&](CKxArchive& a) { light.SerializeInternet(a); })));
}

INSTANTIATE_TEST_SUITE_P(EveryVersion, LightRecordVersions,
                         testing::Values(quarn::test::ArchiveSetup{3, 1, true}, quarn::test::ArchiveSetup{4, 5, true},
                                         quarn::test::ArchiveSetup{5, 1}));

// Loading 41 in the last place and storing again gives 00 there, while the stray 58 further up
// survives: only the 32nd byte is forced.
TEST(LightRecord, TheThirtySecondNameByteIsTakenAsTheTerminator) {
  CKxLight light;
  LoadBytes({}, LampBytes("41"), [&](CKxArchive& a) { light.SerializeNative(a); });
  EXPECT_EQ(CString(u"LAMP"), light.GetName());
  EXPECT_EQ(ToHex(LampBytes("00")), ToHex(StoreBytes({}, [&](CKxArchive& a) { light.SerializeNative(a); })));
}

TEST(LightRecord, ACutRecordEndsInTheArchiveExceptionAndLeavesTheLight) {
  const auto whole = LampBytes("00");
  // The cuts fall before the first byte, inside the name, right after the enabled byte, and one
  // byte short of the end. With 33 or 224 bytes the whole name has been read, yet the light must
  // still be called DEFAULT, so nothing may be taken over until the full record is in.
  for (const std::size_t keep : {std::size_t{0}, std::size_t{31}, std::size_t{33}, whole.size() - 1}) {
    CKxLight light;
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(keep));
    EXPECT_THROW(LoadBytes({}, cut, [&](CKxArchive& a) { light.SerializeNative(a); }), CArchiveException) << keep;
    EXPECT_EQ(CString(u"DEFAULT"), light.GetName()) << keep;
    EXPECT_EQ((CKxLight::Vector4{0, 0, 1, 1}), light.GetPosition()) << keep;
  }
}

}  // namespace
