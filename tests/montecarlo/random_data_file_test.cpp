/*
 * Tests the Random Data file: a table of random variables is written as one print line per slot
 * and read back. The tests cover the exact bytes written, round trips within float precision, and
 * a free-format reader that does not care where lines break. They also cover older log-normal
 * entries that reading rewrites from their COV, reads that fail and leave the table and its
 * generator fields untouched with a three-part message, and a failed write that keeps the previous
 * file.
 */
#include "montecarlo/random_data_file.h"

#include <gtest/gtest.h>

#include <cmath>

#include "montecarlo/random_math.h"
#include "support/drawn_law.h"
#include "support/file_size_limit.h"
#include "support/scoped_folder.h"

namespace {

// Gives every slot distinct values. The type k % 7 - 1 cycles through -1..5, and type-2 slots take
// A and B from CalcDistributionParams, because reading derives a log-normal's A and B from its
// COV; arbitrary values there would not read back.
RandomVariableTable Varied() {
  RandomVariableTable t;
  for (int k = 1; k <= kRandomVarMax; ++k) {
    t.RvType[k] = static_cast<int16_t>(k % 7 - 1);  // -1 .. 5
    t.RvCov[k] = 0.01f * k + 0.003f;
    t.RvXmax[k] = 1.0f + 0.25f * k;
    t.RvXmin[k] = 1.0f / (k + 1);
    t.RvParA[k] = -0.123456789f * k;
    t.RvParB[k] = 1.0e-5f * k;
    if (t.RvType[k] == 2) {  // a log-normal as the dialog gives it
      RandomVariablePanel p;
      CalcDistributionParams(p, 2, t.RvCov[k]);
      t.RvParA[k] = p.PanelParA;
      t.RvParB[k] = p.PanelParB;
    }
  }
  return t;
}

// Exact equality of all six per-slot fields, used to prove that a failed read wrote nothing at
// all.
bool SameVariables(const RandomVariableTable& a, const RandomVariableTable& b) {
  return a.RvType == b.RvType && a.RvCov == b.RvCov && a.RvXmin == b.RvXmin && a.RvXmax == b.RvXmax &&
         a.RvParA == b.RvParA && a.RvParB == b.RvParB;
}

// The file keeps Singles to seven significant digits.
void ExpectNear(const RandomVariableTable& a, const RandomVariableTable& b) {
  // Types must match exactly, while each Single may differ by one part in a million of the
  // expected value; an expected 0 therefore has to read back as exactly 0.
  EXPECT_EQ(a.RvType, b.RvType);
  for (int k = 1; k <= kRandomVarMax; ++k) {
    for (auto field : {&RandomVariableTable::RvCov, &RandomVariableTable::RvXmin, &RandomVariableTable::RvXmax,
                       &RandomVariableTable::RvParA, &RandomVariableTable::RvParB}) {
      EXPECT_NEAR((a.*field)[k], (b.*field)[k], 1e-6 * std::fabs((b.*field)[k])) << k;
    }
  }
}

class RandomDataFileTest : public ::testing::Test {
 protected:
  // Each test writes to its own temporary file, so the tests do not see each other's bytes.
  ScopedTempFile file{"random_data", "job.rsn"};
  std::string message;
};

TEST_F(RandomDataFileTest, EightPrintLinesWithTheUpperBoundFirst) {
  RandomVariableTable t;
  t.RvType[3] = 3;
  t.RvXmax[3] = 1.5f;
  t.RvXmin[3] = 0.5f;
  t.RvParA[3] = 1.043396f;
  t.RvParB[3] = 12.05612f;
  ASSERT_TRUE(WriteRandomDataFile(t, file.path()));
  // The default slot prints type 0, COV .1, Xmax 1, Xmin 1, A 0 and B 0, with no leading zeros,
  // and each line ends in CR LF.
  const std::string plain = " 0  .1  1  1  0  0 \r\n";
  EXPECT_EQ(file.Get(), plain + plain + " 3  .1  1.5  .5  1.043396  12.05612 \r\n" + plain + plain + plain + plain + plain);
}

TEST_F(RandomDataFileTest, WrittenTablesReadBack) {
  for (const RandomVariableTable& written : {RandomVariableTable{}, Varied()}) {
    ASSERT_TRUE(WriteRandomDataFile(written, file.path()));
    RandomVariableTable read;
    // Fields the file does not hold are preset here; the read must leave them alone.
    read.RvLastUniform[2] = 0.25f;  // the generator's memory is not in the file
    read.CurrentRandomVar = 3;
    ASSERT_TRUE(ReadRandomDataFile(read, file.path(), message)) << message;
    ExpectNear(read, written);
    EXPECT_EQ(read.RvLastUniform[2], 0.25f);
    EXPECT_EQ(read.CurrentRandomVar, 3);
  }
}

TEST_F(RandomDataFileTest, OneLongLineReadsLikeEightLines) {
  ASSERT_TRUE(WriteRandomDataFile(Varied(), file.path()));
  std::string bytes = file.Get();
  // Replaces every CR LF with a single space, so the whole table sits on one line.
  for (std::size_t at; (at = bytes.find("\r\n")) != std::string::npos;) bytes.replace(at, 2, 1, ' ');
  file.Put(bytes + "\r\n");
  RandomVariableTable read;
  ASSERT_TRUE(ReadRandomDataFile(read, file.path(), message)) << message;
  ExpectNear(read, Varied());
}

// Files written before the log-normal's location gave the mean 1 hold A =
// -COV^2 / 2. Such a variable is read as the dialog shows it, its A and B
// from its COV, so that it draws the mean 1 the dialog shows (not 0.86 at a
// COV of 1.0); the other laws keep their A and B. Saved, the file holds what
// is used, and saved again it gives the same bytes.
TEST_F(RandomDataFileTest, AnOlderLogNormalIsReadAsTheDialogShowsIt) {
  const std::string plain = " 0  .1  1  1  0  0 \r\n";
  // The old entries hold A = -COV^2 / 2: -.005 at COV 0.1 and -.5 at COV 1.0.
  file.Put(" 2  .1  2  .5 -.005  .09975135 \r\n"  // Se, log-normal COV 0.1
           " 2  1  3  .01 -.5  .8325546 \r\n"    // k, log-normal COV 1.0
           " 3  .1  1.5  .5  1.043396  12.05612 \r\n" + plain + plain + plain + plain + plain);
  RandomVariableTable t;
  ASSERT_TRUE(ReadRandomDataFile(t, file.path(), message)) << message;
  for (int16_t slot : {1, 2}) {
    const RandomVariablePanel shown = ShownLaw(t, slot);
    EXPECT_EQ(t.RvParA[slot], shown.PanelParA) << slot;
    EXPECT_EQ(t.RvParB[slot], shown.PanelParB) << slot;
  }
  EXPECT_NEAR(DrawnMean(t, 1), 1.0, 0.002);
  EXPECT_NEAR(DrawnMean(t, 2), 1.0, 0.01);
  // A Weibull's A and B are kept as the file holds them.
  EXPECT_FLOAT_EQ(t.RvParA[3], 1.043396f);  // the Weibull as the file holds it

  ASSERT_TRUE(WriteRandomDataFile(t, file.path()));
  const std::string saved = file.Get();
  // The rewritten A values are -ln(1 + COV^2) / 2: -ln(1.01) / 2 = -.004975166 and -ln 2 / 2 =
  // -.3465736.
  EXPECT_EQ(saved.substr(0, saved.find(" 3  .1")), " 2  .1  2  .5 -.004975166  .09975135 \r\n"
                                                " 2  1  3  .01 -.3465736  .8325546 \r\n");
  RandomVariableTable again;
  ASSERT_TRUE(ReadRandomDataFile(again, file.path(), message)) << message;
  // A second round trip gives the same bytes, so reading a current file changes none of its
  // values.
  ASSERT_TRUE(WriteRandomDataFile(again, file.path()));
  EXPECT_EQ(file.Get(), saved);
}

TEST_F(RandomDataFileTest, AFileThatIsNotWholeLeavesTheTableAsItWas) {
  ASSERT_TRUE(WriteRandomDataFile(Varied(), file.path()));
  const std::string good = file.Get();
  std::string threeLines = good;
  std::size_t end = 0;
  // Cuts the file after its third CR LF, leaving three complete slots.
  for (int line = 0; line < 3; ++line) end = threeLines.find("\r\n", end) + 2;
  threeLines.resize(end);
  std::string badType = good;
  // Slot 1 of Varied has type 1 % 7 - 1 = 0, and its code becomes 7, which lies outside -1..5.
  badType.replace(0, 3, " 7 ");
  std::string huge = good;
  // Slot 1's COV is 0.01 + 0.003 = .013; 1E+39 exceeds the largest Single, about 3.4E+38.
  huge.replace(huge.find(" .013 "), 6, " 1E+39 ");
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"three complete lines", threeLines, "(Input past end of file)"},
      {"a type code of 7", badType, "(unknown distribution type 7 of variable 1)"},
      {"a COV beyond Single", huge, "(Overflow)"},
      {"words", "Hello world\r\n", "(Type mismatch)"},
      {"an empty file", "", "(Input past end of file)"},
  };
  for (const Case& c : cases) {
    file.Put(c.bytes);
    RandomVariableTable t;
    // A marker value; finding it intact shows that no slot was overwritten before the failure.
    t.RvCov[1] = 0.42f;
    ASSERT_FALSE(ReadRandomDataFile(t, file.path(), message)) << c.what;
    EXPECT_TRUE(SameVariables(t, [] {
      RandomVariableTable d;
      d.RvCov[1] = 0.42f;
      return d;
    }())) << c.what;
    // The message is a fixed text, the path and the parenthesised reason, each separated by CR.
    EXPECT_EQ(message, "Sorry, Can't read the Random Data file!\r" + file.path() + "\r" + c.reason) << c.what;
  }
  RandomVariableTable t;
  EXPECT_FALSE(ReadRandomDataFile(t, file.path() + ".missing"));
}

TEST_F(RandomDataFileTest, AFailedWriteKeepsTheOldFile) {
  file.Put("old");
  {
    // The cap of 20 bytes holds only within this block, so the write fails partway through the
    // table.
    FileSizeLimit limit(20);
    EXPECT_FALSE(WriteRandomDataFile(Varied(), file.path(), message));
  }
  EXPECT_EQ(file.Get(), "old");
  EXPECT_EQ(message.rfind("Sorry, Can't write the Random Data file!\r" + file.path() + "\r(", 0), 0u);
}

}  // namespace
