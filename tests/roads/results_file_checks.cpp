/*
 * Records what the results view shows when a step saves it to a results file, then at the road's
 * end reopens each such file in a program started anew and compares. SavedView captures the file,
 * the unit system and the view's texts after an mnu_an_list step that named an existing file.
 * CheckResultsFiles walks the saves newest first, so only the last save of each file is checked;
 * it sets the units, opens the file through whichever window is worked in, diffs the texts and
 * tries to bring the summary report into reach. Findings go to `found`; a run failure stops the
 * loop and is put first.
 */
#include "roads/results_file_checks.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>

#include "platform/qt/image_surface.h"
#include "program_state.h"
#include "roads/reach.h"
#include "roads/road_folders.h"
#include "roads/road_run.h"
#include "roads/road_user.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"

namespace roads {

namespace {

Step Click(const std::string& control) {
  Step s;
  s.act = Act::kClick;
  s.control = control;
  return s;
}

Step Menu(const std::string& item, Window window = Window::kMain, const std::string& file = "") {
  Step s;
  s.act = Act::kMenu;
  s.window = window;
  s.control = item;
  s.text = file;
  return s;
}

bool UsUnits(RoadUser& user) { return user.State().unitSettings.StressUnit == "ksi"; }

// The results commands of the main window come with a probabilistic job:
// the problem definition's single, probabilistic case taken.
void MakeProbabilistic(RoadRun& run, RoadUser& user) {
  if (user.State().analysisOptions.AnalysisKind == analysis_kind::kProbabilistic) return;
  // Each step goes through the run; the first that fails or records a failure stops the chain,
  // leaving the job as far as it got.
  for (Step step : {Menu("mnu_target"), Click("chk_single"), Click("chk_end_limit"), Click("cmd_analysis_done")})
    if (!run.Do(user, step) || run.failure) return;
}

// Opens `file` in the results view, from whichever window is worked in.
bool OpenResults(RoadRun& run, RoadUser& user, const std::string& file) {
  // The second window opens results from its own menu; from the main window the results command
  // needs a probabilistic job first.
  if (WorkingWindow(user.Main()) == Working::kSecond) {
    Step open = Menu("mnu_an_show", Window::kSecond, file);
    return run.Do(user, open);
  }
  MakeProbabilistic(run, user);
  Step open = Menu("mnu_MCSres_O", Window::kMain, file);
  return run.Do(user, open);
}

// The texts that differ, place by place; "" where the lists are the same.
std::string Difference(const std::vector<std::string>& saved, const std::vector<std::string>& opened) {
  std::string d;
  // Runs to the longer list, padding the shorter with (none); saved {a,b} against opened {a} gives
  // one line, for text 2.
  for (size_t i = 0; i < std::max(saved.size(), opened.size()); ++i) {
    const std::string x = i < saved.size() ? "\"" + saved[i] + "\"" : "(none)";
    const std::string y = i < opened.size() ? "\"" + opened[i] + "\"" : "(none)";
    if (x != y) d += "\n    text " + std::to_string(i + 1) + ": the view that saved it " + x + ", opened anew " + y;
  }
  return d;
}

// Where the second window's summary report is in reach beside the results
// of the file opened: as opened, or after a Pf typed (the one on show, taken
// again as a user may take it); "" where it stays out of reach. The report
// tells the job in memory, not the file's.
std::string ReportBesideTheFile(RoadRun& run, RoadUser& user) {
  FormShow& show = user.Main().formShow();
  if (InReach(show.mnu_prt_res)) return "as opened";
  Step pf;
  pf.act = Act::kType;
  pf.window = Window::kSecond;
  pf.control = "Res_probT";
  pf.index = 0;
  // Retypes the Pf already on show, so the value stays the same and only the act of typing may
  // bring the report into reach.
  pf.text = show.Res_probT(0).Text();
  if (run.Do(user, pf) && InReach(show.mnu_prt_res)) return "after a Pf typed";
  return "";
}

}  // namespace

std::vector<std::string> ResultsViewJobTexts(RoadUser& user) {
  FormShow& show = user.Main().formShow();
  std::vector<std::string> texts{"frame: " + show.frm_master1.Caption()};
  if (auto* image = dynamic_cast<ImageSurface*>(&show.pic_master1.surface()))
    texts.insert(texts.end(), image->PrintedTexts().begin(), image->PrintedTexts().end());
  return texts;
}

std::optional<SavedResultsView> SavedView(RoadUser& user, const Step& step) {
  if (step.act != Act::kMenu || step.control != "mnu_an_list" || step.text.empty()) return std::nullopt;
  if (!std::filesystem::exists(user.Folders().File(step.text))) return std::nullopt;
  return SavedResultsView{step.text, UsUnits(user), ResultsViewJobTexts(user)};
}

void CheckResultsFiles(RoadRun& run, RoadUser& last, const std::vector<SavedResultsView>& saved,
                       std::vector<Failure>& found) {
  if (saved.empty() || run.failure) return;
  std::unique_ptr<RoadUser> fresh = last.StartAnew();
  // Messages other than those the steps answer take their default buttons.
  fresh->AnswerOthersByDefault();
  std::vector<std::string> checked;
  for (auto view = saved.rbegin(); view != saved.rend() && !run.failure; ++view) {
    if (std::find(checked.begin(), checked.end(), view->file) != checked.end()) continue;
    checked.push_back(view->file);
    // The unit commands are main-window menus, so the second window is left first through
    // mnu_back.
    if (UsUnits(*fresh) != view->usUnits && WorkingWindow(fresh->Main()) == Working::kSecond) {
      Step back = Menu("mnu_back", Window::kSecond);
      run.Do(*fresh, back);
    }
    if (UsUnits(*fresh) != view->usUnits) {
      Step units = Menu(view->usUnits ? "mnu_US" : "mnu_SI");
      run.Do(*fresh, units);
    }
    if (!OpenResults(run, *fresh, view->file) || run.failure) continue;
    // A file opened anew must land in the second window; otherwise there is no view to compare.
    if (WorkingWindow(fresh->Main()) != Working::kSecond) {
      found.push_back(Failure{"results-file", "the results file \"" + view->file + "\" opened anew shows no results view", 0});
      continue;
    }
    const std::string diff = Difference(view->shown, ResultsViewJobTexts(*fresh));
    if (!diff.empty())
      found.push_back(Failure{"results-file", "the results file \"" + view->file +
                                                  "\" opened in a program started anew shows the job otherwise than "
                                                  "the results view that saved it: " + diff, 0});
    if (const std::string where = ReportBesideTheFile(run, *fresh); !where.empty())
      found.push_back(Failure{"results-file", "the results file \"" + view->file +
                                                  "\" opened in a program started anew offers the summary report "
                                                  "of the job in memory beside its results, " + where, 0});
  }
  // The run's failure, which stopped the loop early, is placed ahead of the file findings.
  if (run.failure) found.insert(found.begin(), *run.failure);
}

}  // namespace roads
