// Which database set a job opens on: the one it was saved on, or none.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "material/fatigue_db_file.h"
#include "material/steel_sets.h"
#include "platform/runtime/seq_text.h"
#include "program_state.h"
#include "shell/job_file.h"
#include "shell/job_fixtures.h"
#include "shell/ui/form_main.h"
#include "support/fake_host.h"
#include "support/message_trace.h"
#include "support/scoped_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kMaterialHeader = "Material data\r\n";
constexpr const char* kPnGroupHeader = "Survival probability\r\n";

// A main window over a program started anew.
struct Program {
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  FakeHost host;
  MessagesOnFailure trace{host};
  FormMain main{*state, host};

  void Open(const std::string& path) {
    host.openAnswers.push_back(path);
    main.menus().mnu_start(0).click();
  }
  void Save(const std::string& path) {
    host.saveAnswers.push_back(path);
    main.menus().mnu_start(1).click();
  }
  bool OnItsSet() const { return state->materialData.MaterialSource == 1; }
  bool SaidCantRestore() const {
    for (const auto& m : host.messages)
      if (m.text.rfind(kCantRestoreFatigueData, 0) == 0) return true;
    return false;
  }
};

// The line of record 9 as it stands in the file.
std::string Record9(const std::string& bytes) {
  const auto start = bytes.find(kMaterialHeader) + std::string(kMaterialHeader).size();
  return bytes.substr(start, bytes.find("\r\n", start) - start);
}

std::string WithRecord9(std::string bytes, const std::string& line) {
  const auto start = bytes.find(kMaterialHeader) + std::string(kMaterialHeader).size();
  return bytes.replace(start, bytes.find("\r\n", start) - start, line);
}

// A file written before the survival probability was kept: it ends after
// the distribution data.
std::string WithoutPn(const std::string& bytes) { return bytes.substr(0, bytes.find(kPnGroupHeader)); }

class JobRestoreRules : public ::testing::Test {
 protected:
  // "duvak.dat" in the materials folder: batch 2's third set (the job's
  // place) named `name` with survival probability `pn`; every other set usable.
  void WriteDatabase(const std::string& name, float pn) {
    FatigueDatabase db;
    PutFatigueBatch(db, 1, "Batch 1", {{"Set 1", 160, 5, 355, 520, 5000000}});
    PutFatigueBatch(db, 2, "Batch 2",
                    {{"Set 1", 160, 5, 355, 520, 5000000}, {"Set 2", 160, 5, 355, 520, 5000000},
                     {name.c_str(), 160, 5, 355, 520, 5000000, pn}});
    FatigueDbState st;
    st.DatabaseDir = materials.string();
    fs::remove(materials / "duvak.dat");  // written anew, without the question
    st.FatigueBatchCount = 2;
    FakeHost quiet;
    ASSERT_TRUE(WriteFatigueDatabase(db, st, quiet)) << quiet.Transcript();
  }

  // The bytes the program saves for a job on the set named `name`.
  std::string SavedJob(const std::string& name) {
    auto s = DatabaseJobInUsUnits();
    s->fatigueDbState.TakenFatigueFolder = s->fatigueDbState.DataDirectory[2] = materials.string();
    s->fatigueDbState.DataDirectory[1] = folder.path().string();
    s->loadingDbState.LoadingSource = 2;  // the loading is not at stake here
    s->jobTexts.MaterialName = name;
    return JobFileBytes(JobFileOf(*s));
  }

  ScopedTempFolder folder{"job_restore_rules"};
  const fs::path materials = folder.path();
  const std::string job = (folder.path() / "job.sns").string();
  const std::string again = (folder.path() / "again.sns").string();
};

// The job opened on the database as it stands, then saved and opened again:
// on the same database it finds the same set; on one where the set's name
// has gained a blank at its end, another set, it finds none; and every file
// the program saved opens. A set whose values the browser's Select would
// refuse is not taken: the job opens as typed in, with a Pn it can hold.
TEST_F(JobRestoreRules, AJobOpensOnTheSetItWasSavedOnOrOnNone) {
  enum Layout { kCurrent, kWithoutPn };
  const struct Case {
    const char* what;
    std::string saved;                 // the name the program saved
    std::optional<std::string> line9;  // record 9 as a hand or an earlier program wrote it
    Layout layout;
    std::string set;  // the name at the job's place when it is opened
    float pn;         // and its survival probability
    bool found;
  } cases[] = {
      {"saved on its set", "S235", {}, kCurrent, "S235", 50, true},
      {"another set with a blank at its end", "S235", {}, kCurrent, "S235 ", 50, false},
      {"a name with blanks at its ends", " S235 ", {}, kCurrent, " S235 ", 50, true},
      {"its set without the blanks", " S235 ", {}, kCurrent, "S235", 50, false},
      {"a name with a comma", "S460, rolled", {}, kCurrent, "S460, rolled", 50, true},
      {"a double quote inside", "S\"355", {}, kCurrent, "S\"355", 50, true},
      {"a double quote first", "\"S355\"", {}, kCurrent, "\"S355\"", 50, true},
      {"an earlier file: blanks lost", "S235", "S235", kWithoutPn, "S235 ", 50, true},
      {"an earlier file: a double quote inside", "S\"355", "S\"355", kWithoutPn, "S\"355", 50, true},
      {"an earlier file: another name", "S235", "S235", kWithoutPn, "S355", 50, false},
      {"quoted by hand", "S355", "\"S355\"", kCurrent, "S355", 50, true},
      {"quoted by hand, another set", "S355", "\"S355\"", kCurrent, "S355 ", 50, false},
      {"a set of Pn 0", "S235", {}, kWithoutPn, "S235", 0, false},
      {"a set of Pn 100", "S235", {}, kWithoutPn, "S235", 100, false},
      {"a set of Pn -3", "S235", {}, kWithoutPn, "S235", -3, false},
      {"a set of Pn 1E+30", "S235", {}, kWithoutPn, "S235", 1e30f, false},
      {"a set of Pn 0, the file keeping its own", "S235", {}, kCurrent, "S235", 0, false},
      {"a set of Pn 97.5", "S235", {}, kWithoutPn, "S235", 97.5f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = SavedJob(c.saved);
    if (c.line9) bytes = WithRecord9(bytes, *c.line9);
    if (c.layout == kWithoutPn) bytes = WithoutPn(bytes);
    folder.Write("job.sns", bytes);
    WriteDatabase(c.set, c.pn);

    Program first;
    first.Open(job);
    EXPECT_EQ(first.OnItsSet(), c.found);
    EXPECT_EQ(first.SaidCantRestore(), !c.found);
    const float pn = first.state->materialData.SurvivalProbability;
    EXPECT_TRUE(pn > 0 && pn < 100) << pn;
    // found, the job takes the set's name as its file keeps it (a name
    // begun by a double quote with ' for each ", as it was saved)
    if (c.found) {
      EXPECT_EQ(first.state->jobTexts.MaterialName, StorableText(c.set));
    }
    first.Save(again);
    std::string error;
    ASSERT_TRUE(ReadJobFile(again, error)) << error;
    // a name the file held in quotes stays quoted
    if (c.line9 && c.line9->front() == '"') {
      EXPECT_EQ(Record9(folder.Read("again.sns")), *c.line9);
    }

    Program second;
    second.Open(again);
    EXPECT_EQ(second.OnItsSet(), c.found);
    // A name holding a double quote, which quotes cannot hold, stands
    // unquoted and is found as an earlier file's, but for its outer blanks.
    if (!c.found || c.set.find('"') != std::string::npos) continue;
    WriteDatabase(c.set + " ", c.pn);
    Program third;
    third.Open(again);
    EXPECT_FALSE(third.OnItsSet()) << "opened on \"" << c.set << " \"";
  }
}

}  // namespace
