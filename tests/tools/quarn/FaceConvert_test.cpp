// A drawing holding a 3D face and a polyface mesh converted by the host into
// every native version, plain and compressed, and opened again: corners,
// edge flags, vertices and face values come back, with layer and thickness.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "control/module/ModuleClasses.h"
#include "core/object/ListMembers.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "entities/face3d/3DFace.h"
#include "entities/polyface/PolyFace.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"
#include "tools/quarn/HostCommands.h"

namespace {

// Each name is passed as it stands to --version and also starts the names of the files made for
// it, as in QNB301.qnw.
const char* const kVersionNames[] = {"QNB301", "QNB302", "QNB303", "QNB304", "QNB305", "QNB306",
                                     "QNB307", "QNB308", "QNB400", "QNB401", "QNB402", "QNB403",
                                     "QNB404", "QNB405", "QNB406", "QNB500", "QNB501"};

// Coordinates exact as floats, so that the float bodies give them back.
const CKx3DFace::Corners kCorners{{{0, 0, 0}, {12.5, 0, 1.25}, {12.5, -3.25, 2.5}, {-0.5, 64, 2.5}}};
// Bits 0, 1 and 3 are set and bit 2 is clear, so flags that come back shifted, inverted or all
// alike do not match.
constexpr WORD kEdgeFlags = 0x0B;
const std::vector<KxPoint3d> kVertices{{0, 0, 0}, {4, 0, 0}, {4, 4, 0.5}, {0, 4, 0.5}, {8, 0, -2}};
// The negative values need a sign and 256 does not fit in one byte, so a list narrowed to bytes on
// the way would not compare equal.
const std::vector<LONG> kFaces{1, -2, 3, 4, 256, 2, 5, 3, -3, 5};

CString Name(const std::filesystem::path& path) { return CString::FromUtf8(path.string()); }

class FaceConvert : public testing::Test {
 protected:
  // The module classes are registered before any test body creates or opens a document.
  FaceConvert() {
    KxRegisterModuleClasses();
    env.Set("QUARN_TEMP_DIR", temp.path().string());
  }

  std::filesystem::path WriteSource() {
    const auto document = KxMakeObject<CQUARNDataBase>();
    document->NewDocument(true, false, false);
    document->GetLayers().Add(CString(u"SURFACES"));
    // Both figures are created with plain new and handed to the model's entity list by Add;
    // nothing here deletes them. Their order in the list matters, because ExpectTheFaces looks for
    // the face at index 0 and the mesh at index 1.
    auto* face = new CKx3DFace(kCorners, kEdgeFlags);
    auto* mesh = new CKxPolyFace(kVertices, kFaces);
    // The casts give both list elements one type, without which the braced list could not be
    // deduced.
    for (CKxFigure* figure : {static_cast<CKxFigure*>(face), static_cast<CKxFigure*>(mesh)}) {
      figure->SetDocument(document.get());
      figure->SetLayerNameText(u"SURFACES");
      // 1.5 is exact in binary, so ExpectCommon can compare it with plain equality.
      figure->SetThicknessValue(1.5);
      EXPECT_TRUE(document->GetModelEntities().Add(figure));
    }
    const std::filesystem::path source = temp / "faces.qnb";
    EXPECT_TRUE(document->SaveFile(Name(source))) << "error " << document->GetFileError();
    return source;
  }

  int Convert(const std::filesystem::path& from, const std::filesystem::path& to, const char* version) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = KxRunHostCommand({"convert", from.string(), to.string(), "--version", version}, out, err, false);
    // Any text on the error stream fails the test, so a warning that something was left out counts
    // as a failure even when the exit code is 0.
    EXPECT_EQ("", err.str());
    return code;
  }

  static void ExpectCommon(const CKxFigure& figure) {
    EXPECT_EQ(figure.GetLayerName(), CString(u"SURFACES"));
    EXPECT_EQ(figure.GetThickness(), 1.5);
  }

  // The ASSERT checks leave only this function, so after a failure here the caller's loop still
  // goes on to the next file.
  void ExpectTheFaces(const std::filesystem::path& path) {
    const auto read = KxMakeObject<CQUARNDataBase>();
    ASSERT_TRUE(read->OpenFile(Name(path))) << "error " << read->GetFileError();
    const CKxObList& model = read->GetModelEntities();
    ASSERT_EQ(model.GetCount(), 2);
    // The cast gives null when the entity came back as another type, which the next check reports
    // before the pointer is used.
    const auto* face = dynamic_cast<const CKx3DFace*>(model.GetAt(model.FindIndex(0)));
    ASSERT_NE(face, nullptr);
    for (int i = 0; i < CKx3DFace::kCornerCount; ++i) EXPECT_EQ(face->GetCorners()[i], kCorners[i]) << i;
    EXPECT_EQ(face->GetEdgeFlags(), kEdgeFlags);
    ExpectCommon(*face);

    const auto* mesh = dynamic_cast<const CKxPolyFace*>(model.GetAt(model.FindIndex(1)));
    ASSERT_NE(mesh, nullptr);
    EXPECT_THAT(mesh->GetVertices(), testing::ElementsAreArray(kVertices));
    EXPECT_THAT(mesh->GetFaces(), testing::ElementsAreArray(kFaces));
    ExpectCommon(*mesh);
  }

  // Declared before env and so destroyed after it: the folder still exists while env is torn down.
  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment env;
};

TEST_F(FaceConvert, FacesAndMeshesSurviveEveryVersionPlainAndCompressed) {
  const std::filesystem::path source = WriteSource();
  // The source is checked before any conversion, so a fault in the first save is not mistaken for
  // one in a converter.
  ExpectTheFaces(source);
  for (const char* version : kVersionNames) {
    for (const char* extension : {".qnb", ".qnw"}) {
      SCOPED_TRACE(std::string(version) + extension);
      const std::filesystem::path converted = temp / (std::string(version) + extension);
      ASSERT_EQ(0, Convert(source, converted, version));
      ExpectTheFaces(converted);
      // The plain and the compressed pass share this name, so the second writes over the file of
      // the first. It is checked at once, before that happens.
      const std::filesystem::path back = temp / (std::string(version) + "-back.qnb");
      ASSERT_EQ(0, Convert(converted, back, "QNB501"));
      ExpectTheFaces(back);
    }
  }
}

}  // namespace
