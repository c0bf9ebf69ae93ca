// The drawing settings' rows of the body records: each run holds its rows
// from their gates (a case at the gate's own version and one just below),
// a load below a gate fills what the record leaves out as the formats always
// did, and every row comes back as written.

#include "document/settings/SettingRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/archive/Archive.h"
#include "platform/mfc/MemFile.h"

namespace {

struct Version {
  int major;
  int minor;
};

// Settings whose every value differs from a new drawing's.
void MakeDistinct(KxDocumentSettings& settings) {
  KxDrawingSettings& v = settings.Values();
  v.defaultLineWeight = 25;
  v.lineWeightDisplay = 0;
  v.angbase = 0.25;
  v.angdir = 1;
  v.aunits = 3;
  v.auprec = 5;
  v.lunits = 4;
  v.luprec = 7;
  v.ptMode = 35;
  v.ptSize = 1.5;
  v.basePoint = {1.0, 2.0, 3.0};
  v.gridMode = 1;
  v.gridSpace = {10.0, 20.0};
  v.snapMode = 1;
  v.snapSpace = {30.0, 40.0};
  v.snapAngle = 0.5;
  v.snapStyle = 1;
  v.snapIso = 2;
  v.snapBase = {5.0, 6.0};
  v.orthoMode = 1;
  v.lineTypeScale = 2.5;
  v.activePenStyle = 4;
}

std::vector<BYTE> Written(KxSettingRun run, Version version) {
  KxDocumentSettings settings;
  MakeDistinct(settings);
  CMemFile file;
  {
    CKxArchive archive(&file, CArchive::store);
    archive.SetVersion(version.major, version.minor);
    KxExchangeSettingRun(archive, settings, run);
    archive.Close();
  }
  const auto data = file.GetData();
  return {data.begin(), data.end()};
}

// Reads bytes written at version back into a new drawing's settings.
void ReadBack(KxSettingRun run, Version version, const std::vector<BYTE>& bytes, KxDocumentSettings& settings) {
  std::vector<BYTE> copy = bytes;
  CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
  CKxArchive archive(&file, CArchive::load);
  archive.SetVersion(version.major, version.minor);
  KxExchangeSettingRun(archive, settings, run);
}

TEST(SettingRows, EachRunHoldsItsRowsFromTheirGates) {
  const struct {
    const char* what;
    KxSettingRun run;
    Version version;
    std::size_t bytes;
  } cases[] = {
      {"no line weights below 3.6", KxSettingRun::kNativeUnits, {3, 5}, 0},
      {"line weights from 3.6", KxSettingRun::kNativeUnits, {3, 6}, 4},
      {"no units below 3.8", KxSettingRun::kNativeUnits, {3, 7}, 4},
      {"units from 3.8", KxSettingRun::kNativeUnits, {3, 8}, 22},
      {"base point x, y always", KxSettingRun::kNativePoints, {2, 5}, 16},
      {"point display from 2.6", KxSettingRun::kNativePoints, {2, 6}, 28},
      {"no base point z below 4.4", KxSettingRun::kNativePoints, {4, 3}, 28},
      {"base point z from 4.4", KxSettingRun::kNativePoints, {4, 4}, 36},
      {"grid only below 2.0", KxSettingRun::kNativeAids, {1, 9}, 12},
      {"snap from 2.0", KxSettingRun::kNativeAids, {2, 0}, 24},
      {"one spacing each below 4.0", KxSettingRun::kNativeAids, {3, 8}, 24},
      {"both spacings from 4.0", KxSettingRun::kNativeAids, {4, 0}, 40},
      {"no snap angle, style, plane, base below 4.5", KxSettingRun::kNativeAids, {4, 4}, 40},
      {"snap angle, style, plane, base from 4.5", KxSettingRun::kNativeAids, {4, 5}, 68},
      {"ortho only below 2.3", KxSettingRun::kNativeModes, {2, 2}, 4},
      {"line-type scale from 2.3", KxSettingRun::kNativeModes, {2, 3}, 12},
      {"no pen style below 2.7", KxSettingRun::kNativePen, {2, 6}, 0},
      {"pen style from 2.7", KxSettingRun::kNativePen, {2, 7}, 2},
      {"internet points", KxSettingRun::kInternetPoints, {3, 5}, 28},
      {"internet grid and snap, one spacing each", KxSettingRun::kInternetAids, {3, 5}, 24},
      {"internet ortho and scale", KxSettingRun::kInternetModes, {3, 5}, 12},
  };
  for (const auto& c : cases) EXPECT_EQ(Written(c.run, c.version).size(), c.bytes) << c.what;
}

TEST(SettingRows, RowsComeBackAsWrittenInTheirOrder) {
  KxDocumentSettings written;
  MakeDistinct(written);
  // The units run as 3.8 writes it: line weights, then the angle and length units.
  const std::vector<BYTE> units = Written(KxSettingRun::kNativeUnits, {3, 8});
  ASSERT_EQ(units.size(), 22u);
  EXPECT_EQ(units[0], 25) << "default line weight first";
  EXPECT_EQ(units[2], 0) << "line-weight display second";
  EXPECT_EQ(units[12], 1) << "angle direction after the 8-byte angle base";
  EXPECT_EQ(units[18], 4) << "linear units after angular units and precision";

  const KxSettingRun runs[] = {KxSettingRun::kNativeUnits, KxSettingRun::kNativePoints, KxSettingRun::kNativeAids,
                               KxSettingRun::kNativeModes, KxSettingRun::kNativePen};
  KxDocumentSettings read;
  for (KxSettingRun run : runs) ReadBack(run, {5, 1}, Written(run, {5, 1}), read);
  EXPECT_TRUE(read.GetValues() == written.GetValues());
}

TEST(SettingRows, ALoadBelowAGateFillsWhatTheRecordLeavesOut) {
  const struct {
    const char* what;
    KxSettingRun run;
    Version version;
    KxPlanePoint grid;
    KxPlanePoint snap;
  } cases[] = {
      {"both spacings read", KxSettingRun::kNativeAids, {4, 0}, {10.0, 20.0}, {30.0, 40.0}},
      {"one spacing each: y takes x", KxSettingRun::kNativeAids, {3, 8}, {10.0, 10.0}, {30.0, 30.0}},
      {"no snap at all: its spacing stays", KxSettingRun::kNativeAids, {1, 9}, {10.0, 10.0}, {1.0, 1.0}},
      {"internet: y takes x", KxSettingRun::kInternetAids, {3, 5}, {10.0, 10.0}, {30.0, 30.0}},
  };
  for (const auto& c : cases) {
    KxDocumentSettings read;
    ReadBack(c.run, c.version, Written(c.run, c.version), read);
    EXPECT_EQ(read.GetValues().gridSpace.x, c.grid.x) << c.what;
    EXPECT_EQ(read.GetValues().gridSpace.y, c.grid.y) << c.what;
    EXPECT_EQ(read.GetValues().snapSpace.x, c.snap.x) << c.what;
    EXPECT_EQ(read.GetValues().snapSpace.y, c.snap.y) << c.what;
  }
  // Below a gate without a copy the value keeps what the drawing had.
  KxDocumentSettings read;
  ReadBack(KxSettingRun::kNativePoints, {4, 3}, Written(KxSettingRun::kNativePoints, {4, 3}), read);
  EXPECT_EQ(read.GetValues().basePoint.x, 1.0);
  EXPECT_EQ(read.GetValues().basePoint.z, 0.0);
}

// Every described property names a setting once, and every row a body
// record holds sits at a place of its own.
TEST(SettingRows, TheDescriptionNamesEachPropertyAndPlaceOnce) {
  std::vector<std::u16string> names;
  for (const KxSettingField& field : kKxSettingFields) {
    if (!field.property) continue;
    for (const auto& name : names) EXPECT_NE(name, field.property);
    names.emplace_back(field.property);
  }
  for (const KxSettingField& a : kKxSettingFields) {
    for (const KxSettingField& b : kKxSettingFields) {
      if (&a == &b) continue;
      if (a.native.run != KxSettingRun::kNone && a.native.run == b.native.run) {
        EXPECT_NE(a.native.order, b.native.order);
      }
      if (a.internet.run != KxSettingRun::kNone && a.internet.run == b.internet.run) {
        EXPECT_NE(a.internet.order, b.internet.order);
      }
    }
  }
}

}  // namespace
