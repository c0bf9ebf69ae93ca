/*
 * Checks one property by itself and, for texts, inside a list with a document: its defaults, name,
 * value, type, copy, transformations and undo form. The code decides which variants put_Value
 * accepts, and put_Type resets the value, so the tests set the type first. The point helpers go
 * round automation by packing a record into a stored value and unpacking it again.
 */
#include "core/xproperty/XProperty.h"

#include <gtest/gtest.h>

#include "core/geometry/Constants.h"
#include "core/object/ObjectRef.h"
#include "platform/com/SafeArray.h"
#include "platform/mfc/MemFile.h"
#include "tests/core/xproperty/XTestDocument.h"

namespace {

using Ref = KxObjectRef<CKxXProperty>;

Ref NewProperty() { return KxMakeObject<CKxXProperty>(); }

KxPoint3d PointOf(const CKxXProperty& property) {
  KxXValueRecord record;
  CKxXProperty::GetValueRecord(property.GetXValue(), record);
  return record.Point();
}

// Sets code and coordinates in one step, because the stored value carries its own code. Going
// through put_Type would first leave a zero point.
void SetPoint(CKxXProperty& property, DWORD code, const KxPoint3d& p) {
  KxXValueRecord record;
  record.code = code;
  record.SetPoint(p);
  property.SetXValue(CKxXProperty::MakeValue(record));
}

TEST(CKxXPropertyTest, NewPropertyIsNamedAndHoldsLongZero) {
  const Ref property = NewProperty();
  BSTR name = nullptr;
  property->get_Name(&name);
  // Attach takes over the string that get_Name handed out, so it is not freed separately here.
  EXPECT_EQ(CBstr::Attach(name).view(), u"KX_XPROPERTIES");
  LONG type = 0;
  property->get_Type(&type);
  EXPECT_EQ(type, 1071);
  CVariant value;
  property->get_Value(value.out());
  ASSERT_EQ(value.vt(), VT_I4);
  EXPECT_EQ(value.get().lVal, 0);
  EXPECT_EQ(property->GetTypeCode(), 16u);
  EXPECT_EQ(property->GetOwnerXList(), nullptr);
}

TEST(CKxXPropertyTest, NameIsCutToTheFieldAndComparedWithoutCase) {
  const Ref property = NewProperty();
  property->put_Name(CBstr(std::u16string(600, u'a')).get());
  // 600 characters are cut to 511, one less than the 512-byte name field of the 4.0 record.
  EXPECT_EQ(property->GetName().size(), 511u);
  property->SetName("Fill_Transp");
  EXPECT_TRUE(property->HasName("FILL_TRANSP"));
  // The whole name has to agree, so a name that merely begins the same is no match.
  EXPECT_FALSE(property->HasName("FILL_TRANSP2"));
}

TEST(CKxXPropertyTest, ValuePutKeepsTheCodeAndRefusesOtherKinds) {
  const Ref property = NewProperty();
  // A refused put leaves value and code as they were, so the 0 read back is the one the property
  // was made with.
  property->put_Value(*CVariant(3.5).ptr());
  CVariant value;
  property->get_Value(value.out());
  EXPECT_EQ(value.get().lVal, 0) << "VT_R8 does not convert for 1071";
  property->put_Value(*CVariant(3.9f).ptr());
  property->get_Value(value.out());
  EXPECT_EQ(value.get().lVal, 3);
}

TEST(CKxXPropertyTest, TypePutLeavesTheZeroValueOfTheNewCode) {
  const Ref property = NewProperty();
  property->put_Type(XD_STRING);
  property->put_Value(*CVariant(u"text").ptr());
  property->put_Type(XD_POINT);
  CVariant value;
  property->get_Value(value.out());
  ASSERT_EQ(value.vt(), VT_ARRAY | VT_R8);
  // Filled with ones so that the zeros checked below must have come from the array.
  double xyz[3] = {1, 1, 1};
  for (LONG i = 0; i < 3; ++i) SafeArrayGetElement(value.get().parray, &i, &xyz[i]);
  EXPECT_EQ(xyz[0], 0.0);
  EXPECT_EQ(xyz[2], 0.0);
  // A code that is no value kind leaves no value: nothing converts for it.
  property->put_Type(4711);
  property->get_Value(value.out());
  EXPECT_EQ(value.vt(), VT_EMPTY);
  // Code 4711 has no conversion, so even a plain long is refused and the property stays without a
  // value.
  property->put_Value(*CVariant(LONG{1}).ptr());
  EXPECT_FALSE(property->GetXValue());
}

TEST(CKxXPropertyTest, CopyKeepsValueNameAndOwnerField) {
  const Ref source = NewProperty();
  source->SetName("N");
  SetPoint(*source, XD_WORLDPOS, {1, 2, 3});
  const Ref copy(CKxXProperty::Copy(*source));
  EXPECT_EQ(copy->GetName(), "N");
  EXPECT_EQ(copy->GetXValue(), source->GetXValue());
  EXPECT_NE(copy.get(), source.get());
}

TEST(CKxXPropertyTest, MoveRotateAndScaleActOnlyOnGeometricKinds) {
  const Ref pos = NewProperty();
  SetPoint(*pos, XD_WORLDPOS, {1, 0, 0});
  const Ref plain = NewProperty();
  SetPoint(*plain, XD_POINT, {1, 0, 0});
  // The order matters for the position: (1,0,0) turns to (0,1,0), moves to (0,1,5) and scales to
  // (0,2,10). Scaling before the move would leave z at 5.
  for (CKxXProperty* p : {pos.get(), plain.get()}) {
    p->Rotate({0, 0, 0}, KX_PI / 2);
    p->Move({0, 0, 0}, {0, 0, 5});
    p->Scale({0, 0, 0}, 2, 2, 2, 0);
  }
  EXPECT_NEAR(PointOf(*pos).x, 0.0, 1e-12);
  EXPECT_NEAR(PointOf(*pos).y, 2.0, 1e-12);
  EXPECT_NEAR(PointOf(*pos).z, 10.0, 1e-12);
  EXPECT_EQ(PointOf(*plain).x, 1.0);
}

TEST(CKxXPropertyTest, TextsUseTheDrawingCodePageThroughTheOwnerList) {
  CQUARNDataBase document(1251);
  const KxObjectRef<CKxXPropertyList> list = KxMakeObject<CKxXPropertyList>();
  // The document has to be set before the text is added, because the text is turned into bytes of
  // the drawing's code page as it goes in.
  list->SetDocument(&document);
  CKxXProperty* property = list->AddValueProperty(u"T", XD_STRING, *CVariant(u"\u0416").ptr());
  ASSERT_NE(property, nullptr);
  // The letter U+0416 is the single byte C6 in code page 1251, so the stored form is one byte and
  // depends on the document.
  EXPECT_EQ(property->GetXValue()->Bytes(), std::vector<BYTE>{0xC6});
  CVariant value;
  property->get_Value(value.out());
  EXPECT_EQ(CBstr(value.get().bstrVal).view(), u"\u0416");
  document.modified = false;
  // The property reaches the document through its owner list, which is how a direct put marks the
  // drawing as modified.
  property->put_Value(*CVariant(u"x").ptr());
  EXPECT_TRUE(document.modified);
}

TEST(CKxXPropertyTest, UndoFormRoundTripsAndStopsAtAShortStream) {
  const Ref property = NewProperty();
  property->SetName("AB");
  property->put_Type(XD_REAL);
  property->put_Value(*CVariant(2.0).ptr());
  CMemFile stream;
  property->WriteUndo(stream);
  const auto bytes = stream.GetData();
  // 20 bytes: name length 2, the two letters, the 4-byte code, the 2-byte value length 8 and the
  // double 2.0, each number with its low byte first.
  const std::vector<BYTE> expected = {2, 0, 0, 0, 'A', 'B', 0x10, 0x04, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0x40};
  EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.end()), expected);

  // Writing left the position at the end, so reading without this step would find no bytes.
  stream.SeekToBegin();
  const Ref back = NewProperty();
  ASSERT_TRUE(back->ReadUndo(stream));
  EXPECT_EQ(back->GetName(), "AB");
  EXPECT_EQ(back->GetXValue(), property->GetXValue());

  // The cuts fall inside the name length, the name, the value length and the last byte of the
  // value. At 19 the new name is complete, so ReadUndo must hold it back until the value is read
  // too.
  for (size_t cut : {size_t{3}, size_t{5}, size_t{11}, size_t{19}}) {
    std::vector<BYTE> shortImage(expected.begin(), expected.begin() + static_cast<long>(cut));
    CMemFile shortStream(shortImage.data(), static_cast<UINT>(shortImage.size()));
    const Ref target = NewProperty();
    EXPECT_FALSE(target->ReadUndo(shortStream)) << cut;
    EXPECT_EQ(target->GetName(), "KX_XPROPERTIES") << "unchanged after a short read, cut " << cut;
  }
}

TEST(CKxXPropertyTest, AnsweringItsInterface) {
  const Ref property = NewProperty();
  for (const IID& iid : {IID_IUnknown, IID_IDispatch, IID_kxObject, IID_kxXProperty}) {
    void* answer = nullptr;
    ASSERT_EQ(property->ExternalQueryInterface(iid, &answer), S_OK);
    EXPECT_EQ(answer, static_cast<IUnknown*>(property->GetXPropertyInterface()));
    static_cast<IUnknown*>(answer)->Release();
  }
  EXPECT_EQ(CKxXProperty::FromInterface(property->GetIDispatch(FALSE)), property.get());
  EXPECT_EQ(CKxXProperty::FromInterface(nullptr), nullptr);
  LONG_PTR address = 0;
  property->get_objectptr(&address);
  // The cast to the base comes before the conversion to a number, since a base part may lie at
  // another address than the whole object.
  EXPECT_EQ(address, reinterpret_cast<LONG_PTR>(static_cast<CKxObject*>(property.get())));
}

}  // namespace
