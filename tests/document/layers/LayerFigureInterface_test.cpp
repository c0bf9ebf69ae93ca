#include <gtest/gtest.h>

#include "core/automation/TypeLibrary.h"
#include "core/figure/automation/FigureInterface.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/layers/Layer.h"
#include "tests/core/object/TestFigure.h"
#include "typelib/generated/layers.h"

namespace {

using quarn::test::TestFigure;

// A figure of a drawing hands out its layer as the layer's own interface.
TEST(LayerFigureInterface, AFiguresLayerIsTheLayersInterface) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->InitDefaultTables();
  auto figure = KxMakeObject<TestFigure>();
  figure->SetDocument(document.get());
  kxFigure* face = nullptr;
  ASSERT_EQ(figure->ExternalQueryInterface(IID_kxFigure, reinterpret_cast<void**>(&face)), S_OK);

  IDispatch* layer = nullptr;
  EXPECT_EQ(static_cast<kxFigureExtras*>(face)->get_Layer(&layer), S_OK);
  ASSERT_NE(layer, nullptr) << "layer \"0\" of a new drawing";
  kxLayer* asLayer = nullptr;
  EXPECT_EQ(layer->QueryInterface(IID_kxLayer, reinterpret_cast<void**>(&asLayer)), S_OK);
  ASSERT_NE(asLayer, nullptr);
  BSTR name = nullptr;
  EXPECT_EQ(asLayer->get_LayerName(&name), S_OK);
  EXPECT_EQ(CString(name), CString(u"0"));
  SysFreeString(name);
  asLayer->Release();
  layer->Release();
  face->Release();
}

}  // namespace
