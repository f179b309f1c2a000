// What the material database's editor accepts, its file keeps: a cell's
// value is judged as the file will hold it, so that a set saved and opened
// again is still a set that the browser's Select takes.

#include <gtest/gtest.h>

#include <string>

#include "material/fatigue_db_edit.h"
#include "material/fatigue_db_format.h"
#include "material/fatigue_set_checks.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/seq_reader.h"
#include "shell/unit_settings.h"

namespace {

// Batch 1 with one complete set.
FatigueDatabase OneSet(float su) {
  FatigueDatabase db;
  db.FdbSetCount[1] = 1;
  db.FdbBatchName[1] = "Steels";
  db.FdbSetName[1][1] = "S355";
  db.FdbSe[1][1] = 200;
  db.FdbNo[1][1] = 2000000;
  db.FdbM[1][1] = 3.5f;
  db.FdbR[1][1] = -1;
  db.FdbPn[1][1] = 50;
  db.FdbSy[1][1] = 200;
  db.FdbSu[1][1] = su;
  return db;
}

// The set as a program reads it from the file that Save writes of `db`;
// the reason the browser's Select would refuse it for ("" taken).
std::string RefusalAfterSaveAndOpen(FatigueDatabase db) {
  FillFatigueDbSaveTexts(db, 1);
  SeqReader in = SeqReader::FromText(Cp1252ToUtf8(FormatFatigueDatabase(db, 1).Bytes()));
  FatigueDatabase read;
  EXPECT_EQ(ParseFatigueDatabase(in, read).status, FatigueDbParseStatus::Ok);
  std::string title;
  return FatigueSetRefusal(read, 1, 1, title);
}

TEST(FatigueDbCellsAsWritten, ACellIsJudgedAsTheFileWillHoldIt) {
  struct Case {
    const char* what;
    FdbRow row;
    double typed;
    float su;          // the set's stored Su
    const char* reason;  // of the editor's refusal; "" taken
  };
  const Case cases[] = {
      // Singles are written to 7 digits: 1.0000001 is written 1
      {"m written as 1", FdbRow::M, 1.0000001, 510, " (m <= 1) "},
      {"m that 7 digits keep above 1", FdbRow::M, 1.000001, 510, ""},
      // an Se whose range is the largest Single is written 1.701412E+38,
      // whose range no Single holds
      {"Se whose range is the largest Single", FdbRow::Se, 1.7014117e38, 3.4e38f, "(Se too big)"},
      {"Se below it", FdbRow::Se, 1.7014e38, 3.4e38f, ""},
      // the largest Singles below 1 and 100 are written below them
      {"r just below 1", FdbRow::R, 0.99999996, 510, ""},
      {"Pn just below 100", FdbRow::Pn, 99.999996, 510, ""},
      // Sy below an Su that 7 digits write alike
      {"Sy written as Su", FdbRow::Sy, 300, 300.00003f, "(Sy >= Su)"},
      {"Sy below Su as written", FdbRow::Sy, 299.9999, 300.00003f, ""},
      {"Su written as Sy", FdbRow::Su, 200.00001, 510, "(Su <= Sy)"},
  };
  const UnitSettings si = UnitsOf(UnitSystem::SI);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FatigueDatabase db = OneSet(c.su);
    if (c.row == FdbRow::Su) db.FdbSe[1][1] = 100;
    EXPECT_EQ(FatigueDbCellRefusal(c.row, c.typed, db, 1, 1, si), c.reason);
    // Whatever the editor takes, Select takes after Save and Open; what it
    // refuses, Select would have refused.
    StoreFatigueDbCell(c.row, c.typed, db, 1, 1);
    EXPECT_EQ(RefusalAfterSaveAndOpen(db).empty(), !*c.reason);
  }
}

}  // namespace
