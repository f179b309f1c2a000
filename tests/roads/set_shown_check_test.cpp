// The check that a job on a database set shows the set's values after Open,
// whatever the layout of its file: which files it holds for, and what it
// finds.

#include "roads/set_shown_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "material/steel_sets.h"
#include "roads/older_layouts.h"
#include "roads/road_folders.h"
#include "shell/job_file.h"
#include "shell/job_fixtures.h"
#include "support/scoped_folder.h"

namespace roads {
namespace {

// A job on set 2 of batch 1 of the database of `folder`: "S235 ", Se 80 MPa
// (a range of 160), m 4, No 2E+6, r -1, Pn 97.5 %.
std::unique_ptr<ProgramState> JobOnS235(const std::string& folder) {
  auto s = TypedInConstantAmplitudeJob();
  MaterialData& md = s->materialData;
  md.MaterialSource = 1;
  md.Se = md.SeFrom = md.SeTo = 160;
  md.SNExponent = 4;
  md.EnduranceCycles = 2000000;
  md.SNStressRatio = -1;
  md.SurvivalProbability = 97.5f;
  s->fatigueDbState.UsedFatigueBatch = 1;
  s->fatigueDbState.UsedFatigueSet = 1;
  s->fatigueDbState.TakenFatigueFolder = folder;
  s->jobTexts.MaterialName = "S235 ";
  return s;
}

TEST(SetShownCheck, AJobOnAnUnchangedSetShowsTheSetsValuesFromEveryLayout) {
  ScopedTempFolder folder("set_shown");
  ASSERT_NO_FATAL_FAILURE(WriteSteelsDatabase(folder.path(), "", [](FatigueDatabase& db) {
    db.FdbSetName[1][2] = "S235 ";
    db.FdbPn[1][2] = 97.5f;
  }));
  const std::string whole = JobFileBytes(JobFileOf(*JobOnS235(folder.path().string())));
  const std::string unquoted = WithTextsUnquoted(whole);
  JobFile otherSe = JobFileOf(*JobOnS235(folder.path().string()));
  otherSe.EnduranceLimitEnds = JobRange{150, 150};
  std::string quotedWithoutBlank = whole;
  quotedWithoutBlank.replace(quotedWithoutBlank.find("\"S235 \""), 7, "\"S235\"");
  using Change = std::function<void(ProgramState&)>;
  const Change none = [](ProgramState&) {};
  const struct {
    const char* name;
    std::string file;
    Change opened;
    const char* found;  // what the check names ("" nothing)
  } cases[] = {
      {"as saved", whole, none, ""},
      {"cut to 36 records, Pn of the set", CutToRecords(whole, 36), none, ""},
      {"cut to 36 records, Pn 50", CutToRecords(whole, 36), [](ProgramState& s) { s.materialData.SurvivalProbability = 50; },
       "Pn 50 where the set holds 97.5"},
      {"another m shown", whole, [](ProgramState& s) { s.materialData.SNExponent = 5; }, "m 5 where the set holds 4"},
      {"unquoted, the name without its blank", unquoted, [](ProgramState& s) { s.jobTexts.MaterialName = "S235"; }, ""},
      {"unquoted, the set dropped", unquoted, [](ProgramState& s) { s.materialData.MaterialSource = 2; }, "opens off its set 2"},
      {"quoted with the name exact, the set dropped", whole, [](ProgramState& s) { s.materialData.MaterialSource = 2; },
       "opens off its set 2"},
      // Files that do not name the set as it stands: nothing to check.
      {"quoted without the blank", quotedWithoutBlank, [](ProgramState& s) { s.materialData.MaterialSource = 2; }, ""},
      {"the set changed since", JobFileBytes(otherSe), [](ProgramState& s) { s.materialData.MaterialSource = 2; }, ""},
      {"typed in", JobFileBytes(JobFileOf(*TypedInConstantAmplitudeJob())),
       [](ProgramState& s) { s.materialData.SurvivalProbability = 50; }, ""},
  };
  for (const auto& c : cases) {
    folder.Write("job.sns", c.file);
    auto opened = JobOnS235(folder.path().string());
    c.opened(*opened);
    const std::string found = SetShownFault(folder.path() / "job.sns", *opened);
    if (*c.found == '\0') EXPECT_EQ(found, "") << c.name;
    else EXPECT_NE(found.find(c.found), std::string::npos) << c.name << ": " << found;
  }
}

// The hand-made job of every road's folder that names alpha's "S235 ",
// unquoted and without its Pn, is one the check holds for.
TEST(SetShownCheck, HoldsForTheHandMadeJobOnAlphasSet) {
  RoadFolders folders;
  const std::filesystem::path file = folders.File("old_36_on_a_set.sns");
  std::string error;
  const std::optional<JobFile> job = ReadJobFile(file.string(), error);
  ASSERT_TRUE(job.has_value()) << error;
  auto opened = std::make_unique<ProgramState>();
  CommitJobFile(*job, *opened);
  EXPECT_NE(SetShownFault(file, *opened).find("Pn 50 where the set holds 97.5"), std::string::npos);
  opened->materialData.SurvivalProbability = 97.5f;
  EXPECT_EQ(SetShownFault(file, *opened), "");
}

}  // namespace
}  // namespace roads
