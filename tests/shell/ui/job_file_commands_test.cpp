/*
 * Tests the File menu's job commands (Open, Save and Exit) on a main window driven by a fake host,
 * which answers file dialogs and message boxes from queued answers and records every request. Most
 * tests build a Window around a fixture job, save it to the fixture's temporary job file, and open
 * that file in a fresh window. They then compare JobFileOf of both states, the visible controls
 * and the host's recorded messages. The temporary file's folder also holds the materials and loads
 * subfolders that the database jobs point at. The last test drives a Program whose host callback
 * chooses menu commands while a long job is still being read.
 */
#include "shell/ui/job_file_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "component/ui/data_box_panel.h"
#include "diagrams/ui/result_frames_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/loading_db_file.h"
#include "loading/loading_db_fixtures.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/fatigue_db_file.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "montecarlo/distribution_tag.h"
#include "montecarlo/ui/mcs_options_panel.h"
#include "program_state.h"
#include "shell/job_file.h"
#include "shell/job_fixtures.h"
#include "shell/ui/form_main.h"
#include "shell/ui/warranty_dialog.h"
#include "support/fake_host.h"
#include "support/file_size_limit.h"
#include "support/message_trace.h"
#include "support/scoped_folder.h"
#include "support/user_road.h"

namespace {

namespace fs = std::filesystem;

// A main window over its own program state.
struct Window {
  // The Window owns the state it is built over, and FormMain edits that state in place, so tests
  // read results straight from state.
  explicit Window(std::unique_ptr<ProgramState> s) : state(std::move(s)) {}
  std::unique_ptr<ProgramState> state;
  FakeHost host;
  MessagesOnFailure trace{host};
  // Members initialize in declaration order, so main is declared after state and host; moving it
  // above them would give FormMain an unset state pointer and an unconstructed host.
  FormMain main{*state, host};

  // Save queues the path as the next answer of the save dialog, then clicks File item 1. Every
  // test here relies on item 0 being Open, item 1 Save and item 2 Exit.
  void Save(const std::string& path) {
    host.saveAnswers.push_back(path);
    main.menus().mnu_start(1).click();
  }
  void Open(const std::string& path) {
    host.openAnswers.push_back(path);
    main.menus().mnu_start(0).click();
  }
};

class JobFileCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The subfolders sit beside the job file; WriteMaterialDatabase writes into materials, and
    // DatabaseJob points its fatigue and loading folders at materials and loads.
    fs::create_directory(dir / "materials");
    fs::create_directory(dir / "loads");
  }

  // Bytes returns the job file's whole content, and Put overwrites it, so tests can plant an old
  // or a corrupt file.
  std::string Bytes() const { return file.Get(); }
  void Put(const std::string& bytes) const { file.Put(bytes); }

  // "duvak.dat" in the materials folder: two batches; batch 2 holds three
  // sets, set column 2 the one the database job took (its name and S-N data).
  FatigueDatabase WriteMaterialDatabase() {
    // Batches and sets are indexed from 1. Batch 1 gets one set and batch 2 gets three, all with
    // the same S-N values; only set [2][3] is renamed afterwards.
    FatigueDatabase db;
    for (int i = 1; i <= 2; ++i) {
      db.FdbBatchName[i] = "Batch " + std::to_string(i);
      db.FdbSetCount[i] = i == 2 ? 3 : 1;
      for (int j = 1; j <= db.FdbSetCount[i]; ++j) {
        db.FdbSetName[i][j] = "Set " + std::to_string(j);
        db.FdbSe[i][j] = 160;
        db.FdbNo[i][j] = 5000000;
        db.FdbM[i][j] = 5;
        db.FdbPn[i][j] = 50;
        db.FdbSu[i][j] = 520;
        db.FdbSy[i][j] = 355;
      }
    }
    db.FdbSetName[2][3] = "St 52-3, welded, as rolled";  // the set the database job took
    FatigueDbState st;
    st.DatabaseDir = (dir / "materials").string();
    st.FatigueBatchCount = 2;
    FakeHost quiet;
    // EXPECT is used rather than ASSERT because ASSERT cannot be used in a function that returns a
    // value; on failure the quiet host's transcript shows the reader's complaint.
    EXPECT_TRUE(WriteFatigueDatabase(db, st, quiet)) << quiet.Transcript();
    return db;
  }

  // The database job of the fixtures, its sources in this test's folders.
  std::unique_ptr<ProgramState> DatabaseJob() {
    auto s = DatabaseJobInUsUnits();
    // The chained assignment sets TakenFatigueFolder and DataDirectory[2] to the materials folder,
    // while DataDirectory[1] points at loads.
    s->fatigueDbState.TakenFatigueFolder = s->fatigueDbState.DataDirectory[2] = (dir / "materials").string();
    s->fatigueDbState.DataDirectory[1] = (dir / "loads").string();
    return s;
  }

  // dir and path are references into file, so file must stay declared before them.
  ScopedTempFile file{"job_commands_test", "job.sns"};
  const fs::path& dir = file.folder();
  const std::string& path = file.path();
};

TEST_F(JobFileCommandsTest, SaveAsksForTheFileWithTheJobFilterAndWritesTheJob) {
  Window w(TypedInConstantAmplitudeJob());
  // No save answer is queued yet, so this click cancels the dialog and no file is written; the
  // request itself is still recorded.
  w.main.menus().mnu_start(1).click();  // cancelled
  EXPECT_FALSE(fs::exists(path));
  ASSERT_EQ(w.host.saveRequests.size(), 1u);
  const FileDialogRequest& r = w.host.saveRequests[0];
  EXPECT_EQ(r.filter, "Duvak Job (*.sns)|*.sns");
  EXPECT_EQ(r.flags, 6);
  EXPECT_EQ(r.fileName, "");
  EXPECT_EQ(r.initDir, fs::current_path().string());

  // After saving, the file must read back equal to the window's state and also match the
  // serializer's bytes exactly.
  w.Save(path);
  EXPECT_TRUE(w.host.messages.empty());
  std::string error;
  const auto job = ReadJobFile(path, error);
  ASSERT_TRUE(job) << error;
  EXPECT_TRUE(*job == JobFileOf(*w.state));
  EXPECT_EQ(Bytes(), JobFileBytes(JobFileOf(*w.state)));
}

// The batch in use is saved, not the one the browser showed last.
TEST_F(JobFileCommandsTest, SaveKeepsTheSelectedLoadingBatchAfterBrowsingAnother) {
  Window w(DatabaseJob());
  // The fixture's loading batch is 4. Setting the browsed batch to 7 makes sure that Save writes
  // the batch in use, not the one last browsed.
  w.state->loadingDbState.BrowsedLoadingBatch = 7;
  w.Save(path);
  std::string error;
  const auto job = ReadJobFile(path, error);
  ASSERT_TRUE(job) << error;
  EXPECT_EQ(job->LoadingBatch, 4);
}

TEST_F(JobFileCommandsTest, AFailedSaveSaysWhyAndKeepsTheOldFile) {
  Window w(TypedInConstantAmplitudeJob());
  Put("old job");
  {
    // The size limit lasts only for this scope, so the first save fails on the write. The second
    // save fails because the "no" subfolder does not exist. Each failure adds one message, and the
    // old bytes survive both.
    FileSizeLimit limit(100);
    w.Save(path);
  }
  w.Save((dir / "no" / "job.sns").string());
  ASSERT_EQ(w.host.messages.size(), 2u);
  EXPECT_EQ(w.host.messages[0].title, " Saving the Job");
  EXPECT_EQ(w.host.messages[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(w.host.messages[1].text, "Path not found");
  EXPECT_EQ(Bytes(), "old job");
}

TEST_F(JobFileCommandsTest, ATypedInJobReopensEqualInEveryRecordWithItsViewAndSettings) {
  Window saver(TypedInConstantAmplitudeJob());
  // These values differ from the fixture's defaults, so a field that the round trip loses shows up
  // as a difference.
  saver.state->randomVariableTable.RvType[2] = 3;
  saver.state->randomVariableTable.RvCov[2] = 0.2f;
  saver.state->mcsSettings.SimulationCount = 1500;
  saver.Save(path);

  Window w(std::make_unique<ProgramState>());
  // The opening window starts with US checked, so SI being checked after Open must come from the
  // job.
  w.main.menus().mnu_SI.SetChecked(false);
  w.main.menus().mnu_US.SetChecked(true);
  w.Open(path);
  EXPECT_TRUE(w.host.messages.empty());
  EXPECT_TRUE(JobFileOf(*w.state) == JobFileOf(*saver.state));
  ASSERT_EQ(w.host.openRequests.size(), 1u);
  EXPECT_EQ(w.host.openRequests[0].filter, "Duvak Job (*.sns)|*.sns");
  EXPECT_EQ(w.host.openRequests[0].flags, 6);

  // The input view, the unit check marks, the sample size and the tags.
  EXPECT_EQ(w.main.Caption(), "DUVAK  -  Fatigue Life Analysis Program");
  EXPECT_TRUE(w.main.snInputs().frm_SN.Visible());
  EXPECT_TRUE(w.main.loadingFrames().frm_Spectr.Visible());
  EXPECT_TRUE(w.main.menus().mnu_SI.Checked());
  EXPECT_FALSE(w.main.menus().mnu_US.Checked());
  EXPECT_EQ(w.main.mcsOptions().No_simult.Text(), "1500");
  const RandomVariableTable& t = w.state->randomVariableTable;
  EXPECT_EQ(w.main.snInputs().dN_distr(0).Caption(), FormatDistributionTag(t.RvType[1], t.RvCov[1]));
  EXPECT_EQ(w.main.dataBox().SCF_distr.Caption(), FormatDistributionTag(t.RvType[3], t.RvCov[3]));
  // RvType[2] and RvCov[2] were set before saving; all three load tags must show that same
  // distribution and coefficient.
  for (int i = 0; i <= 2; ++i)
    EXPECT_EQ(w.main.loadingFrames().load_distr(i).Caption(), FormatDistributionTag(3, 0.2f)) << i;

  // The problem definition's working copies follow the job.
  const AnalysisDialogState& d = w.state->analysisDialogState;
  const AnalysisOptions& a = w.state->analysisOptions;
  EXPECT_EQ(d.DlgAnalysisMode, a.AnalysisMode);
  EXPECT_EQ(d.DlgParameter, a.MasterCurveParameter);
  EXPECT_EQ(d.DlgLoadingType, a.LoadingType);
  EXPECT_EQ(d.DlgMeanStressOption, a.MeanStressOption);
  EXPECT_EQ(d.DlgSNDataSpecimen, a.SNDataSpecimen);
}

// The damage frame's caption names the job's damage display, whatever the
// caption said before Open.
TEST_F(JobFileCommandsTest, TheDamageCaptionNamesTheJobsDisplay) {
  // Mode 1 maps to the cumulative caption, and both 0 and -1 map to plain Damage. Each case starts
  // from the opposite caption, so a caption that Open leaves unchanged fails the check.
  const struct {
    int16_t mode;
    const char* before;
    const char* after;
  } cases[] = {
      {1, "Results:  Damage", "Results:  Cumulative Damage"},
      {0, "Results:  Cumulative Damage", "Results:  Damage"},
      {-1, "Results:  Cumulative Damage", "Results:  Damage"},
  };
  for (const auto& c : cases) {
    Window saver(TypedInConstantAmplitudeJob());
    saver.state->resultsDisplay.DamageDisplayMode = c.mode;
    saver.Save(path);
    Window w(std::make_unique<ProgramState>());
    w.main.results().frm_Dam.SetCaption(c.before);
    w.Open(path);
    EXPECT_TRUE(w.host.messages.empty());
    EXPECT_EQ(w.state->resultsDisplay.DamageDisplayMode, c.mode);
    EXPECT_EQ(w.main.results().frm_Dam.Caption(), c.after) << c.mode;
  }
}

// A job calculated straight after Open uses its own stress approach and
// notch sensitivity, not those of the previous job or none at all.
TEST_F(JobFileCommandsTest, OpenCommitsTheJobsStressApproachAndNotchSensitivity) {
  Window saver(DatabaseJob());
  saver.Save(path);
  Window w(std::make_unique<ProgramState>());
  // A fresh state starts with StressApproach 1, so the 2 read afterwards must come from the opened
  // job.
  ASSERT_EQ(w.state->analysisOptions.StressApproach, 1);
  w.Open(path);
  EXPECT_EQ(w.state->analysisOptions.StressApproach, 2);
  EXPECT_EQ(w.state->analysisOptions.NotchSensitivityMode, 2);
  EXPECT_EQ(w.state->analysisOptions.StressApproachTag, "LocS/");
  EXPECT_EQ(w.state->analysisOptions.NotchSensitivityTag, "NS(+)/");
  // The problem definition's working copies follow, so its next OK keeps them.
  EXPECT_EQ(w.state->analysisDialogState.DlgStressApproach, 2);
  EXPECT_EQ(w.state->analysisDialogState.DlgNotchSensitivity, 2);
}

TEST_F(JobFileCommandsTest, ADatabaseJobReadsItsMaterialDatabaseAgain) {
  // The written database is kept so the one Open reads again can be compared with it.
  const FatigueDatabase db = WriteMaterialDatabase();
  Window saver(DatabaseJob());
  saver.Save(path);

  Window w(std::make_unique<ProgramState>());
  w.Open(path);
  const FatigueDbState& f = w.state->fatigueDbState;
  EXPECT_EQ(f.FatigueBatchCount, 2);
  EXPECT_TRUE(w.state->fatigueDatabase == db);
  EXPECT_EQ(f.DataDirectory[2], (dir / "materials").string());
  EXPECT_EQ(f.CurrentSetBatch, 2);
  EXPECT_EQ(f.CurrentFatigueSet, 2);
  EXPECT_TRUE(w.main.menus().mnu_US.Checked());
  EXPECT_FALSE(w.main.menus().mnu_SI.Checked());

  // The loading folder holds no loading database: the reader says so, and
  // the job's stresses stay as a typed-in constant amplitude.
  ASSERT_EQ(w.host.messages.size(), 2u);
  EXPECT_EQ(w.host.messages[0].text, "File not found");
  EXPECT_EQ(w.host.messages[0].title, "Loading Database");
  EXPECT_EQ(w.host.messages[1].text, "Can't restore the Loading Data");
  EXPECT_EQ(w.host.messages[1].title, " Opening an Existing Job");
  JobFile expected = JobFileOf(*saver.state);
  // Apart from these two fields, the opened job must equal the saved one; the loading source and
  // type fall back to a typed-in constant amplitude.
  expected.LoadingSource = 2;
  expected.LoadingType = 3;
  // the job's loading name and batch stay for the next save
  EXPECT_TRUE(JobFileOf(*w.state) == expected);
  // The constant amplitude is ready: the problem definition and the step
  // buttons know it.
  EXPECT_EQ(w.state->analysisDialogState.DlgLoadingType, 3);
  EXPECT_EQ(w.main.problemDefinition().Cmd_analysis_next.ToolTipText(), "Calculate fatigue life");
  EXPECT_TRUE(w.main.menus().mnu_Run.Enabled());
}

TEST_F(JobFileCommandsTest, AJobWhoseMaterialDatabaseIsGoneKeepsItsValuesAsTypedIn) {
  Window saver(DatabaseJob());
  saver.Save(path);
  Window w(std::make_unique<ProgramState>());
  w.Open(path);
  // No material database is written here, so both restores fail. The order of the messages is not
  // fixed except that the loading one comes last, which is why the fatigue message is searched
  // for.
  ASSERT_GE(w.host.messages.size(), 2u);
  EXPECT_EQ(w.host.messages.back().text, "Can't restore the Loading Data");
  bool fatigueMessage = false;
  for (const auto& m : w.host.messages) fatigueMessage |= m.text == "Can't restore the Fatigue Data";
  EXPECT_TRUE(fatigueMessage);
  EXPECT_EQ(w.state->materialData.MaterialSource, 2);
  EXPECT_EQ(w.state->materialData.Se, saver.state->materialData.Se);
}

TEST_F(JobFileCommandsTest, TruncatedOrHostileFilesAreRefusedAndChangeNothing) {
  Window saver(TypedInConstantAmplitudeJob());
  saver.Save(path);
  const std::string good = Bytes();
  std::string badLoadingType = good;
  // The record is located as text in the saved bytes, and the test asserts that it is found.
  // Swapping its last value for 9 gives a loading type the reader refuses.
  const std::string record3 = " 1  0  3 ";
  const size_t at = badLoadingType.find(record3);
  ASSERT_NE(at, std::string::npos);
  badLoadingType.replace(at, record3.size(), " 1  0  9 ");
  // The three cases are half of a good file, a good file with one bad value, and plain garbage.
  const std::string cases[] = {good.substr(0, good.size() / 2), badLoadingType, "garbage"};
  for (const std::string& bytes : cases) {
    Put(bytes);
    // Each refused file is opened over a database job, so "before" holds real values that a
    // partial read would visibly overwrite.
    Window w(DatabaseJob());
    const JobFile before = JobFileOf(*w.state);
    const auto dirs = w.state->fatigueDbState.DataDirectory;
    w.Open(path);
    ASSERT_EQ(w.host.messages.size(), 1u) << bytes.substr(0, 40);
    EXPECT_NE(w.host.messages[0].text.find("The job was not opened."), std::string::npos);
    EXPECT_EQ(w.host.messages[0].title, " Opening an Existing Job");
    EXPECT_TRUE(JobFileOf(*w.state) == before);
    EXPECT_EQ(w.state->fatigueDbState.DataDirectory, dirs);
    // The SN frame is hidden in a window that has not opened a job, and a refused Open must not
    // show it.
    EXPECT_FALSE(w.main.snInputs().frm_SN.Visible()) << "the view stays as it was";
  }
}

TEST_F(JobFileCommandsTest, UnsavedMaterialDatabaseChangesAreLostOnlyWhenTheUserSaysSo) {
  WriteMaterialDatabase();
  Window saver(DatabaseJob());
  saver.Save(path);

  Window w(std::make_unique<ProgramState>());
  FatigueDatabase edited;
  edited.FdbSetCount[1] = 1;
  edited.FdbBatchName[1] = "Edited, not saved";
  w.state->fatigueDatabase = edited;
  w.state->fatigueDbState.FatigueBatchCount = 1;
  // The modified flag makes Open ask before the database job replaces the edited database in
  // memory.
  w.state->fatigueDbState.FatigueDbModified = 1;
  const JobFile before = JobFileOf(*w.state);

  // Cancel at the warning must leave the edited database, the flag and the job untouched. Only the
  // beep and the question are recorded, with default button 2.
  w.host.QueueAnswer(kAnswerCancel);
  w.Open(path);
  ASSERT_EQ(w.host.messages.size(), 1u);
  const FakeHost::Message& q = w.host.messages[0];
  EXPECT_EQ(q.text, "Changes in Fatigue Database will be lost.");
  EXPECT_EQ(q.buttons, MsgButtons::OKCancel);
  EXPECT_EQ(q.icon, MsgIcon::Exclamation);
  EXPECT_EQ(q.defaultButton, 2);
  EXPECT_EQ(w.host.beeps, 1);
  EXPECT_TRUE(w.state->fatigueDatabase == edited);
  EXPECT_EQ(w.state->fatigueDbState.FatigueDbModified, 1);
  EXPECT_TRUE(JobFileOf(*w.state) == before);

  // With OK, the database is read again from the job's materials folder: two batches, the original
  // names, and the flag cleared.
  w.host.QueueAnswer(kAnswerOK);
  w.Open(path);
  EXPECT_EQ(w.state->fatigueDbState.FatigueBatchCount, 2);
  EXPECT_EQ(w.state->fatigueDbState.FatigueDbModified, 0);
  EXPECT_EQ(w.state->fatigueDatabase.FdbBatchName[1], "Batch 1");
}

TEST_F(JobFileCommandsTest, ATypedInMaterialDoesNotAskAboutTheDatabase) {
  Window saver(TypedInConstantAmplitudeJob());
  saver.Save(path);
  Window w(std::make_unique<ProgramState>());
  // The database counts as modified, but a typed-in material does not use it, so Open neither asks
  // nor clears the flag.
  w.state->fatigueDbState.FatigueBatchCount = 1;
  w.state->fatigueDbState.FatigueDbModified = 1;
  w.Open(path);
  EXPECT_TRUE(w.host.messages.empty());
  EXPECT_EQ(w.state->fatigueDbState.FatigueDbModified, 1);
}

// The databases read before a job whose material and loading were typed in
// is opened keep their folders: the job's folders are those the job names,
// the data services open on them and offer no browsing there, and Browse
// goes back to the folder of each database.
TEST_F(JobFileCommandsTest, DatabasesReadEarlierKeepTheirFoldersWhenATypedInJobIsOpened) {
  const fs::path jobs = dir / "jobs";
  fs::create_directory(jobs);
  auto typed = TypedInConstantAmplitudeJob();
  // The typed-in job names the jobs folder for both data directories, and the file saved here
  // keeps those folders.
  typed->fatigueDbState.DataDirectory[1] = typed->fatigueDbState.DataDirectory[2] = jobs.string();
  Window saver(std::move(typed));
  saver.Save(path);
  WriteMaterialDatabase();
  ldb_fixture::PutThreeBatches(dir / "loads");

  Window w(std::make_unique<ProgramState>());
  ProgramState& s = *w.state;
  FatigueDbState& st = s.fatigueDbState;
  // Both readers look in DatabaseDir, so it is switched to each database's folder before its read.
  st.DatabaseDir = (dir / "materials").string();
  ASSERT_TRUE(ReadFatigueDatabase(s.fatigueDatabase, st, w.host));
  st.DatabaseDir = (dir / "loads").string();
  ASSERT_TRUE(ReadLoadingDatabase(s, w.host));
  w.Open(path);
  ASSERT_TRUE(w.host.messages.empty()) << w.host.Transcript();
  EXPECT_EQ(st.DataDirectory[1], jobs.string());
  EXPECT_EQ(st.DataDirectory[2], jobs.string());
  EXPECT_EQ(st.FatigueDbOwnFolder, (dir / "materials").string());
  EXPECT_EQ(s.loadingDbState.LoadingDbOwnFolder, (dir / "loads").string());
  // Saving the opened job again must produce the very bytes that were opened, folders included.
  EXPECT_EQ(JobFileBytes(JobFileOf(s)), Bytes()) << "saved again, the job names its own folders";

  DataServicePanel& ds = w.main.dataService();
  // For each data service command, the panel first opens on the job's folder with database reading
  // checked. Clicking chk_Input_Dbase moves Dir1 to that database's own folder. Cancel closes the
  // panel, so the next command starts fresh.
  for (MenuItem* command : {&w.main.menus().mnu_loading, &w.main.menus().mnu_fatigue}) {
    SCOPED_TRACE(command->Caption());
    command->click();
    EXPECT_EQ(fs::path(ds.Dir1.Path()), jobs);
    EXPECT_TRUE(ds.chk_Read_Dbase.Value());
    EXPECT_TRUE(ds.chk_Input_Dbase.Enabled());
    ds.chk_Input_Dbase.click();
    EXPECT_EQ(fs::path(ds.Dir1.Path()), dir / (command == &w.main.menus().mnu_loading ? "loads" : "materials"));
    EXPECT_TRUE(ds.chk_Input_Dbase.Value());
    ds.cmd_data_cancel.click();
  }
}

TEST_F(JobFileCommandsTest, ExitUnloadsTheMainWindow) {
  Window w(std::make_unique<ProgramState>());
  // Whenever Load shows a modal dialog, the host clicks its OK button, so Load can finish.
  w.host.onModal = [&] { w.main.dialog().Dialog_OKButton.click(); };  // accept the warranty
  w.main.Load();
  ASSERT_TRUE(w.main.IsLoaded());
  // File item 2 is Exit; the window must be unloaded afterwards.
  w.main.menus().mnu_start(2).click();
  EXPECT_FALSE(w.main.IsLoaded());
}

// A job whose loading is a long history is opened in pieces that let the
// window answer. Open chosen meanwhile does nothing but beep, and the job
// opens whole as it was saved; Save waits and saves the job opened; Exit,
// or the window closed, stops the reading and ends the program.
TEST_F(JobFileCommandsTest, FileCommandsChosenWhileAJobIsOpened) {
  // A history of n values is long enough that reading it yields to the host many times.
  constexpr int n = 20000;
  const fs::path loads = dir / "loads";
  ldb_fixture::PutLongHistory(loads, n);
  auto job = LongHistoryJob(loads.string());
  const std::string other = (dir / "other.sns").string();
  {
    FakeHost quiet;
    ASSERT_TRUE(SaveJobFile(path, *job, quiet));
    // The second file differs in subject and loading source, so the test can tell which job ended
    // up open.
    job->jobTexts.JobSubject = "Another job";
    job->loadingDbState.LoadingSource = 2;
    ASSERT_TRUE(SaveJobFile(other, *job, quiet));
  }

  enum class Then { Refused, SavedAfter, Ended };
  struct Case {
    const char* what;
    int item;  // of the File menu; -1 closes the window
    Then then;
  };
  const Case cases[] = {
      {"Open", 0, Then::Refused}, {"Save", 1, Then::SavedAfter}, {"Exit", 2, Then::Ended}, {"window closed", -1, Then::Ended}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Program p;
    p.host.yieldIntervalMs = 0;
    bool chosen = false;
    p.host.onDoEvents = [&] {
      // The reader has taken the history file's record time: its values are being read.
      if (p.state.loadingDatabase.BatchBlockTime[1] != 4.0f || chosen) return;
      chosen = true;
      p.host.openAnswers.push_back(other);
      p.host.saveAnswers.push_back((dir / "saved.sns").string());
      if (c.item < 0)
        p.main.close();
      else
        Choose(p.main.menus().mnu_start(c.item));
    };
    p.host.openAnswers.push_back(path);
    Choose(p.main.menus().mnu_start(0));
    // Clearing the callback keeps the later Save from triggering it again.
    p.host.onDoEvents = nullptr;
    EXPECT_TRUE(chosen);
    EXPECT_EQ(p.host.beeps, c.then == Then::Refused ? 1 : 0);
    EXPECT_TRUE(p.host.messages.empty()) << p.host.Transcript();
    // A single open request shows that the Open chosen during reading never reached its file
    // dialog.
    EXPECT_EQ(p.host.openRequests.size(), 1u);
    EXPECT_EQ(p.programEnds, c.then == Then::Ended ? 1 : 0);
    EXPECT_EQ(p.main.IsLoaded(), c.then != Then::Ended);
    EXPECT_EQ(fs::exists(dir / "saved.sns"), c.then == Then::SavedAfter);
    if (c.then == Then::Ended) continue;
    // The first job's subject and loading source prove that the job opened whole, and that the
    // other file never replaced it.
    EXPECT_EQ(p.state.jobTexts.JobSubject, "Shaft shoulder");
    EXPECT_EQ(p.state.loadingDbState.LoadingSource, 1);
    EXPECT_EQ(p.state.loadingData.SelectedHistoryLength, n);
    // Afterwards the commands act again; the job that waited was saved as
    // it stands once opened.
    p.host.saveAnswers.clear();
    p.host.saveAnswers.push_back((dir / "again.sns").string());
    Choose(p.main.menus().mnu_start(1));
    EXPECT_TRUE(fs::exists(dir / "again.sns"));
    if (c.then == Then::SavedAfter) {
      // The save that waited during reading must write the same job as a save made afterwards.
      EXPECT_EQ(FileBytes(dir / "saved.sns"), FileBytes(dir / "again.sns"));
    }
    // The files are removed so the next case's existence checks start clean.
    fs::remove(dir / "saved.sns");
    fs::remove(dir / "again.sns");
  }
}

}  // namespace
