/*
 * Unit tests of the test data editor's operations on a TestDataSet and on the FatigueDatabase:
 * starting a new set, clearing a database slot, inserting and deleting points in the 1-based point
 * table of 51 slots, the grid's scroll range, name clashes, and whether and how a fitted line is
 * stored in the marked database set. Each test builds its data with the fixtures (WeldSeries,
 * SetOf, AddPoint), calls one function, and reads the fields back directly, with no host or window
 * involved.
 */
#include "testdata/test_data_edit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "program_state.h"
#include "testdata/test_data_fixtures.h"

namespace {

TEST(TestDataEdit, NewSetIsEmptyWithoutALine) {
  TestDataSet set = WeldSeries(1e7f);
  set.TestHeaderLines[1] = "old";
  set.TestFitCoeff = 1643;
  set.TestHeaderLines[2] = "kept";
  StartNewTestDataSet(set);
  EXPECT_EQ(set.TestPointCount, 0);
  EXPECT_EQ(set.TestDataName, "Data_1");
  EXPECT_EQ(set.TestHeaderLines[1], "");
  EXPECT_EQ(set.TestHeaderLines[2], "kept");
  EXPECT_EQ(set.TestGridTop, 1);
  EXPECT_EQ(set.TestRefLife, 2000000);
  EXPECT_EQ(set.TestFitCoeff, 0);
  // All 51 slots are reset, not only the counted ones, and each is marked used (1).
  for (int k = 1; k <= 51; ++k) {
    EXPECT_EQ(set.TestStress[k], 0);
    EXPECT_EQ(set.TestLife[k], 0);
    EXPECT_EQ(set.TestPointUsed[k], 1);
  }
}

// Clearing a slot for test data blanks the name, Se, reference and distribution type, and sets the
// CoV to 0.1 and the placeholder test data name, while No, m and the parameter A keep their old
// values.
TEST(TestDataEdit, TheDatabaseSetIsEmptiedForTestDataKeepingNoAndM) {
  FatigueDatabase db;
  db.FdbSetName[1][3] = "Old";
  db.FdbSe[1][3] = 100;
  db.FdbNo[1][3] = 777;
  db.FdbM[1][3] = 4;
  db.FdbReference[1][3] = "Ref";
  db.FdbSeDistType[1][3] = 1;
  db.FdbSeCov[1][3] = 0.3f;
  db.FdbSeParA[1][3] = 0.9f;
  ClearDatabaseSetForTestData(db, 1, 3);
  EXPECT_EQ(db.FdbSetName[1][3], "");
  EXPECT_EQ(db.FdbSe[1][3], 0);
  EXPECT_EQ(db.FdbReference[1][3], "");
  EXPECT_EQ(db.FdbSeDistType[1][3], 0);
  EXPECT_EQ(db.FdbSeCov[1][3], 0.1f);
  EXPECT_EQ(db.FdbTestDataName[1][3], "No fatigue data");
  EXPECT_EQ(db.FdbNo[1][3], 777);
  EXPECT_EQ(db.FdbM[1][3], 4);
  EXPECT_EQ(db.FdbSeParA[1][3], 0.9f);
}

// Inserting before point 1 copies its life and halves its stress (300 gives 150), so the new point
// lies below it; the later points move up one slot with their used flags (the unused 250 point
// goes from slot 2 to 3).
TEST(TestDataEdit, InsertAtTheFirstPointHalvesItsStress) {
  TestDataSet set = SetOf({{300, 20000}, {250, 50000, 0}, {200, 90000}});
  InsertTestPoint(set, 1);
  EXPECT_EQ(set.TestPointCount, 4);
  EXPECT_EQ(set.TestStress[1], 150);
  EXPECT_EQ(set.TestLife[1], 20000);
  EXPECT_EQ(set.TestPointUsed[1], 1);
  EXPECT_EQ(set.TestStress[2], 300);
  EXPECT_EQ(set.TestPointUsed[3], 0);
  EXPECT_EQ(set.TestLife[4], 90000);

  // An insert at an inner point gives a zero point marked used, and the point that was there (250)
  // moves to slot 4.
  InsertTestPoint(set, 3);
  EXPECT_EQ(set.TestPointCount, 5);
  EXPECT_EQ(set.TestStress[3], 0);
  EXPECT_EQ(set.TestLife[3], 0);
  EXPECT_EQ(set.TestPointUsed[3], 1);
  EXPECT_EQ(set.TestStress[4], 250);
}

// A table already holding 51 points, and positions 0 and count + 1, are refused with the whole set
// unchanged, which EXPECT_EQ checks through TestDataSet's equality.
TEST(TestDataEdit, InsertIsRefusedAt51AndOutsideThePoints) {
  TestDataSet set;
  for (int k = 1; k <= 51; ++k) AddPoint(set, {100.0f + k, 1000 * k});
  const TestDataSet full = set;
  InsertTestPoint(set, 5);
  EXPECT_EQ(set, full);
  TestDataSet three = SetOf({{300, 20000}, {250, 50000}, {200, 90000}});
  const TestDataSet before = three;
  InsertTestPoint(three, 0);
  InsertTestPoint(three, 4);
  EXPECT_EQ(three, before);
}

// Deleting moves the later points down with their flags and zeroes the slot that was the top one,
// its used flag included (0, where StartNewTestDataSet writes 1).
TEST(TestDataEdit, DeleteMovesThePointsDownAndClearsTheTopSlot) {
  TestDataSet set = SetOf({{300, 20000}, {250, 50000, 0}, {200, 90000}});
  DeleteTestPoint(set, 1);
  EXPECT_EQ(set.TestPointCount, 2);
  EXPECT_EQ(set.TestStress[1], 250);
  EXPECT_EQ(set.TestPointUsed[1], 0);
  EXPECT_EQ(set.TestStress[2], 200);
  EXPECT_EQ(set.TestStress[3], 0);
  EXPECT_EQ(set.TestLife[3], 0);
  EXPECT_EQ(set.TestPointUsed[3], 0);

  DeleteTestPoint(set, 2);  // the last point
  EXPECT_EQ(set.TestPointCount, 1);
  EXPECT_EQ(set.TestStress[2], 0);
  EXPECT_EQ(set.TestPointUsed[2], 0);

  const TestDataSet before = set;
  DeleteTestPoint(set, 5);  // no such point
  EXPECT_EQ(set, before);
}

// The grid shows ten rows, so the maximum is the count less ten and never below zero: 30 points
// give 20, and 51 give 41.
TEST(TestDataEdit, ScrollRangeOfTenRows) {
  const struct {
    float count;
    int max;
  } cases[] = {{0, 0}, {5, 0}, {10, 0}, {11, 1}, {30, 20}, {51, 41}};
  for (const auto& c : cases) EXPECT_EQ(TestGridScrollMax(c.count), c.max) << c.count;
}

// Only sets within a batch's FdbSetCount are searched, and names are compared with case kept.
TEST(TestDataEdit, NamesTakenByTheDatabaseSets) {
  FatigueDatabase db;
  db.FdbSetCount[1] = 2;
  db.FdbTestDataName[1][2] = "Weld_A";
  db.FdbSetCount[2] = 1;
  db.FdbTestDataName[3][1] = "Beyond";  // batch 3 is not counted
  EXPECT_TRUE(TestDataNameTaken(db, 2, "Weld_A"));
  EXPECT_FALSE(TestDataNameTaken(db, 2, "weld_a"));
  EXPECT_FALSE(TestDataNameTaken(db, 2, "Beyond"));
  EXPECT_FALSE(TestDataNameTaken(db, 3, "Beyond")) << "its set count is 0";
}

// A fit is storable only with a nonzero coefficient, a slope of zero or below, a reference life
// within a signed 32-bit integer (3e9 is not) and at least two points.
TEST(TestDataEdit, OnlyAFallingFitAtA32BitLifeGoesIntoTheDatabase) {
  TestDataSet set = WeldSeries();
  set.TestFitCoeff = 1643;
  set.TestFitSlope = -0.146f;
  EXPECT_TRUE(TestFitStorable(set));
  set.TestFitSlope = 0;
  EXPECT_TRUE(TestFitStorable(set)) << "a flat line is stored with m = 99.99";
  set.TestFitSlope = 0.01f;
  EXPECT_FALSE(TestFitStorable(set));
  set.TestFitSlope = -0.146f;
  set.TestFitCoeff = 0;
  EXPECT_FALSE(TestFitStorable(set));
  set.TestFitCoeff = 1643;
  set.TestRefLife = 3e9f;
  EXPECT_FALSE(TestFitStorable(set));
  set.TestRefLife = 2e6f;
  set.TestPointCount = 1;
  EXPECT_FALSE(TestFitStorable(set));
}

// Each refusal of a fit names its reason: for Store (a flat line is stored)
// and for the line drawn (a flat one falls no more than a rising one).
TEST(TestDataEdit, TheRefusalsOfAFitNameTheirReason) {
  // An empty expected text means accepted: a flat slope passes Store but is refused for the line,
  // and a rising slope is refused by both.
  const struct {
    float coeff, slope, refLife, count;
    const char* store;
    const char* line;
  } cases[] = {
      {1643, -0.146f, 2e6f, 5, "", ""},
      {0, -0.146f, 2e6f, 5, "(no fit)", ""},
      {1643, -0.146f, 2e6f, 1, "(fewer than 2 points)", ""},
      {1643, 0.01f, 2e6f, 5, "(the fitted line rises)", "(the fitted line rises)"},
      {1643, 0, 2e6f, 5, "", "(the fitted line is flat)"},
      {1643, -0.146f, 3e9f, 5, "(No > 2147483647)", ""},
  };
  for (const auto& c : cases) {
    TestDataSet set = WeldSeries();
    set.TestFitCoeff = c.coeff;
    set.TestFitSlope = c.slope;
    set.TestRefLife = c.refLife;
    set.TestPointCount = c.count;
    EXPECT_EQ(TestFitStoreRefusal(set), c.store) << c.coeff << " " << c.slope << " " << c.refLife << " " << c.count;
    EXPECT_EQ(TestFitLineRefusal(set), c.line) << c.coeff << " " << c.slope;
  }
}

TEST(TestDataEdit, TheFitFillsTheMarkedDatabaseSet) {
  ProgramState state;
  state.fatigueDbState.CurrentFatigueBatch = 2;
  // With one set counted in batch 2, set index 1 here makes slot [2][2] the target, one past the
  // last set.
  state.fatigueDbState.MarkedFatigueSet = 1;  // the set after the last
  state.fatigueDatabase.FdbSetCount[2] = 1;
  TestDataSet& set = state.testDataSet;
  set = WeldSeries();
  set.TestHeaderLines[1] = "Butt welds";
  set.TestStressRatio = 0.1f;
  set.TestFitSlope = -0.1f;
  set.TestFitSe = 197.5f;
  set.TestFitCoeff = 1600;
  set.TestFitSeCov = 0.1f;
  // The reference life is stored as the whole number 2000000 in FdbNo.
  set.TestRefLife = 2000000.5f;
  StoreTestDataFit(state, "Weld_A");
  const FatigueDatabase& db = state.fatigueDatabase;
  EXPECT_EQ(db.FdbSetName[2][2], "Weld_A");
  EXPECT_EQ(db.FdbTestDataName[2][2], "Weld_A");
  EXPECT_EQ(db.FdbReference[2][2], "Butt welds");
  EXPECT_EQ(db.FdbR[2][2], 0.1f);
  EXPECT_EQ(db.FdbSe[2][2], 197.5f);
  // m is minus the reciprocal of the slope: -1 / -0.1 = 10.
  EXPECT_FLOAT_EQ(db.FdbM[2][2], 10);
  EXPECT_EQ(db.FdbPn[2][2], 50);
  EXPECT_EQ(db.FdbNo[2][2], 2000000);
  EXPECT_EQ(db.FdbSy[2][2], 355);
  EXPECT_EQ(db.FdbSu[2][2], 510);
  // Type 2 here is the lognormal of mean 1 with CoV 0.1: sigma squared is ln(1 + 0.1²) = ln 1.01,
  // and the parameter A is minus half of that.
  EXPECT_EQ(db.FdbSeDistType[2][2], 2);
  EXPECT_EQ(db.FdbSeCov[2][2], 0.1f);
  EXPECT_FLOAT_EQ(db.FdbSeParA[2][2], static_cast<float>(-std::log(1.01) / 2.0));  // the mean 1
  EXPECT_FLOAT_EQ(db.FdbSeParB[2][2], static_cast<float>(std::sqrt(std::log(1.01))));
  EXPECT_GT(db.FdbSeXmax[2][2], db.FdbSeXmin[2][2]);
  EXPECT_EQ(db.FdbSetCount[2], 2) << "a set after the last is counted";
  EXPECT_EQ(state.fatigueDbState.FatigueDbModified, 1);

  // A flat fit stores m as 99.99 in place of -1/0, and storing into the same slot again leaves
  // FdbSetCount as it was.
  set.TestFitSlope = 0;
  StoreTestDataFit(state, "Weld_A");
  EXPECT_FLOAT_EQ(db.FdbM[2][2], 99.99f);
  EXPECT_EQ(db.FdbSetCount[2], 2) << "an existing set is not counted again";
}

}  // namespace
