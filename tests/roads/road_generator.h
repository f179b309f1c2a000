#pragma once

// The generator of roads: at each point of a running program it picks one
// of the steps on offer (offered_steps.h) by their weights, leaning towards
// the road's aims (road_guide.h), the value it types from the box's grid
// (now and then one that the box refuses), the answers to the questions
// that come up, the item of a popup menu, and what it does in the
// random-variable dialog; all drawn from the road's seed.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "roads/headless_user.h"
#include "roads/older_layouts.h"
#include "roads/road_guide.h"
#include "roads/road_rng.h"

namespace roads {

class RoadGenerator : public Choices {
 public:
  // `root`: the road's folder.
  RoadGenerator(uint64_t seed, const std::filesystem::path& root)
      : rng_(seed), typedBackRng_(seed ^ kTypedBackStream), guide_(rng_, root, seed), root_(root) {}

  RoadRng& rng() { return rng_; }
  // The next step, among those the program offers now; false when none is offered.
  bool NextStep(FormMain& main, Step& step);
  // Whether the last step NextStep gave types a value back (an extra step:
  // the road's length counts the others).
  bool TypedBack() const { return typedBackGiven_; }
  // After the step: the jobs it saved (a save that wrote no file saved none).
  void Done(FormMain& main, const Step& step, bool fileWritten);
  const RoadGuide& guide() const { return guide_; }
  // What happened on the road, for the runner's count, one word an event:
  // "dialog-opened", "dialog-ok", "dialog-cancel", "simulation-started",
  // "simulation-complete" (its results on show), "simulation-without-variables",
  // "end-asked", "end-asked-during-work", "end-called-off", "program-ended";
  // "batch-selection-given-up" (another folder's loading database read,
  // the loading still the batch's), "batch-left-for-keyboard",
  // "given-up-batch-calculated" (Calculate of a loading whose selection
  // was given up).
  const std::vector<std::string>& events() const { return events_; }

  int Answer(const FakeHost::Message& m, Step& step, size_t nth) override;
  int Popup(const std::vector<PopupMenuItem>& items, Step& step) override;
  void InModal(HeadlessUser& user, Step& step) override;
  void During(HeadlessUser& user, Step& step, int look) override;

 private:
  // The text typed into the step's box.
  std::string Value(FormMain& main, const Step& step);
  // The text of the step drawn: the value typed, the job saved or opened,
  // the report written.
  void FillIn(FormMain& main, Step& step, const std::string& jobToOpen);

  // The file a click of the test data editor's "&New" or "O&pen" answers
  // its file dialog with: a new file for a save, one saved before for an
  // open ("" none yet: the dialog is cancelled).
  std::string TestDataFile(const Step& step);

  RoadRng rng_;
  // Whether a value typed is typed back, drawn apart from the road's other
  // draws: a value typed back leaves the program as it was, so that the
  // road goes on as the same seed made it without the step typed back.
  static constexpr uint64_t kTypedBackStream = 0x9E3779B97F4A7C15ull;
  RoadRng typedBackRng_;
  RoadGuide guide_;
  std::filesystem::path root_;
  // The jobs there are to open: the hand-made ones of earlier layouts in
  // the road's folder, and those the road saved with their cuts to the
  // earlier layouts.
  std::vector<std::string> savedJobs_ = HandMadeJobs();
  std::vector<std::string> savedTestData_;
  int testDataSaves_ = 0;
  std::vector<std::string> savedResults_;  // the results files saved (*.psn)
  std::vector<std::string> events_;
  // Notes how the step left the job's batch (events()).
  void NoteTheBatch(FormMain& main, const Step& step);
  std::vector<std::string> stepSaid_;  // the message boxes of the step at work
  // The loading's batch selected and its source after the step before.
  int16_t selectedBefore_ = 0, sourceBefore_ = 2;
  // The road's last step where it typed into a box, with the box's text
  // before it: the next step may type that text back (typed_back_check.h).
  std::optional<Step> typedBack_;
  std::optional<Step> typing_;
  bool typedBackGiven_ = false;
  int saves_ = 0;
  int resultsSaved_ = 0;
  int reports_ = 0;
  int prints_ = 0;
};

}  // namespace roads
