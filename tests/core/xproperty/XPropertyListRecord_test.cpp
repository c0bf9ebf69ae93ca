// The native record of a list holding a figure with two extended properties,
// byte for byte at every version gate of the property record.

#include <gtest/gtest.h>

#include "core/object/ObjectFactory.h"
#include "core/object/ObjectRef.h"
#include "core/xproperty/XProperty.h"
#include "core/xproperty/XVariantShapes.h"
#include "platform/mfc/FileException.h"
#include "platform/mfc/MemFile.h"
#include "tests/core/xproperty/XHex.h"
#include "tests/core/xproperty/XTestDocument.h"

namespace {

using quarn::test::PropertyFigure;
using xhex::Bytes;
using xhex::Join;

// Built before the tests run, so that the reader can turn the class code found in an image into a
// PropertyFigure.
const KxObjectFactoryRegistration figureFactory(PropertyFigure::kCode, &PropertyFigure::Create);

// Three little-endian doubles of eight bytes each, 24 in all.
const std::vector<BYTE> kPoint = Bytes("000000000000f03f 0000000000000040 0000000000000840");  // 1, 2, 3

// The list record around one figure (tag 0x0201) whose property list holds
// the two given property records.
std::vector<BYTE> ListImage(const std::vector<BYTE>& first, const std::vector<BYTE>& second) {
  // In order: one figure, its class code, its tag with the low byte first, two properties, and
  // then the member code 0x10 before each property record.
  return Join({Bytes("01000000 | 04000000 | 0102 | 02000000 | 10000000"), first, Bytes("10000000"), second});
}

// Here a name is preceded by its length, padded to a multiple of eight: the 11 letters of
// ATRIB_CONST take 16 bytes, POS takes 8. After the property code comes a two-byte value length, 4
// for the integer and 0x18 = 24 for the point.
std::vector<BYTE> Named8Image() {
  return ListImage(Join({Bytes("10000000"), xhex::Field("ATRIB_CONST", 16), Bytes("2e040000 0400 01000000")}),
                   Join({Bytes("08000000 504f530000000000 f3030000 1800"), kPoint}));
}

struct VersionCase {
  int major;
  int minor;
  std::vector<BYTE> image;
  // What the properties read back as: names and codes.
  const char* firstName;
  DWORD firstCode;
  const char* secondName;
};

std::vector<VersionCase> Cases() {
  // This form has a fixed name field of 512 bytes and no value length, so the reader must know the
  // size from the property code.
  const auto named512 = ListImage(Join({xhex::Field("ATRIB_CONST", 512), Bytes("2e040000 01000000")}),
                                  Join({xhex::Field("POS", 512), Bytes("f3030000"), kPoint}));
  // No name is stored, and the integer goes out under the code 0x042f instead of 0x042e. It
  // therefore reads back as XD_LONG under a default name.
  const auto unnamed = ListImage(Bytes("2f040000 01000000"), Join({Bytes("f3030000"), kPoint}));
  // Fixed-size records: eight bytes of code and zeros, then a value area of 256 bytes. 4 + 252 and
  // 24 + 232 both come to 256, so both properties take 264 bytes.
  const auto exchange = ListImage(Join({Bytes("2e040000 00000000 01000000"), xhex::Zeros(252)}),
                                  Join({Bytes("f3030000 00000000"), kPoint, xhex::Zeros(232)}));
  // The layout changes at 3.5, 4.0 and 4.1 and then stays the same up to 4.7. Names survive from
  // 4.0 on.
  return {
      {3, 4, exchange, "KX_XPROPERTIES", XD_INT, "KX_XPROPERTIES"},
      {3, 5, unnamed, "KX_XPROPERTIES", XD_LONG, "KX_XPROPERTIES"},
      {4, 0, named512, "ATRIB_CONST", XD_INT, "POS"},
      {4, 1, Named8Image(), "ATRIB_CONST", XD_INT, "POS"},
      {4, 6, Named8Image(), "ATRIB_CONST", XD_INT, "POS"},
      {4, 7, Named8Image(), "ATRIB_CONST", XD_INT, "POS"},
  };
}

// Returns void because ASSERT_NE leaves the function with a plain return; MakeList, which has a
// result, could not use it. The list takes over the figure.
void AddFigure(CKxObList& list) {
  auto* figure = new PropertyFigure(0x0201);
  CKxXPropertyList& properties = figure->GetXProperties();
  properties.SetInt("ATRIB_CONST", 1);
  ASSERT_NE(properties.AddValueProperty(u"POS", XD_WORLDPOS, kxxvariant::FromPoint({1, 2, 3}).get()), nullptr);
  list.Add(figure);
}

KxObjectRef<CKxObList> MakeList() {
  auto list = KxMakeObject<CKxObList>();
  AddFigure(*list);
  return list;
}

std::vector<BYTE> Store(CKxObList& list, int major, int minor) {
  CMemFile file;
  {
    CKxArchive archive(&file, CArchive::store);
    // The version selects the record layout, so it has to be set before anything is serialized.
    archive.SetVersion(major, minor);
    list.SerializeNative(archive);
    // Closing flushes the archive's buffer into the file; the data is read only after that.
    archive.Close();
  }
  const auto data = file.GetData();
  return {data.begin(), data.end()};
}

// Takes the image by value: the memory file works on this copy, which lives until the read is
// over, and the caller's bytes stay as they are.
KxObjectRef<CKxObList> Load(std::vector<BYTE> image, int major, int minor) {
  auto list = KxMakeObject<CKxObList>();
  CMemFile file(image.data(), static_cast<UINT>(image.size()));
  CKxArchive archive(&file, CArchive::load);
  archive.SetVersion(major, minor);
  list->SerializeNative(archive);
  // A reader that stops early would otherwise pass unnoticed. Damaged images leave by exception
  // before this point.
  EXPECT_EQ(archive.GetRemainingBytes(), 0u);
  return list;
}

TEST(CKxXPropertyListRecordTest, WritesEachVersionByteForByte) {
  for (const auto& c : Cases()) {
    const auto list = MakeList();
    EXPECT_EQ(Store(*list, c.major, c.minor), c.image) << c.major << "." << c.minor;
  }
}

TEST(CKxXPropertyListRecordTest, ReadsEachVersionBack) {
  for (const auto& c : Cases()) {
    SCOPED_TRACE(testing::Message() << c.major << "." << c.minor);
    const auto list = Load(c.image, c.major, c.minor);
    ASSERT_EQ(list->GetCount(), 1);
    auto* figure = static_cast<PropertyFigure*>(list->GetHead());
    EXPECT_EQ(figure->tag, 0x0201);
    CKxXPropertyList& properties = figure->GetXProperties();
    ASSERT_EQ(properties.GetCount(), 2);
    CKxXProperty* first = properties.GetItemProperty(0);
    CKxXProperty* second = properties.GetItemProperty(1);
    EXPECT_EQ(first->GetName(), c.firstName);
    EXPECT_EQ(first->GetCode(), c.firstCode);
    // Reading must also link the property to the list that now holds it; the stored bytes carry no
    // such link.
    EXPECT_EQ(first->GetOwnerXList(), &properties);
    KxXValueRecord record;
    CKxXProperty::GetValueRecord(first->GetXValue(), record);
    EXPECT_EQ(record.Integer(), 1);
    EXPECT_EQ(second->GetName(), c.secondName);
    ASSERT_EQ(second->GetCode(), static_cast<DWORD>(XD_WORLDPOS));
    CKxXProperty::GetValueRecord(second->GetXValue(), record);
    EXPECT_EQ(record.Point().y, 2.0);
    // Holds for the lossy versions as well: a default name is not written, and XD_LONG goes out
    // under the code it was read from.
    EXPECT_EQ(Store(*list, c.major, c.minor), c.image) << "written again unchanged";
  }
}

TEST(CKxXPropertyListRecordTest, ErasedPropertiesAreNotStored) {
  const auto list = MakeList();
  auto* figure = static_cast<PropertyFigure*>(list->GetHead());
  // The property is only marked and stays in the list, so the writer has to leave it out of both
  // the records and the count, which becomes 1 in the image below.
  figure->GetXProperties().GetItemProperty(0)->MarkDeleted();
  const auto image = Store(*list, 4, 1);
  EXPECT_EQ(image,
            Join({Bytes("01000000 04000000 0102 01000000 10000000 08000000 504f530000000000 f3030000 1800"), kPoint}));
}

TEST(CKxXPropertyListRecordTest, TheInternetFormCarriesNoProperties) {
  const auto list = MakeList();
  CMemFile file;
  {
    CKxArchive archive(&file, CArchive::store);
    static_cast<PropertyFigure*>(list->GetHead())->GetXProperties().SerializeInternet(archive);
    archive.Close();
  }
  EXPECT_TRUE(file.GetData().empty());
}

TEST(CKxXPropertyListRecordTest, DamagedImagesEndInTheirExceptionsWithoutLeftovers) {
  // Compared with the count at the start, not with 0, so figures alive elsewhere do not matter.
  const int before = PropertyFigure::liveCount;
  const auto image = Named8Image();
  // Cut inside every field of the second property: the record reader ends in
  // the end-of-file exception.
  for (size_t cut = 40; cut < image.size(); cut += 7) {
    std::vector<BYTE> shortImage(image.begin(), image.begin() + static_cast<long>(cut));
    EXPECT_THROW(Load(shortImage, 4, 1), CArchiveException) << cut;
  }
  // A property count the data cannot hold, or a member code with no class,
  // ends in the list's generic file error.
  const auto oversized = Join({Bytes("01000000 04000000 0102 00ca9a3b 10000000"), xhex::Zeros(12)});
  const auto wrongCode = Join({Bytes("01000000 04000000 0102 01000000 17000000"), xhex::Zeros(12)});
  for (const auto& damaged : {oversized, wrongCode}) {
    try {
      Load(damaged, 4, 1);
      ADD_FAILURE() << "no exception";
    } catch (const CFileException& e) {
      EXPECT_EQ(e.m_cause, CFileException::genericException);
    }
  }
  EXPECT_EQ(PropertyFigure::liveCount, before) << "every figure read so far was released";
}

TEST(CKxXPropertyListRecordTest, ANegativeValueLengthIsADamagedRecord) {
  auto image = Named8Image();
  // The first property's value length (0x0004) becomes 0xFFFF.
  const size_t at = 4 + 4 + 2 + 4 + 4 + 4 + 16 + 4;
  // Confirms the offset before the bytes are changed, so a new layout fails here and not with a
  // misleading exception.
  ASSERT_EQ(image[at], 0x04);
  // Both bytes are needed: as a signed 16-bit number 0xFFFF is -1, whereas 0x00FF would be a
  // positive length of 255.
  image[at] = 0xFF;
  image[at + 1] = 0xFF;
  EXPECT_THROW(Load(image, 4, 1), CArchiveException);
}

}  // namespace
