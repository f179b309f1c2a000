#pragma once

// What a road leans towards. Steps drawn only by their weights seldom go
// the whole way to the databases (the problem definition's loading type,
// the data services' folder, Read, Browse, a set or batch picked, Select),
// so a road draws, from its seed, a few aims when it starts:
//   batch    take a batch of a user's loading database (now and then for a
//            master curve over the load level);
//   set      take a set of a user's material database;
//   edit     edit the material database's values and save it, into its own
//            folder or another one (over another folder's file after the
//            overwrite question);
//   changed  take a set, save the job, change the set's database on disk
//            through the editor, and open the job again;
//   simulate make the job probabilistic, give a variable a scatter in the
//            random-variable dialog, and run a simulation of a small sample
//            to its results view.
//   tests    open the test data editor on a new set of the database being
//            edited, type its points, Fit, and take the fit into the set.
//   master   take a batch (as "batch" does), calculate a master curve over
//            it, right-click its life label and click it.
//   display  take a spectrum batch, show it as a distribution (its
//            diagram's popup) and click the mean box's label.
//   delete   mark a set in the material database's editor and delete it.
//   folders  take a batch (as "batch" does) and type its range or scaling
//            factor, then read another folder's loading database, which
//            gives up the selection but not the loading, and calculate the
//            job so (the checks at the end draw and calculate it again, and
//            compare it with the job opened anew).
//   quit     edit the material database's values and leave them unsaved
//            (the editor's Exit, the data services' Cancel), then start
//            long work (Calculate, or a simulation) and, while it lets the
//            events through, ask the program to end: Exit or the close box,
//            whose question the road answers Cancel or OK.
// While an aim is not reached, the steps on offer that lead to it get half
// (or, on the longer roads to editing, more) of the weight of all offers
// between them; the road stays a sequence of steps on offer, drawn by
// weight, and every other step stays possible.

#include <filesystem>
#include <string>
#include <vector>

#include "roads/offered_steps.h"
#include "roads/road_rng.h"

class FormMain;

namespace roads {

class RoadGuide {
 public:
  RoadGuide(RoadRng& rng, std::filesystem::path root, uint64_t seed);

  // Leans the offers' weights towards the aim at work; the job to open where
  // the aim wants one opened ("" any).
  void Lean(FormMain& main, std::vector<Offer>& offers, const std::vector<std::string>& savedJobs);
  // The same for the steps done while long work lets the events through.
  void LeanDuringWork(FormMain& main, std::vector<Offer>& offers) const;
  const std::string& JobToOpen() const { return jobToOpen_; }
  // After each step.
  void Done(FormMain& main, const Step& step, bool fileWritten);

  // The aims drawn, in short words (for a road's trace).
  std::string Aims() const;
  // What the road did of its aims that its job's end does not show, for the
  // runner's count: "db-saved" (a material database file written),
  // "changed-reopened" (a job opened after its set's database was saved).
  std::vector<std::string> Reached() const;

 private:
  enum class Aim { kBatch, kSet, kEdit, kChanged, kSimulate, kTests, kMaster, kDisplay, kDelete, kQuit, kFolders };
  bool Reached(FormMain& main, Aim aim) const;
  // The steps that lead to the aim from where the program is now.
  std::vector<Step> Towards(FormMain& main, Aim aim) const;
  std::vector<Step> TowardsBatch(FormMain& main) const;
  std::vector<Step> TowardsSet(FormMain& main) const;
  std::vector<Step> TowardsEdit(FormMain& main) const;
  std::vector<Step> TowardsChanged(FormMain& main) const;
  std::vector<Step> TowardsSimulation(FormMain& main) const;
  std::vector<Step> TowardsTests(FormMain& main) const;
  std::vector<Step> TowardsMaster(FormMain& main) const;
  std::vector<Step> TowardsDisplay(FormMain& main) const;
  std::vector<Step> TowardsDelete(FormMain& main) const;
  std::vector<Step> TowardsQuit(FormMain& main) const;
  std::vector<Step> TowardsFolders(FormMain& main) const;
  // The material database files of the road's folders, with their times.
  std::string DatabaseFileBytes() const;

  RoadRng& rng_;
  std::filesystem::path root_;
  std::vector<Aim> aims_;  // in the order they are worked at
  int16_t loadingType_ = 1;         // the loading type a batch aim defines
  bool masterCurve_ = false;        // the batch aim defines a master curve over the load level
  std::string saveFolder_;          // where the edit aim saves ("" the database's own folder)
  int cellsWanted_ = 1;             // values the edit aim types into the editor
  int cellsTyped_ = 0;
  bool edited_ = false;             // the editor was left after the values were typed
  bool saved_ = false;              // a material database file was written since
  std::string jobWithSet_;          // the job saved with the set in use (aim changed)
  bool changedSince_ = false;       // its database was saved after it
  bool reopened_ = false;
  std::string jobToOpen_;
  std::string filesBefore_;  // the material database files before the step
  bool anySaved_ = false;    // a material database file was written on the road
  bool simulated_ = false;   // a simulation's results view came up
  bool fitStored_ = false;   // a test data fit was taken into a set
  bool lifeLabelRightClicked_ = false;  // the master curve's life label right-clicked
  bool lifeLabelClicked_ = false;       // and clicked
  bool meanLabelClicked_ = false;  // the mean box's label of a spectrum shown as a distribution clicked
  bool deleted_ = false;           // the editor's Delete answered Yes
  bool leaveUnsaved_ = false;      // the edit aim leaves its values unsaved (aim quit)
  bool leftUnsaved_ = false;       // and has left them so
  bool quitAsked_ = false;         // the program was asked to end while they were held
  bool loadingValueTyped_ = false;  // the folders aim typed a value of the batch's loading
  bool givenUpCalculated_ = false;  // and calculated it after another folder's database was read
};

}  // namespace roads
