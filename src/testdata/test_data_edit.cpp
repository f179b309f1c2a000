/*
 * Edits a set of S-N test points and stores its fitted line as a set of the fatigue database.
 * Points live in 1-based arrays of stress, life and used flag. The point count is a float that
 * WholePointCount turns into a whole number. Insert and delete shift those arrays, and delete
 * clears the slot it frees. TestFitStoreRefusal gives the reason a fit cannot be stored.
 * StoreTestDataFit itself checks only the indices and the reference life before writing.
 */
#include "testdata/test_data_edit.h"

#include <cmath>

#include "material/fatigue_db_records.h"
#include "montecarlo/random_math.h"
#include "platform/runtime/whole_numbers.h"
#include "program_state.h"

namespace {

void CopyPoint(TestDataSet& set, int to, int from) {
  set.TestStress[to] = set.TestStress[from];
  set.TestLife[to] = set.TestLife[from];
  set.TestPointUsed[to] = set.TestPointUsed[from];
}

void ClearPoint(TestDataSet& set, int k) {
  set.TestStress[k] = 0;
  set.TestLife[k] = 0;
  set.TestPointUsed[k] = 0;
}

// The distribution type given to a stored fit's endurance limit and used to work out its
// parameters.
constexpr int16_t kLogNormal = 2;

}  // namespace

void StartNewTestDataSet(TestDataSet& set) {
  set.TestHeaderLines[1].clear();
  set.TestPointCount = 0;
  set.TestDataName = "Data_1";
  set.TestGridTop = 1;
  set.TestRefLife = 2000000;
  // A zero coefficient means no fit, so TestFitStoreRefusal refuses to store until a fit exists.
  set.TestFitCoeff = 0;
  for (int k = 1; k <= kTestPointMax; ++k) {
    set.TestStress[k] = 0;
    set.TestLife[k] = 0;
    set.TestPointUsed[k] = 1;
  }
}

void ClearDatabaseSetForTestData(FatigueDatabase& db, int b, int s) {
  db.FdbSetName[b][s].clear();
  db.FdbR[b][s] = 0;
  db.FdbSe[b][s] = 0;
  db.FdbSy[b][s] = 0;
  db.FdbSu[b][s] = 0;
  db.FdbPn[b][s] = 0;
  db.FdbReference[b][s].clear();
  db.FdbSeDistType[b][s] = 0;
  db.FdbSeCov[b][s] = 0.1f;
  // The set names no test data afterwards; fields not set here, such as FdbM and FdbNo, keep their
  // values.
  db.FdbTestDataName[b][s] = kNoFatigueData;
}

void DeleteTestPoint(TestDataSet& set, int k) {
  const int n = WholePointCount(set.TestPointCount);
  // Indices outside 1..n are ignored. For example, with n=4 and k=2, points 3 and 4 move to 2 and
  // 3, slot 4 is cleared and the count becomes 3.
  if (k < 1 || k > n) return;
  for (int i = k; i < n; ++i) CopyPoint(set, i, i + 1);
  ClearPoint(set, n);
  set.TestPointCount = static_cast<float>(n - 1);
}

void InsertTestPoint(TestDataSet& set, int k) {
  const int n = WholePointCount(set.TestPointCount);
  // A point can only go before an existing one while a slot is free, so an empty set takes none.
  // For example, with n=3 and k=2, slots 4 and 3 take the old 3 and 2, and slot 2 is zeroed.
  if (k < 1 || k > n || n >= kTestPointMax) return;
  for (int i = n + 1; i > k; --i) CopyPoint(set, i, i - 1);
  // A new first point takes half the stress of the old first point, which moves to slot 2, and
  // keeps its life.
  if (k == 1) {
    set.TestStress[1] /= 2;
  } else {
    set.TestStress[k] = 0;
    set.TestLife[k] = 0;
  }
  set.TestPointUsed[k] = 1;
  set.TestPointCount = static_cast<float>(n + 1);
}

int TestGridScrollMax(float count) {
  // For example, a count of 25 gives 15; any count up to 10 gives 0.
  const double max = std::nearbyint(static_cast<double>(count) - 10);
  return max > 0 ? static_cast<int>(max) : 0;
}

bool TestDataNameTaken(const FatigueDatabase& db, int16_t batchCount, const std::string& name) {
  for (int i = 1; i <= batchCount && i <= kFdbMaxBatches; ++i) {
    // Set counts are floats and are rounded; both caps keep the loops inside the arrays.
    const double sets = std::nearbyint(db.FdbSetCount[i]);
    for (int t = 1; t <= sets && t <= kFdbMaxSets; ++t)
      if (db.FdbTestDataName[i][t] == name) return true;
  }
  return false;
}

std::string TestFitLineRefusal(const TestDataSet& set) {
  // No fit (a coefficient not above 0, NaN included) or a falling line gives no reason.
  if (!(set.TestFitCoeff > 0) || set.TestFitSlope < 0) return "";
  return set.TestFitSlope == 0 ? "(the fitted line is flat)" : "(the fitted line rises)";
}

std::string TestFitStoreRefusal(const TestDataSet& set) {
  if (!(set.TestFitCoeff > 0)) return "(no fit)";
  // The negated comparisons make a NaN count or slope refused as well.
  if (!(set.TestPointCount >= 2)) return "(fewer than 2 points)";
  if (!(set.TestFitSlope <= 0)) return TestFitLineRefusal(set);
  // The reference life must fit a 32-bit whole number, because it is stored as FdbNo.
  if (int32_t life = 0; !TryCLng(set.TestRefLife, life)) return "(No > 2147483647)";
  return "";
}

bool TestFitStorable(const TestDataSet& set) { return TestFitStoreRefusal(set).empty(); }

void StoreTestDataFit(ProgramState& state, const std::string& name) {
  const TestDataSet& set = state.testDataSet;
  FatigueDbState& st = state.fatigueDbState;
  FatigueDatabase& db = state.fatigueDatabase;
  const int b = st.CurrentFatigueBatch;
  // The marked set counts from 0 and the database arrays from 1.
  const int s = st.MarkedFatigueSet + 1;
  int32_t no = 0;
  if (b < 1 || b > kFdbMaxBatches || s < 1 || s > kFdbMaxSets || !TryCLng(set.TestRefLife, no)) return;
  db.FdbSetName[b][s] = name;
  db.FdbTestDataName[b][s] = name;
  db.FdbReference[b][s] = set.TestHeaderLines[1];
  db.FdbR[b][s] = set.TestStressRatio;
  db.FdbSe[b][s] = set.TestFitSe;
  // For example, a slope of -0.2 gives m = 5; a flat line gets 99.99 in place of a division by
  // zero.
  db.FdbM[b][s] = set.TestFitSlope == 0 ? 99.99f : static_cast<float>(-1.0 / set.TestFitSlope);
  db.FdbPn[b][s] = 50;
  db.FdbNo[b][s] = no;
  db.FdbSy[b][s] = set.TestSy;
  db.FdbSu[b][s] = set.TestSu;
  db.FdbSeDistType[b][s] = kLogNormal;
  db.FdbSeCov[b][s] = set.TestFitSeCov;
  RandomVariablePanel& panel = state.randomVariablePanel;
  // The state's random-variable panel serves as working space, and its parameters and plot range
  // are overwritten.
  CalcDistributionParams(panel, kLogNormal, set.TestFitSeCov);
  db.FdbSeParA[b][s] = panel.PanelParA;
  db.FdbSeParB[b][s] = panel.PanelParB;
  CalcDistributionPlotRange(panel, kLogNormal);
  db.FdbSeXmin[b][s] = panel.PanelXmin;
  db.FdbSeXmax[b][s] = panel.PanelXmax;
  st.FatigueDbModified = 1;
  // Storing into the slot just past the last set appends it. For example, with count 3 and marked
  // set 3, s is 4 and the count becomes 4.
  if (static_cast<float>(st.MarkedFatigueSet) == db.FdbSetCount[b]) db.FdbSetCount[b] += 1;
}
