/*
 * Records what the database folders hold and what the program shows before a step, then checks the
 * step against that record, returning the first promise broken. SceneBeforeStep must run before
 * the step: it keeps each road database file's bytes and whose database it holds, the data
 * services' folder and options, the material database's own folder, whose databases are in memory
 * and the history in use. FolderFault runs after the step and reads the current ProgramState and
 * the main window's panels alongside that record. It tries its checks in a fixed order: disk
 * writes, a read, the data services, the lists, both own folders, then the history.
 */
#include "roads/folder_checks.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "loading/ui/loading_db_panel.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/fatigue_db_panel.h"
#include "program_state.h"
#include "roads/road_folders.h"
#include "roads/road_user.h"
#include "shell/ui/form_main.h"
#include "support/scoped_folder.h"

namespace roads {

namespace fs = std::filesystem;

namespace {

// Folders compared as folders: the same folder however written.
bool SameFolder(const std::string& a, const std::string& b) {
  // fs::equivalent fails through `ec` and returns false when either path does not exist, so the
  // lexical comparison still matches "a/./b" with "a/b" for a missing folder.
  std::error_code ec;
  if (fs::equivalent(a, b, ec)) return true;
  return fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
}

Failure Fault(const std::string& check, const std::string& what) { return {check, what, 0}; }

const char* Kind(bool fatigue) { return fatigue ? "material" : "loading"; }

// Whose the database in memory is, by the names of its batches ("" none,
// or one made anew).
std::string MemoryOrigin(const ProgramState& s, bool fatigue) {
  // Batch names are indexed from 1, so the first batch decides the origin; a count of 0 gives "".
  if (fatigue) return s.fatigueDbState.FatigueBatchCount > 0 ? DatabaseOrigin(s.fatigueDatabase.FdbBatchName[1]) : "";
  return s.loadingDbState.LoadingBatchCount > 0 ? DatabaseOrigin(s.loadingDatabase.BatchName[1]) : "";
}

std::string FileOrigin(const std::string& folder, bool fatigue) {
  return fatigue ? FatigueFileOrigin(folder) : LoadingFileOrigin(folder);
}

const std::string& OwnFolder(const ProgramState& s, bool fatigue) {
  return fatigue ? s.fatigueDbState.FatigueDbOwnFolder : s.loadingDbState.LoadingDbOwnFolder;
}

// Turns an origin "X" into "X's"; "" reads as no user's database, so messages stay grammatical
// either way.
std::string Holding(const std::string& origin) { return origin.empty() ? "no database of the user's" : origin + "'s"; }

// Whether the folder `shown` holds the database in memory: by the names its
// file holds where the database is the user's, else (a database made anew)
// by the folder the program keeps for it.
bool ShowsItsFolder(const ProgramState& s, bool fatigue, const std::string& shown) {
  const std::string origin = MemoryOrigin(s, fatigue);
  // A user's database is judged by the file in the shown folder; only a database made anew falls
  // back to the folder the program keeps.
  if (!origin.empty()) return FileOrigin(shown, fatigue) == origin;
  return SameFolder(shown, OwnFolder(s, fatigue));
}

// The data services act on the folder on show; Browse, selected, lists the
// database of the folder on show.
MaybeFailure DialogFault(RoadUser& user) {
  DataServicePanel& ds = user.Main().dataService();
  // Nothing is checked while the data services are not on show.
  if (!ds.frm_data_serv.IsShowing()) return std::nullopt;
  const ProgramState& s = user.State();
  const std::string shown = ds.Dir1.Path();
  if (!SameFolder(s.fatigueDbState.DatabaseDir, shown))
    return Fault("folders", "the data services show " + shown + " but act on " + s.fatigueDbState.DatabaseDir);
  // DataServiceMode 2 means the services serve the material database; any other value is taken as
  // the loading database.
  const bool fatigue = s.fatigueDbState.DataServiceMode == 2;
  const bool loaded = fatigue ? s.fatigueDbState.FatigueBatchCount > 0 : s.loadingDbState.LoadingBatchCount > 0;
  // A mismatch counts only when a database is loaded and Browse is both ticked and enabled;
  // otherwise the shown folder need not hold it.
  if (!loaded || !ds.chk_Input_Dbase.Value() || !ds.chk_Input_Dbase.IsEnabledInForm() || ShowsItsFolder(s, fatigue, shown))
    return std::nullopt;
  return Fault("folders", std::string("Browse of the ") + Kind(fatigue) + " database is selected with " + shown +
                              " on show, which holds " + Holding(FileOrigin(shown, fatigue)) + ", for " +
                              Holding(MemoryOrigin(s, fatigue)) + " database");
}

// A browser or the editor on show lists the database of the folder on show.
MaybeFailure ListFault(RoadUser& user) {
  FormMain& main = user.Main();
  const ProgramState& s = user.State();
  const std::string shown = main.dataService().Dir1.Path();
  FatigueDbPanel& fdb = main.fatigueDb();
  if (fdb.frm_Fatigue_Dbase.IsShowing() && s.fatigueDbState.FatigueBatchCount > 0) {
    const bool browsing = main.dataService().chk_Input_Dbase.Value();
    const std::string listed = DatabaseOrigin(fdb.Lab1_fatigue_DB.Caption());
    // A caption naming no origin belongs to a database made anew, so it is judged like the one in
    // memory.
    const bool agree = listed.empty() ? ShowsItsFolder(s, true, shown) : FatigueFileOrigin(shown) == listed;
    if (!agree)
      return Fault("folders", std::string("the material database ") + (browsing ? "browser" : "editor") + " lists " +
                                  Holding(listed.empty() ? MemoryOrigin(s, true) : listed) + " batches with " + shown +
                                  " on show, which holds " + Holding(FatigueFileOrigin(shown)));
  }
  LoadingDbPanel& ldb = main.loadingDb();
  if (ldb.frm_Load_Dbase.IsShowing()) {
    const std::string listed = DatabaseOrigin(ldb.Label6.Caption());
    // A loading browser whose caption names no origin is not checked.
    if (!listed.empty() && LoadingFileOrigin(shown) != listed)
      return Fault("folders", "the loading database browser lists " + listed + "'s batch \"" + ldb.Label6.Caption() +
                                  "\" with " + shown + " on show, which holds " + Holding(LoadingFileOrigin(shown)));
  }
  return std::nullopt;
}

// A database in memory that is the user's is the database of the folder the
// program keeps for it (where Browse goes back to and Save writes without
// asking).
MaybeFailure OwnFolderFault(RoadUser& user, bool fatigue) {
  const ProgramState& s = user.State();
  const std::string origin = MemoryOrigin(s, fatigue);
  // A database that is not the user's has no folder to be checked against.
  if (origin.empty()) return std::nullopt;
  const std::string& folder = OwnFolder(s, fatigue);
  const std::string there = FileOrigin(folder, fatigue);
  if (there == origin) return std::nullopt;
  return Fault("folders", std::string("the ") + Kind(fatigue) + " database in memory is " + origin +
                              "'s, but keeps the folder " + folder + ", which holds " + Holding(there));
}

bool OverwriteAllowed(const std::vector<ShownMessage>& said) {
  for (const ShownMessage& m : said)
    if (m.text.find("Overwrite") != std::string::npos && m.answer == "OK") return true;
  return false;
}

// What the step wrote: only the material database file of the folder on
// show, that folder's own database or after the overwrite question, and the
// database in memory.
MaybeFailure DiskFault(RoadUser& user, const FolderScene& before, const std::vector<ShownMessage>& said) {
  const fs::path root = user.Folders().root();
  // Only files recorded before the step are compared; a file absent then was recorded as "", so
  // its creation shows as a change.
  for (const auto& [name, bytes] : before.files) {
    const fs::path file = root / name;
    const std::string now = FileBytes(file);
    if (now == bytes) continue;
    const std::string folder = file.parent_path().string();
    // Any changed file not named duvak.dat is taken as a loading database file.
    if (file.filename() != "duvak.dat")
      return Fault("disk", "the loading database file " + file.string() + " was written");
    if (!SameFolder(folder, before.shown))
      return Fault("disk", file.string() + " was written with " + before.shown + " on show");
    // A file that did not exist before, or the material database's own folder, may be written
    // without the overwrite question.
    if (!bytes.empty() && !SameFolder(folder, before.fatigueOwnFolder) && !OverwriteAllowed(said))
      return Fault("disk", file.string() + ", which held " + Holding(before.fileOrigins.at(name)) +
                               " database, was replaced without the overwrite question (the database in memory kept " +
                               (before.fatigueOwnFolder.empty() ? "no folder" : "the folder " + before.fatigueOwnFolder) + ")");
    // After a write, the file's origin must agree with the material database now in memory.
    const std::string origin = MemoryOrigin(user.State(), true);
    if (!origin.empty() && FatigueFileOrigin(folder) != origin)
      return Fault("disk", file.string() + " was written with " + Holding(FatigueFileOrigin(folder)) +
                               " database while " + origin + "'s is in memory");
  }
  return std::nullopt;
}

// The points of a history file (none when it cannot be read).
std::vector<float> HistoryFilePoints(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string title;
  // The first line is a title and is skipped before the count and the time are read.
  std::getline(in, title);
  long count = 0;
  float time = 0;
  // An unreadable header or a count of 0 or less gives no points.
  if (!(in >> count >> time) || count <= 0) return {};
  std::vector<float> points;
  // Reading stops at `count` points or at the first value that fails, so a short file yields fewer
  // points and then differs from the history in use.
  for (float v; points.size() < static_cast<size_t>(count) && in >> v;) points.push_back(v);
  return points;
}

std::vector<float> HistoryInUse(const ProgramState& s) {
  const LoadingData& ld = s.loadingData;
  // A negative selected length is clamped to 0, which returns no points.
  const auto n = static_cast<size_t>(std::max<int32_t>(ld.SelectedHistoryLength, 0));
  if (ld.HistoryLoaded == 0 || n == 0 || ld.HistoryPoints.size() < n + 1) return {};
  // Points are stored from index 1: a length of 3 needs at least 4 entries and returns entries 1
  // to 3.
  return std::vector<float>(ld.HistoryPoints.begin() + 1, ld.HistoryPoints.begin() + static_cast<long>(n) + 1);
}

// A history taken in the step is that of its batch's own file.
MaybeFailure HistoryFault(RoadUser& user, const FolderScene& before) {
  const ProgramState& s = user.State();
  const std::vector<float> points = HistoryInUse(s);
  const int batch = s.loadingDbState.TakenLoadingBatch;
  // Skips when no history is in use, the points are unchanged from before, the source is not 1, or
  // the batch lies outside 1..kLoadingBatchMax.
  if (points.empty() || points == before.history || s.loadingDbState.LoadingSource != 1 || batch <= 0 ||
      batch > kLoadingBatchMax)
    return std::nullopt;
  const std::string name = s.loadingDatabase.BatchName[batch];
  const std::string relative = HistoryFileOfBatch(name);
  // A batch whose name leads to no history file is not checked.
  if (relative.empty()) return std::nullopt;
  const fs::path file = user.Folders().root() / relative;
  const std::vector<float> held = HistoryFilePoints(file);
  if (held == points) return std::nullopt;
  std::ostringstream os;
  os << "the history of batch " << batch << " (\"" << name << "\") taken has the points";
  for (float p : points) os << " " << p;
  os << ", but its file " << relative << " holds";
  for (float p : held) os << " " << p;
  return Fault("history", os.str());
}

// A read takes the database of the folder on show.
MaybeFailure ReadFault(RoadUser& user, const FolderScene& before, const Step& step) {
  // Only the data services' OK counts, and only when Open was selected before the step.
  if (!(step.act == Act::kClick && step.control == "cmd_data_do" && before.readSelected)) return std::nullopt;
  const bool fatigue = before.fatigueService;
  const std::string origin = MemoryOrigin(user.State(), fatigue);
  // An unchanged or empty origin means no user's database was newly taken, so there is nothing to
  // compare.
  if (origin == (fatigue ? before.fatigueOrigin : before.loadingOrigin) || origin.empty()) return std::nullopt;
  const std::string there = FileOrigin(before.shown, fatigue);
  if (there == origin) return std::nullopt;
  return Fault("folders", std::string("reading the ") + Kind(fatigue) + " database with " + before.shown +
                              " on show, which holds " + Holding(there) + ", took " + origin + "'s");
}

}  // namespace

FolderScene SceneBeforeStep(RoadUser& user) {
  FolderScene scene;
  for (const std::string& name : DatabaseFiles()) {
    const fs::path file = user.Folders().root() / name;
    scene.files[name] = FileBytes(file);
    // The file name decides whose origin is read: a name ending in duvak.dat is read as the
    // material database, any other as the loading database.
    scene.fileOrigins[name] = name.ends_with("duvak.dat") ? FatigueFileOrigin(file.parent_path()) : LoadingFileOrigin(file.parent_path());
  }
  DataServicePanel& ds = user.Main().dataService();
  const ProgramState& s = user.State();
  scene.shown = ds.Dir1.Path();
  scene.readSelected = ds.chk_Read_Dbase.Value();
  scene.saveSelected = ds.chk_Save_Dbase.Value();
  scene.fatigueService = s.fatigueDbState.DataServiceMode == 2;
  scene.fatigueOwnFolder = s.fatigueDbState.FatigueDbOwnFolder;
  scene.fatigueOrigin = MemoryOrigin(s, true);
  scene.loadingOrigin = MemoryOrigin(s, false);
  scene.history = HistoryInUse(s);
  return scene;
}

MaybeFailure FolderFault(RoadUser& user, const FolderScene& before, const Step& step,
                         const std::vector<ShownMessage>& said) {
  // Disk faults come first, so a wrong write is reported before what the screen shows about it.
  if (auto f = DiskFault(user, before, said)) return f;
  if (auto f = ReadFault(user, before, step)) return f;
  if (auto f = DialogFault(user)) return f;
  if (auto f = ListFault(user)) return f;
  if (auto f = OwnFolderFault(user, true)) return f;
  if (auto f = OwnFolderFault(user, false)) return f;
  return HistoryFault(user, before);
}

}  // namespace roads
