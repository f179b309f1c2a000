/*
 * Checks made before a calculation: whether the loading in place suits a loading type, the
 * mean-stress question raised when the selected batch's strength data disagree with the
 * mean-stress option, and the state that Calculate resets. AskMeanStressQuestion builds on
 * MeanStressQuestionWord and MeanStressQuestionText, and an empty word means nothing is asked.
 */
#include "engine/job_checks.h"

#include "loading/cycles_per_block.h"
#include "loading/selected_batch.h"
#include "program_state.h"
#include "shell/user_messages.h"

bool LoadingReadyFor(int type, const ProgramState& s) {
  // Type 3 returns true before any batch is looked at, so it fits even with no valid batch.
  if (type == 3) return true;
  // A batch number outside the database names no data: only constant amplitude fits.
  if (!BatchInRecords(s.loadingDbState.SelectedLoadingBatch)) return false;
  const int b = SelectedBatchOf(s);
  const LoadingDatabase& db = s.loadingDatabase;
  // A spectrum's or a batch's distribution's life in cycles is its blocks
  // times the batch's cycles per block, which must be a count.
  int32_t cycles = 0;
  // Computed for every type, though only types 2 and 4 read it; when the batch gives no count,
  // both of those types refuse.
  const bool counted = BatchCyclesPerBlock(db, b, cycles);
  switch (type) {
    case 1:
      return db.BatchPointCount[b] >= 1;
    case 2:
      return LoadingLevelCount(s) > 0 && counted;
    case 4: {
      const int16_t source = s.loadingDbState.LoadingSource;
      // Source 2 is taken without looking at the batch; source 1 needs a positive R in the batch
      // and a counted cycles per block.
      return source == 2 || (source == 1 && db.BatchR[b] > 0.0f && counted);
    }
    default:
      return false;
  }
}

std::string MeanStressQuestionWord(const ProgramState& s) {
  const AnalysisOptions& ao = s.analysisOptions;
  // Once the question is answered, no word is returned, so it is not asked again.
  if (s.results.MseQuestionAnswered == 1) return "";
  if (ao.LoadingType != loading_type::kSpectrum && ao.LoadingType != loading_type::kDistribution) return "";
  const int b = SelectedBatchOf(s);
  const float su = s.loadingDatabase.BatchSu[b];
  const bool hasPoints = s.loadingDatabase.BatchPointCount[b] >= 1;
  const bool accounted = ao.MeanStressOption == mean_stress_option::kAccount;
  // A BatchSu at or below 1 is read as a batch without strength data; "Without" arises only for a
  // spectrum, "With" for a spectrum or a distribution.
  if (ao.LoadingType == loading_type::kSpectrum && accounted && su <= 1.0f && hasPoints) return "Without";
  if (ao.MeanStressOption == mean_stress_option::kNeglect && su > 1.0f && hasPoints) return "With";
  return "";
}

std::string MeanStressQuestionText(const std::string& word) {
  return "Data " + word + " Mean Stress Effect!" + "\r" + "          Continue?";
}

MeanStressAnswer AskMeanStressQuestion(ProgramState& s, Host& host) {
  const std::string word = MeanStressQuestionWord(s);
  if (word.empty()) return MeanStressAnswer::NotAsked;
  const int answer = AlertBox(s.shellState, host, MeanStressQuestionText(word), MsgButtons::YesNo, MsgIcon::Question,
                              2, kMeanStressQuestionTitle);
  // Any answer other than kAnswerYes switches the analysis to neglect the mean stress and leaves
  // MseQuestionAnswered unset.
  if (answer != kAnswerYes) {
    s.analysisOptions.MeanStressOption = mean_stress_option::kNeglect;
    return MeanStressAnswer::No;
  }
  s.results.MseQuestionAnswered = 1;
  return MeanStressAnswer::Yes;
}

void PrepareCalculation(ProgramState& s) {
  s.mcsSettings.BrakeRequested = 0;
  CyclesPerBlockInUse(s, s.loadingData.CyclesPerBlock);
  // Level 1 holds a constant amplitude's only level, counted as one cycle per block.
  if (s.analysisOptions.LoadingType == loading_type::kConstantAmplitude) s.loadingData.LevelCycles[1] = 1.0f;
}
