// Defaults, the recorded setters and what they mark, the pen colour object,
// CopyProperties and SetDocument.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

#include "core/object/ObjectRef.h"
#include "core/xproperty/XPropertyList.h"
#include "tests/core/figure/FigureTestHost.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

// Counts the Update calls, so that a test can tell whether copying refreshed the figure; the base
// class still does its own work.
class PropertyFigure : public CKxFigure {
 public:
  PropertyFigure() : CKxFigure(7, u"KXTEST") {}
  void Update() override {
    ++updates;
    CKxFigure::Update();
  }
  int updates = 0;
};

TEST(FigureDefaults, ANewFigureIsOnLayerZeroByLayerWithDefaultPenAndWeight) {
  const auto figure = KxMakeObject<PropertyFigure>();
  EXPECT_EQ(figure->GetLayerName(), CString(u"0"));
  EXPECT_TRUE(figure->PenColor().IsByLayer());
  // The value IsByLayer accepts. A colour index goes into the low byte, as the next test shows
  // with 0xC3000005 for index 5.
  EXPECT_EQ(figure->PenColor().GetColorValue(), 0xC3000000u);
  EXPECT_EQ(figure->PenColor().GetOwnerTag(), kxCmEntityColor::kPenColorTag);
  EXPECT_EQ(figure->PenColor().GetOwner(), &figure->ColorOwner());
  EXPECT_EQ(figure->GetPenStyle(), 0xFFFF);
  EXPECT_EQ(figure->GetLineWeight(), 0xFFFF);
  EXPECT_EQ(figure->GetLineTypeScale(), 1.0);
  EXPECT_EQ(figure->GetHighLight(), kKxHighLightNormal);
  EXPECT_EQ(figure->GetExtrusion().x, 0.0);
  EXPECT_EQ(figure->GetExtrusion().y, 0.0);
  EXPECT_EQ(figure->GetExtrusion().z, 1.0);
  EXPECT_EQ(figure->GetType(), CString(u"KXTEST"));
  EXPECT_TRUE(figure->GetCachedExtents().IsEmpty());
}

// The value kept inline and the colour object made on first use are one
// colour: what is set through either shows through both.
TEST(FigureDefaults, ThePenColourValueAndItsObjectAreOneColour) {
  const auto figure = KxMakeObject<PropertyFigure>();
  EXPECT_EQ(0xC3000000u, figure->GetPenColorValue());
  // Set before PenColor() is called for the first time, so the object made below has to pick this
  // value up.
  figure->SetPenColorValue(0xC2010203u);
  figure->SetPenColorPalette(nullptr);
  EXPECT_EQ(0xC2010203u, figure->GetPenColorValue());
  kxCmEntityColor& colour = figure->PenColor();
  EXPECT_EQ(0xC2010203u, colour.GetColorValue());
  EXPECT_EQ(&figure->ColorOwner(), colour.GetOwner());
  // A second call must return the same object, or a client holding the first would no longer see
  // the figure's changes.
  EXPECT_EQ(&colour, &figure->PenColor());
  // Now the other direction: a change made through the object has to show in the figure's value,
  // and the one after it goes back from the figure to the object.
  colour.SetColorIndex(5);
  EXPECT_EQ(0xC3000005u, figure->GetPenColorValue());
  figure->SetPenColorValue(0xC3000001u);
  EXPECT_EQ(0xC3000001u, colour.GetColorValue());
  EXPECT_EQ(nullptr, colour.GetPalette());
}

TEST(FigureDefaults, ThePenColourOutlivesTheFigureForAClientThatHoldsIt) {
  auto figure = KxMakeObject<PropertyFigure>();
  // GetPenColor hands out a counted reference, unlike PenColor(), so the object lives on after the
  // figure and the test has to release it at the end.
  kxCmEntityColor* colour = figure->GetPenColor();
  figure.reset();
  // The dying figure cuts the link to its colour; otherwise the owner pointer would be left
  // pointing at freed memory.
  EXPECT_EQ(colour->GetOwner(), nullptr);
  EXPECT_EQ(colour->GetOwnerTag(), 0);
  EXPECT_TRUE(colour->IsByLayer());
  colour->Release();
}

// Gives the tests a figure in a list with a document and an undo recorder, so that they can count
// records and see the modified mark. The list owns the figure, and the figure pointer is borrowed.
class FigureSetters : public ::testing::Test {
 protected:
  FigureSetters() {
    // Set before the recorder is created, so that the temporary directory is in force for the
    // recorder's whole life.
    env.Set("QUARN_TEMP_DIR", temp.path().string());
    undo.emplace();
    undo->SetDocument(&document);
    document.undo = &*undo;
    list->SetDocument(&document);
    figure = new PropertyFigure;
    list->Add(figure);
    // Drops whatever was recorded while the figure was being added, so that a test starts from
    // zero records.
    undo->ReleaseObjects();
  }
  // The recorder lets go of the document and is destroyed first, while the document, the list and
  // the figure still exist.
  ~FigureSetters() override {
    undo->SetDocument(nullptr);
    undo.reset();
  }

  // Declared first and therefore destroyed last: the directory and the variable remain until the
  // document, the list and the recorder are gone.
  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment env;
  CQUARNDataBase document;
  KxObjectRef<CKxObList> list = KxMakeObject<CKxObList>();
  std::optional<CUndo> undo;
  PropertyFigure* figure = nullptr;
};

TEST_F(FigureSetters, EachRecordedSetterWritesOneRecordSetsAndMarksModified) {
  // Pairs a setter with a check that its value arrived, so that the loop can put the same demands
  // on all of them.
  struct Case {
    const char* name;
    std::function<void(CKxFigure&)> set;
    std::function<bool(const CKxFigure&)> isSet;
  };
  const Case cases[] = {
      {"label", [](CKxFigure& f) { f.SetLabel(u"x"); }, [](const CKxFigure& f) { return f.GetLabel() == u"x"; }},
      {"URL", [](CKxFigure& f) { f.SetURL(u"x"); }, [](const CKxFigure& f) { return f.GetURL() == u"x"; }},
      {"tool tip", [](CKxFigure& f) { f.SetToolTip(u"x"); }, [](const CKxFigure& f) { return f.GetToolTip() == u"x"; }},
      {"highlight", [](CKxFigure& f) { f.SetHighLight(1); }, [](const CKxFigure& f) { return f.GetHighLight() == 1; }},
      {"pen style", [](CKxFigure& f) { f.SetPenStyle(101); },
       [](const CKxFigure& f) { return f.GetPenStyle() == 101; }},
      {"pen width", [](CKxFigure& f) { f.SetPenWidth(0.25); },
       [](const CKxFigure& f) { return f.GetPenWidth() == 0.25; }},
      {"thickness", [](CKxFigure& f) { f.SetThickness(2.0); },
       [](const CKxFigure& f) { return f.GetThickness() == 2.0; }},
      {"line-type scale", [](CKxFigure& f) { f.SetLineTypeScale(4.0); },
       [](const CKxFigure& f) { return f.GetLineTypeScale() == 4.0; }},
      {"line weight", [](CKxFigure& f) { f.SetLineWeight(50); },
       [](const CKxFigure& f) { return f.GetLineWeight() == 50; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Records and mark are cleared for every case. Otherwise the count would add up over the
    // cases, and the mark left by one setter would hide another that fails to set it.
    undo->ReleaseObjects();
    document.modified = false;
    c.set(*figure);
    EXPECT_TRUE(c.isSet(*figure));
    EXPECT_EQ(undo->GetRecordCount(), 1u);
    EXPECT_TRUE(document.modified);
  }
}

TEST_F(FigureSetters, AHighlightAboveTwoIsIgnoredButStillRecordedAndMarked) {
  // 3 is the first value above the accepted range. The field keeps its old state, but the record
  // is written and the document marked as if it had changed.
  figure->SetHighLight(3);
  EXPECT_EQ(figure->GetHighLight(), kKxHighLightNormal);
  EXPECT_EQ(undo->GetRecordCount(), 1u);
  EXPECT_TRUE(document.modified);
}

TEST_F(FigureSetters, AnInvalidLineWeightBecomesByLayer) {
  // 17 is turned down although it is smaller than the accepted 50 and 211, so an upper limit alone
  // does not decide what is valid.
  figure->SetLineWeight(17);
  EXPECT_EQ(figure->GetLineWeight(), 0xFFFF);
  figure->SetLineWeight(211);
  EXPECT_EQ(figure->GetLineWeight(), 211);
}

TEST_F(FigureSetters, TheLayerNameRegistersTheLayerWithoutUndo) {
  // Put into the document beforehand so that ResolveLayer has a layer of that name to find.
  document.layers["walls"] = CKxLayer{};
  figure->SetLayerName(u"0");
  EXPECT_EQ(figure->ResolveLayer(), document.FindLayer(u"0"));
  EXPECT_EQ(figure->SetLayerName(u"walls"), 0);
  EXPECT_EQ(figure->GetLayerName(), CString(u"walls"));
  EXPECT_EQ(figure->ResolveLayer(), document.FindLayer(u"walls"));
  // The layer name is the exception among the setters: it marks the document modified but leaves
  // no undo record.
  EXPECT_EQ(undo->GetRecordCount(), 0u);
  EXPECT_TRUE(document.modified);
  // The names appear in the order of the calls, and "0" is registered although the figure was on
  // that layer already.
  EXPECT_EQ(document.registered, (std::vector<std::string>{"0", "walls"}));
}

TEST_F(FigureSetters, HighlightStateAndGripsSetTheirFieldOnly) {
  // The call returns the state that was in force before, here the normal one. Unlike SetHighLight
  // it neither records nor marks anything.
  EXPECT_EQ(figure->SetHighLightState(kKxHighLightInvisible), kKxHighLightNormal);
  figure->SetGripsShown(true);
  EXPECT_EQ(figure->GetHighLight(), kKxHighLightInvisible);
  EXPECT_EQ(undo->GetRecordCount(), 0u);
  EXPECT_FALSE(document.modified);
}

// Without a document there is no recorder and no mark, so the setters must store the value and not
// reach through the null pointer.
TEST(FigureSettersWithoutDocument, SetNothingElse) {
  const auto figure = KxMakeObject<PropertyFigure>();
  figure->SetPenWidth(1.5);
  figure->SetLayerName(u"x");
  EXPECT_EQ(figure->GetPenWidth(), 1.5);
  EXPECT_EQ(figure->GetLayerName(), CString(u"x"));
}

// ---- copies ----

TEST(FigureCopyProperties, TheCopyTakesTheCommonPartButNotTheIdentity) {
  CQUARNDataBase document;
  auto list = KxMakeObject<CKxObList>();
  auto* source = new PropertyFigure;
  // The source gets a list here and a handle below, so that the checks on the copy's empty handle
  // and missing owner list mean something.
  list->Add(source);
  source->SetDocument(&document);
  source->SetHandleText(u"2A");
  source->SetLabel(u"label");
  source->SetURL(u"url");
  source->SetToolTip(u"tip");
  source->SetLayerNameText(u"walls");
  source->SetHighLightState(kKxHighLightDotted);
  source->SetExtrusionValue({0.0, 1.0, 0.0});
  source->SetGripsShown(true);
  source->SetThickness(2.0);
  source->SetPenWidth(0.5);
  source->SetPenStyle(3);
  source->PenColor().SetRGB(1, 2, 3);
  source->SetLineWeight(211);
  source->SetLineTypeScale(4.0);
  source->GetXProperties().SetInt("COUNT", 5);

  // Starts without a document, so the one checked below, on the figure and on its x-properties,
  // must have come from the source.
  const auto copy = KxMakeObject<PropertyFigure>();
  copy->CopyProperties(source);
  EXPECT_EQ(copy->updates, 1);
  EXPECT_EQ(copy->GetDocument(), &document);
  EXPECT_EQ(copy->GetXProperties().GetDocument(), &document);
  EXPECT_EQ(copy->GetLabel(), CString(u"label"));
  EXPECT_EQ(copy->GetURL(), CString(u"url"));
  EXPECT_EQ(copy->GetToolTip(), CString(u"tip"));
  EXPECT_EQ(copy->GetLayerName(), CString(u"walls"));
  EXPECT_EQ(copy->GetHighLight(), kKxHighLightDotted);
  EXPECT_EQ(copy->GetExtrusion().y, 1.0);
  EXPECT_TRUE(copy->IsGripsShown());
  EXPECT_EQ(copy->GetThickness(), 2.0);
  EXPECT_EQ(copy->GetPenWidth(), 0.5);
  EXPECT_EQ(copy->GetPenStyle(), 3);
  EXPECT_EQ(copy->PenColor().GetColorValue(), source->PenColor().GetColorValue());
  EXPECT_EQ(copy->GetLineWeight(), 211);
  EXPECT_EQ(copy->GetLineTypeScale(), 4.0);
  // Starts at 0, so the 5 below can only have been read from the copied x-property.
  LONG count = 0;
  EXPECT_TRUE(copy->GetXProperties().GetInt("COUNT", 0, count));
  EXPECT_EQ(count, 5);
  EXPECT_EQ(copy->GetHandle(), CString(u""));
  EXPECT_EQ(copy->GetOwnerList(), nullptr);

  // Each keeps its own colour object.
  EXPECT_NE(&copy->PenColor(), &source->PenColor());
  // Changing the copy must not reach the source, whose colour still holds 1, 2 and 3 from SetRGB
  // in its low three bytes.
  copy->PenColor().SetColorIndex(5);
  EXPECT_EQ(source->PenColor().GetColorValue(), 0xC2010203u);
}

TEST(FigureCopyProperties, ANullSourceChangesAndUpdatesNothing) {
  const auto copy = KxMakeObject<PropertyFigure>();
  // Set to something other than the default, so that a copy from null that reset the fields would
  // be noticed.
  copy->SetPenWidth(7.0);
  copy->CopyProperties(nullptr);
  EXPECT_EQ(copy->updates, 0);
  EXPECT_EQ(copy->GetPenWidth(), 7.0);
}

TEST(FigureSetDocument, TheFigureAndItsPropertiesShareTheDocument) {
  CQUARNDataBase document;
  const auto figure = KxMakeObject<PropertyFigure>();
  figure->SetDocument(&document);
  figure->GetXProperties().SetInt("N", 1);
  EXPECT_EQ(figure->GetDocument(), &document);
  EXPECT_EQ(figure->GetXProperties().GetDocument(), &document);
  // Names are matched without regard to case, so "n" finds "N"; a name that is not there gives 0.
  EXPECT_EQ(figure->GetXPropertyInt("n"), 1);
  EXPECT_EQ(figure->GetXPropertyInt("missing"), 0);
}

// The last argument comes back when there is nothing to read. That holds for a missing name and
// also for the codes 1041 and 1070, under which the stored real is not found even though the name
// exists.
TEST(FigureXProperties, RealsAreReadOnlyForTheRealCodes) {
  const auto figure = KxMakeObject<PropertyFigure>();
  figure->GetXProperties().SetReal("SCALE", 2.5);
  EXPECT_EQ(figure->GetXPropertyDouble("scale", 1040, -1.0), 2.5);
  EXPECT_EQ(figure->GetXPropertyDouble("scale", 1041, -1.0), -1.0);
  EXPECT_EQ(figure->GetXPropertyDouble("scale", 1070, -1.0), -1.0);
  EXPECT_EQ(figure->GetXPropertyDouble("other", 1040, -1.0), -1.0);
}

}  // namespace

namespace {

// Compares bits because == takes -0.0 and 0.0 for equal and a NaN for different from itself, so it
// would miss a lost sign and reject a correct NaN.
std::uint64_t BitsOf(double value) { return std::bit_cast<std::uint64_t>(value); }

// The widths and the scale are kept beside the figure only once they leave
// their defaults; each comes back with the very bits it was given (a
// negative zero or a NaN as much as any other value), on a fresh figure and
// on one that keeps other seldom fields already.
TEST(FigureSeldomValues, WidthsAndScaleComeBackBitForBit) {
  struct Field {
    const char* name;
    std::function<void(CKxFigure&, double)> set;
    std::function<double(const CKxFigure&)> get;
    double initial;
  };
  // The last entry must be the field's real default, since the loop first expects it on a fresh
  // figure and later goes back to it.
  const Field fields[] = {
      {"thickness", [](CKxFigure& f, double v) { f.SetThicknessValue(v); },
       [](const CKxFigure& f) { return f.GetThickness(); }, 0.0},
      {"pen width", [](CKxFigure& f, double v) { f.SetPenWidthValue(v); },
       [](const CKxFigure& f) { return f.GetPenWidth(); }, 0.0},
      {"line-type scale", [](CKxFigure& f, double v) { f.SetLineTypeScale(v); },
       [](const CKxFigure& f) { return f.GetLineTypeScale(); }, 1.0},
  };
  // 0.0 is the default of the two widths and 1.0 that of the scale, so each field is given both a
  // value equal to its default and values that differ from it.
  const double values[] = {-0.0, std::numeric_limits<double>::quiet_NaN(), 2.5, 0.0, 1.0};
  for (const Field& field : fields) {
    for (const bool withRecord : {false, true}) {
      for (const double value : values) {
        const auto figure = KxMakeObject<PropertyFigure>();
        EXPECT_EQ(BitsOf(field.get(*figure)), BitsOf(field.initial)) << field.name;
        // The extrusion is another of the seldom fields. Setting it first means that the record
        // kept beside the figure exists before the tested value arrives.
        if (withRecord) figure->SetExtrusionValue(KxPoint3d{0.0, 1.0, 0.0});
        field.set(*figure, value);
        EXPECT_EQ(BitsOf(field.get(*figure)), BitsOf(value)) << field.name << " " << value << " " << withRecord;
        // Going back to the default has to give its exact bits again, even after a NaN or -0.0 was
        // stored.
        field.set(*figure, field.initial);
        EXPECT_EQ(BitsOf(field.get(*figure)), BitsOf(field.initial)) << field.name << " " << withRecord;
      }
    }
  }
}

}  // namespace
