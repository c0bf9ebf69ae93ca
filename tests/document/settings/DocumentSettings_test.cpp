// The settings part of a drawing: what a new drawing resets and what it
// keeps, and the stored pen style as the document answers it.

#include "document/settings/DocumentSettings.h"

#include <gtest/gtest.h>

#include "core/color/EntityColor.h"

namespace {

TEST(DocumentSettings, ANewDrawingResetsTheValuesAndColoursButKeepsTheColourObjects) {
  KxDocumentSettings settings;
  kxCmEntityColor* colours[] = {&settings.GetActiveColor(), &settings.GetActiveFillColor(),
                                &settings.GetActiveFillBkColor()};
  for (kxCmEntityColor* colour : colours) {
    EXPECT_TRUE(colour->IsByLayer());
    colour->SetColorIndex(5);
  }
  settings.Values().ptMode = 3;
  settings.Values().lineTypeScale = 2.5;
  settings.SetKeepAttribHeight(1);
  settings.SetLayerZeroByBlock(1);

  settings.Reset();
  EXPECT_EQ(KxDrawingSettings{}, settings.GetValues());
  EXPECT_EQ(0u, settings.GetKeepAttribHeight());
  EXPECT_EQ(1, settings.GetLayerZeroByBlock());  // the program's rule, not the drawing's
  const kxCmEntityColor* after[] = {&settings.GetActiveColor(), &settings.GetActiveFillColor(),
                                    &settings.GetActiveFillBkColor()};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(colours[i], after[i]) << i;  // a client may hold them
    EXPECT_TRUE(after[i]->IsByLayer()) << i;
  }
}

TEST(DocumentSettings, TheStoredPenStyleAnswersByLayerAndByBlockAsCodes) {
  struct Case {
    SHORT stored;
    int answered;
  };
  KxDocumentSettings settings;
  for (const Case& c : {Case{kKxStoredPenByLayer, kKxPenByLayer}, Case{kKxStoredPenByBlock, kKxPenByBlock}, Case{0, 0},
                        Case{104, 104}}) {
    settings.Values().activePenStyle = c.stored;
    EXPECT_EQ(c.answered, settings.GetActivePenStyle()) << c.stored;
  }
}

}  // namespace
