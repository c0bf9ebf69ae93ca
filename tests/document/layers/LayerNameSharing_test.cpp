// Figures given their layer by name in code share the name text of their
// document's layer of that exact name, as figures read from a file share
// theirs: the drawing unit knows the figures of a layer by that one text.
// A name that is no layer's to the letter stays a text of the figure's own.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/figure/Figure.h"
#include "core/object/ObjectRef.h"
#include "tests/document/layers/LayerTestDocument.h"

namespace {

using LayerNameSharing = quarn::test::LayerDocumentTest;

TEST_F(LayerNameSharing, FiguresNamedInCodeShareTheirLayersText) {
  const CKxLayer* walls = Register(u"WALLS");
  ASSERT_NE(nullptr, walls);
  struct Road {
    const char* what;
    std::function<void(CKxFigure&)> name;
  };
  const Road roads[] = {
      {"the field store", [](CKxFigure& figure) { figure.SetLayerNameText(u"WALLS"); }},
      {"the automation property", [](CKxFigure& figure) { figure.SetLayerName(u"WALLS"); }},
  };
  for (const Road& road : roads) {
    for (int i = 0; i < 2; ++i) {
      auto* figure = new CKxFigure;
      figure->SetDocument(document);
      road.name(*figure);
      EXPECT_TRUE(figure->GetLayerNameText().SharesTextWith(walls->GetLayerNameText())) << road.what << i;
      EXPECT_EQ(CString(u"WALLS"), figure->GetLayerName()) << road.what;
      document->GetModelEntities().Add(figure);
    }
  }
}

TEST_F(LayerNameSharing, ALayerMadeForTheNameIsSharedAtOnce) {
  auto* figure = new CKxFigure;
  figure->SetDocument(document);
  document->GetModelEntities().Add(figure);
  figure->SetLayerName(u"DOORS");
  const CKxLayer* doors = Layers().FindName(u"DOORS");
  ASSERT_NE(nullptr, doors);
  EXPECT_TRUE(figure->GetLayerNameText().SharesTextWith(doors->GetLayerNameText()));
}

TEST_F(LayerNameSharing, ANameThatIsNoLayersToTheLetterStaysTheFiguresOwn) {
  const CKxLayer* walls = Register(u"WALLS");
  ASSERT_NE(nullptr, walls);
  struct Case {
    const char16_t* name;
    bool withDocument;
  };
  for (const Case& c : {Case{u"walls", true}, Case{u"MISSING", true}, Case{u"WALLS", false}}) {
    const std::string what = CString(c.name).ToUtf8() + (c.withDocument ? "" : " without document");
    auto figure = KxMakeObject<CKxFigure>();
    if (c.withDocument) figure->SetDocument(document);
    figure->SetLayerNameText(c.name);
    EXPECT_EQ(CString(c.name), figure->GetLayerName()) << what;
    EXPECT_FALSE(figure->GetLayerNameText().SharesTextWith(walls->GetLayerNameText())) << what;
  }
}

}  // namespace
