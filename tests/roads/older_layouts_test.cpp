// The check of jobs of earlier layouts: a job cut to each layout, the
// values the file holds against those the program holds after Open, and the
// hand-made files, which must read as job files of their layout.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "loading/loading_db_fixtures.h"
#include "roads/job_values.h"
#include "roads/older_layouts.h"
#include "shell/job_file.h"
#include "shell/job_file_format.h"
#include "shell/job_fixtures.h"
#include "support/scoped_folder.h"

namespace roads {
namespace {

std::string WholeJob() { return JobFileBytes(JobFileOf(*TypedInConstantAmplitudeJob())); }

// A job whose texts stand in double quotes: blanks at their ends, commas.
std::unique_ptr<ProgramState> JobOfQuotedTexts() {
  auto s = TypedInConstantAmplitudeJob();
  s->jobTexts.JobSubject = " Shaft, 5' dia ";
  s->jobTexts.MaterialName = "S235 ";
  s->jobTexts.LoadingName = "Crane, runway";
  s->loadingData.BatchMseText = "DMSE(+): Su=520, Sy=355, Kt=2.5";
  return s;
}

TEST(EarlierLayouts, AJobInEachLayoutHoldsItsFirstRecordsAndReadsAsOne) {
  const std::string whole = JobFileBytes(JobFileOf(*JobOfQuotedTexts()));
  EXPECT_EQ(EarlierLayoutRecords(whole), 0);
  for (const EarlierLayout& layout : EarlierLayouts()) {
    const std::string written = InLayout(whole, layout);
    ASSERT_FALSE(written.empty()) << layout.name;
    EXPECT_EQ(EarlierLayoutRecords(written), layout.records) << layout.name;
    const std::string cut = layout.records > 0 ? CutToRecords(whole, layout.records) : whole;
    EXPECT_EQ(written == cut, !layout.unquoted) << layout.name;
    EXPECT_EQ(whole.compare(0, cut.size(), cut), 0) << layout.name;
    EXPECT_EQ(written.substr(written.size() - 2), "\r\n") << layout.name;
    ScopedTempFolder folder("layout");
    folder.Write("cut.sns", written);
    const std::string file = (folder.path() / "cut.sns").string();
    std::string error;
    EXPECT_TRUE(ReadJobFile(file, error).has_value()) << layout.name << ": " << error;
  }
  EXPECT_EQ(CutToRecords(CutToRecords(whole, 32), 34), "");
  // A job whose only quoted text is its material name (every job's is) has
  // unquoted layouts that differ from the cut there only.
  const std::string plain = WholeJob();
  for (const EarlierLayout& layout : EarlierLayouts()) {
    if (layout.unquoted) {
      const std::string cut = layout.records > 0 ? CutToRecords(plain, layout.records) : plain;
      const size_t name = cut.find("\"???\"");
      ASSERT_NE(name, std::string::npos) << layout.name;
      EXPECT_EQ(InLayout(plain, layout), std::string(cut).replace(name, 5, "???")) << layout.name;
    }
  }
}

// Unquoted, a text keeps what an unquoted text can hold: up to its first
// comma, without the blanks at its ends. The job opened from it holds the
// texts so, and saved it writes the very same bytes (so that the check
// "opened to its values" compares bytes); the mean-stress text, read to its
// line end, stays as it was.
TEST(EarlierLayouts, TextsUnquotedLoseWhatAnUnquotedTextCannotHold) {
  const std::string whole = JobFileBytes(JobFileOf(*JobOfQuotedTexts()));
  const std::string unquoted = WithTextsUnquoted(whole);
  for (const char* quoted : {"\" Shaft, 5' dia \"\r\n", "\"S235 \"\r\n", "\"Crane, runway\"\r\n"})
    EXPECT_NE(whole.find(quoted), std::string::npos) << quoted;
  for (const char* plain : {"\nShaft\r\n", "\nS235\r\n", "\nCrane\r\n", "\"DMSE(+): Su=520, Sy=355, Kt=2.5\"\r\n"})
    EXPECT_NE(unquoted.find(plain), std::string::npos) << plain;
  EXPECT_EQ(unquoted.find("\" Shaft"), std::string::npos);
  ScopedTempFolder folder("unquoted");
  folder.Write("job.sns", unquoted);
  std::string error;
  const std::optional<JobFile> read = ReadJobFile((folder.path() / "job.sns").string(), error);
  ASSERT_TRUE(read.has_value()) << error;
  EXPECT_EQ(read->JobSubject, "Shaft");
  EXPECT_EQ(read->MaterialName, "S235");
  EXPECT_EQ(read->LoadingName, "Crane");
  EXPECT_EQ(read->BatchMseText, "DMSE(+): Su=520, Sy=355, Kt=2.5");
  EXPECT_EQ(JobFileBytes(*read), unquoted);
  EXPECT_EQ(WithTextsUnquoted(unquoted), unquoted);
}

TEST(EarlierLayouts, AnOpenedJobIsComparedOnTheRecordsItsFileHolds) {
  const std::string whole = WholeJob();
  const std::string cut = CutToRecords(whole, 32);
  EXPECT_EQ(OpenedToItsValues(cut, whole, false), "");
  // A value other than the file's is named with its record.
  JobFile other = JobFileOf(*TypedInConstantAmplitudeJob());
  other.SNExponent += 1;
  EXPECT_NE(OpenedToItsValues(cut, JobFileBytes(other), false).find("record 11"), std::string::npos);
  // A set gone from its database file comes back typed in.
  JobFile onSet = other;
  onSet.SNExponent -= 1;
  onSet.MaterialSource = 1;
  JobFile typedIn = onSet;
  typedIn.MaterialSource = 2;
  const std::string onSetCut = CutToRecords(JobFileBytes(onSet), 32);
  EXPECT_EQ(OpenedToItsValues(onSetCut, JobFileBytes(typedIn), true), "");
  EXPECT_NE(OpenedToItsValues(onSetCut, JobFileBytes(typedIn), false), "");
}

TEST(EarlierLayouts, ATypedDistributionWithoutItsLawOpensAsConstantAmplitude) {
  JobFile distribution = JobFileOf(*TypedInConstantAmplitudeJob());
  distribution.LoadingSource = 2;
  distribution.LoadingType = 4;
  JobFile constant = distribution;
  constant.LoadingType = 3;
  const std::string whole = JobFileBytes(distribution), opened = JobFileBytes(constant);
  for (int records : {32, 34}) EXPECT_EQ(OpenedToItsValues(CutToRecords(whole, records), opened, false), "") << records;
  // A file with its distribution data keeps the loading type.
  if (const std::string withLaw = CutToRecords(whole, 36); !withLaw.empty()) {
    EXPECT_NE(OpenedToItsValues(withLaw, opened, false), "");
  }
}

TEST(EarlierLayouts, ATypedDistributionOverTheLoadLevelOpensWithItsUpperEndRaisedToTheLower) {
  JobFile distribution = JobFileOf(*TypedInConstantAmplitudeJob());
  distribution.LoadingSource = 2;
  distribution.LoadingType = 4;
  distribution.AnalysisMode = 2;
  distribution.MasterCurveParameter = 1;
  distribution.StressRangeFrom = 200;
  distribution.StressRangeTo = 6.126608f;  // a Weibull's range below the lower end
  JobFile constant = distribution;
  constant.LoadingType = 3;
  JobFile raised = constant;
  raised.StressRangeTo = 200;
  for (int records : {32, 34}) {
    const std::string cut = CutToRecords(JobFileBytes(distribution), records);
    EXPECT_EQ(OpenedToItsValues(cut, JobFileBytes(raised), false), "") << records;
    EXPECT_NE(OpenedToItsValues(cut, JobFileBytes(constant), false), "") << records;
  }
  // A single case keeps its ends.
  distribution.AnalysisMode = constant.AnalysisMode = 1;
  EXPECT_EQ(OpenedToItsValues(CutToRecords(JobFileBytes(distribution), 32), JobFileBytes(constant), false), "");
}

TEST(EarlierLayouts, ADatabaseDistributionWithoutItsLawOpensWithTheBatchsOwnQAndR) {
  ScopedTempFolder folder("batchlaw");
  folder.Write("duvdt.dat", ldb_fixture::DatabaseText(-2, {ldb_fixture::SpectrumBatch("Blocks", {{"1", "10"}}, "240",
                                                                                        "0", "10"),
                                                           ldb_fixture::DistributionBatch("Waves", "0", "160", "10000",
                                                                                          "2", "3")}));
  // The batch's law comes with a batch that holds a distribution, whatever
  // loading type the problem definition went on to use the batch as.
  const struct {
    int16_t batch, type;
    bool batchsLaw;
  } cases[] = {{2, 4, true}, {2, 2, true}, {2, 1, true}, {1, 2, false}};
  for (const auto& c : cases) {
    JobFile job = JobFileOf(*TypedInConstantAmplitudeJob());
    job.LoadingSource = 1;
    job.LoadingBatch = c.batch;
    job.LoadingType = c.type;
    job.LoadingDbFolder = folder.path().string();
    job.DistQInput = -1.0352126f;  // a log-normal's Q and R chosen over the batch's Beta
    job.DistRInput = .47753912f;
    JobFile batchLaw = job;
    batchLaw.DistQInput = 2;
    batchLaw.DistRInput = 3;
    const JobFile& opened = c.batchsLaw ? batchLaw : job;
    for (int records : {32, 34}) {
      const std::string cut = CutToRecords(JobFileBytes(job), records);
      EXPECT_EQ(OpenedToItsValues(cut, JobFileBytes(opened), false), "") << c.batch << " as " << c.type;
      if (c.batchsLaw) {
        EXPECT_NE(OpenedToItsValues(cut, JobFileBytes(job), false), "") << c.type;
      }
    }
    // A file that keeps the law opens with the Q and R it holds.
    EXPECT_EQ(OpenedToItsValues(CutToRecords(JobFileBytes(job), 36), JobFileBytes(job), false), "") << c.type;
  }
}

TEST(EarlierLayouts, TheHandMadeJobsReadAsJobFilesOfEarlierLayouts) {
  ScopedTempFolder folder("handmade");
  WriteHandMadeJobs(folder.path().string());
  ASSERT_FALSE(HandMadeJobs().empty());
  for (const std::string& name : HandMadeJobs()) {
    const std::string bytes = FileBytes(folder.path() / name);
    EXPECT_GT(EarlierLayoutRecords(bytes), 0) << name;
    std::string error;
    const std::optional<JobFile> job = ReadJobFile((folder.path() / name).string(), error);
    ASSERT_TRUE(job.has_value()) << name << ": " << error;
    const std::string folderOfItsSet = job->FatigueDbFolder.substr(job->FatigueDbFolder.size() - 5);
    EXPECT_TRUE(folderOfItsSet == "alpha" || folderOfItsSet == "delta") << name;
    EXPECT_EQ(job->FatigueDbFolder, (folder.path() / folderOfItsSet).string()) << name;
  }
}

}  // namespace
}  // namespace roads
