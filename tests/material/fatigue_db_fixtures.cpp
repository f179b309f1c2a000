/*
 * Builds the fatigue databases and file text that the material tests compare against. PutSet
 * writes one set's values into every per-set array at [i][j], and PutTwoSetBatch fills a batch
 * with two sets through it. TwoSetBatch puts that batch at index 1, and TwoSetBatchText is the
 * text expected once the save texts are filled. ThreeBatches adds an empty batch 2 and a six-set
 * batch 3.
 */
#include "material/fatigue_db_fixtures.h"

#include "montecarlo/log_normal_parameters.h"

namespace fdb_fixture {

namespace {

struct SetValues {
  const char* name;
  float se;
  int32_t no;
  float m, pn, r, su, sy;
  const char* reference;
  const char* testData;
  float distType, cov, parA, parB, xmin, xmax;
};

// Leaves FdbSetCount and FdbBatchName alone, so callers set them themselves.
void PutSet(FatigueDatabase& db, int i, int j, const SetValues& v) {
  db.FdbSetName[i][j] = v.name;
  db.FdbSe[i][j] = v.se;
  db.FdbNo[i][j] = v.no;
  db.FdbM[i][j] = v.m;
  db.FdbPn[i][j] = v.pn;
  db.FdbR[i][j] = v.r;
  db.FdbSu[i][j] = v.su;
  db.FdbSy[i][j] = v.sy;
  db.FdbReference[i][j] = v.reference;
  db.FdbTestDataName[i][j] = v.testData;
  db.FdbSeDistType[i][j] = v.distType;
  db.FdbSeCov[i][j] = v.cov;
  db.FdbSeParA[i][j] = v.parA;
  db.FdbSeParB[i][j] = v.parB;
  db.FdbSeXmin[i][j] = v.xmin;
  db.FdbSeXmax[i][j] = v.xmax;
}

void PutTwoSetBatch(FatigueDatabase& db, int i) {
  db.FdbSetCount[i] = 2;
  db.FdbBatchName[i] = "Steels";
  PutSet(db, i, 1, {"St 37 welded", 50, 2000000, 3, 50, -1, 370, 240, "EC3 detail 71\rButt weld",
                    "No fatigue data", 1, 0.1f, 0, 0, 0, 0});
  PutSet(db, i, 2, {"Set 2", 127.5f, 500000, 5.5f, 97.7f, 0.1f, 500, 300, "", "", 0, 0.1f, 0, 0,
                    0, 0});
}

}  // namespace

// Yields "-2", thirteen spaces, the count and " \r\n"; for example, VersionLine(1) is the first
// line of TwoSetBatchText.
std::string VersionLine(int batchCount) {
  return "-2 " + std::string(11, ' ') + " " + std::to_string(batchCount) + " \r\n";
}

FatigueDatabase TwoSetBatch() {
  FatigueDatabase db;
  PutTwoSetBatch(db, 1);
  return db;
}

// No is written in millions, so 2000000 becomes 2 and 500000 becomes .5. Set 2's empty reference
// is written as "Description & Reference:".
std::string TwoSetBatchText() {
  return VersionLine(1) +
         " 2 \r\n"
         "\r\n"
         "St 37 welded\r\n"
         " 50  2  3 \r\n"
         " 50 -1  370  240 \r\n"
         "EC3 detail 71\r\n"
         "Butt weld\r\n"
         "\r\n"
         "No fatigue data\r\n"
         " 1  .1  0  0  0  0 \r\n"
         "\r\n"
         "Set 2\r\n"
         " 127.5  .5  5.5 \r\n"
         " 97.7  .1  500  300 \r\n"
         "Description & Reference:\r\n"
         "\r\n"
         "No fatigue data\r\n"
         " 0  .1  0  0  0  0 \r\n"
         " 0 Steels\r\n";
}

FatigueDatabase ThreeBatches() {
  FatigueDatabase db;
  PutTwoSetBatch(db, 1);
  db.FdbSetCount[2] = 0;
  db.FdbBatchName[2] = "";
  db.FdbSetCount[3] = 6;
  db.FdbBatchName[3] = "Aluminium, 6xxx";
  // Sets 1 to 5 use law type 2, with location and scale derived from a COV of 0.25.
  const LogNormalParameters scatter = LogNormalOfCov(0.25f);  // as the dialog gives it
  for (int j = 1; j <= 5; ++j)
    PutSet(db, 3, j, {"", 20.0f + j, 1000000 * j + 1, 4, 90, 0, 300, 200,
                      "Line one\rLine two\rLine three", "No fatigue data", 2, 0.25f, scatter.location,
                      scatter.scale, 10, 1e30f});
  PutSet(db, 3, 6, {"AlMg test", 35, 10000000, 6.25f, 50, 0.5f, 250, 150, "Tested in house",
                    "AlMg test", 3, 0.08f, 0, 0, 0, 0});
  // The loop above gives these sets empty names; they are named here and set 4 is overwritten
  // next.
  for (int j = 1; j <= 5; ++j) db.FdbSetName[3][j] = "Al " + std::to_string(j);
  // Non-ASCII characters exercise the CP1252 conversion on save and read.
  db.FdbSetName[3][4] = "Al 4 \u2013 Zugfestigkeit \u00E4";  // en dash and a-umlaut
  return db;
}

}  // namespace fdb_fixture
