#include "roads/folder_checks.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "material/ui/data_service_panel.h"
#include "program_state.h"
#include "roads/road_folders.h"
#include "roads/road_user.h"
#include "shell/ui/form_main.h"

namespace roads {

namespace fs = std::filesystem;

namespace {

// Folders compared as folders: the same folder however written.
bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code ec;
  if (fs::equivalent(a, b, ec)) return true;
  return fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
}

Failure Fault(const std::string& check, const std::string& what) { return {check, what, 0}; }

// The dialog shows the folder it acts on; Browse, while selected, offers
// the database of the folder on show.
MaybeFailure DialogFault(RoadUser& user) {
  DataServicePanel& ds = user.Main().dataService();
  if (!ds.frm_data_serv.IsShowing()) return std::nullopt;
  const FatigueDbState& st = user.State().fatigueDbState;
  const std::string shown = ds.Dir1.Path();
  if (!SameFolder(st.DatabaseDir, shown))
    return Fault("folders", "the data services show " + shown + " but act on " + st.DatabaseDir);
  const bool fatigue = st.DataServiceMode == 2;
  const std::string& held = st.DataDirectory[fatigue ? 2 : 1];
  const bool loaded = fatigue ? st.FatigueBatchCount > 0 : user.State().loadingDbState.LoadingBatchCount > 0;
  if (loaded && ds.chk_Input_Dbase.Value() && ds.chk_Input_Dbase.IsEnabledInForm() && !SameFolder(held, shown))
    return Fault("folders", std::string("Browse of the ") + (fatigue ? "material" : "loading") +
                                " database is offered with " + shown + " on show, for the database of " + held);
  return std::nullopt;
}

// A database in memory that came from one of the user's folders is the
// database of the folder it carries.
MaybeFailure DatabaseFault(RoadUser& user, bool fatigue) {
  const ProgramState& s = user.State();
  const FatigueDbState& st = s.fatigueDbState;
  const bool loaded = fatigue ? st.FatigueBatchCount > 0 : s.loadingDbState.LoadingBatchCount > 0;
  if (!loaded) return std::nullopt;
  const std::string origin =
      DatabaseOrigin(fatigue ? s.fatigueDatabase.FdbBatchName[1] : s.loadingDatabase.BatchName[1]);
  if (origin.empty()) return std::nullopt;
  const std::string& folder = st.DataDirectory[fatigue ? 2 : 1];
  const std::string there = fatigue ? FatigueFileOrigin(folder) : LoadingFileOrigin(folder);
  if (there == origin) return std::nullopt;
  return Fault("folders", std::string("the ") + (fatigue ? "material" : "loading") + " database in memory is " +
                              origin + "'s, but carries the folder " + folder + ", which holds " +
                              (there.empty() ? "no database of the user's" : there + "'s"));
}

// The points of a history file ("" when it cannot be read).
std::vector<float> HistoryFilePoints(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string title;
  std::getline(in, title);
  long count = 0;
  float time = 0;
  if (!(in >> count >> time) || count <= 0) return {};
  std::vector<float> points;
  for (float v; points.size() < static_cast<size_t>(count) && in >> v;) points.push_back(v);
  return points;
}

MaybeFailure HistoryFault(RoadUser& user) {
  const ProgramState& s = user.State();
  const int batch = s.loadingDbState.SelectedLoadingBatch;
  if (s.loadingDbState.LoadingSource != 1 || batch <= 0 || batch > kLoadingBatchMax) return std::nullopt;
  const int32_t n = s.loadingDatabase.BatchPointCount[batch];
  const LoadingData& ld = s.loadingData;
  if (n <= 0 || ld.HistoryLoaded == 0 || ld.SelectedHistoryLength != n || ld.HistoryPoints.size() < static_cast<size_t>(n) + 1)
    return std::nullopt;
  const std::string& folder = s.fatigueDbState.DataDirectory[1];
  const fs::path file = fs::path(folder) / ("duvhs." + std::to_string(batch));
  const std::vector<float> points = HistoryFilePoints(file);
  for (int32_t i = 1; i <= n; ++i) {
    if (points.size() == static_cast<size_t>(n) && ld.HistoryPoints[static_cast<size_t>(i)] == points[static_cast<size_t>(i - 1)])
      continue;
    std::ostringstream os;
    os << "the history of batch " << batch << " (\"" << s.loadingDatabase.BatchName[batch] << "\") in use has point " << i
       << " = " << ld.HistoryPoints[static_cast<size_t>(i)] << ", but " << file.string() << " holds "
       << (points.size() == static_cast<size_t>(n) ? std::to_string(points[static_cast<size_t>(i - 1)]) : "other points");
    return Fault("history", os.str());
  }
  return std::nullopt;
}

}  // namespace

MaybeFailure FolderFault(RoadUser& user) {
  if (auto f = DialogFault(user)) return f;
  if (auto f = DatabaseFault(user, true)) return f;
  if (auto f = DatabaseFault(user, false)) return f;
  return HistoryFault(user);
}

}  // namespace roads
