#include <string>

#include "loading/selected_batch.h"
#include "material/fatigue_set_checks.h"
#include "platform/host.h"
#include "platform/runtime/blanks.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/seq_text.h"
#include "program_state.h"
#include "shell/job_file.h"

namespace {

// "Can't restore ..." alone, or with why below it and what the job keeps.
std::string RestoreFailureText(const char* cant, const std::string& why, const char* kept) {
  return why.empty() ? std::string(cant) : std::string(cant) + "\r" + why + ": " + kept;
}

std::string Number(int n) { return NumberText(static_cast<int32_t>(n)); }

bool FatigueSetInDatabase(const JobSources& sources, const FatigueDatabase& db, const FatigueDbState& state) {
  const int batch = sources.fatigueBatch;
  if (batch < 1 || batch > state.FatigueBatchCount || batch > kFdbMaxBatches) return false;
  return sources.fatigueSet >= 0 && sources.fatigueSet < db.FdbSetCount[batch];
}

const std::string& SetAtJobsPlace(const JobSources& sources, const FatigueDatabase& db) {
  return db.FdbSetName[sources.fatigueBatch][sources.fatigueSet + 1];
}

// The set at the job's place carries the job's name as the file held it:
// in double quotes (as the program writes every name that quotes can
// hold), exactly as a file keeps the set's name; unquoted (as earlier
// programs wrote a name that needed no quotes, and as the program writes one
// holding a double quote), but for the blanks at its ends, which earlier
// files lost.
bool JobsNameAtJobsPlace(const JobSources& sources, const FatigueDatabase& db) {
  const std::string set = StorableText(SetAtJobsPlace(sources, db));
  if (sources.materialNameQuoted) return set == sources.materialName;
  return TrimmedBlanks(set) == TrimmedBlanks(sources.materialName);
}

// Why the set at the job's place cannot be used, by the checks of the
// browser's Select; "" when it can.
std::string SetRefusedText(const JobSources& sources, const FatigueDatabase& db) {
  std::string title;
  const std::string reason = FatigueSetRefusal(db, sources.fatigueBatch, sources.fatigueSet + 1, title);
  if (reason.empty()) return "";
  return "Set " + Number(sources.fatigueSet + 1) + " of batch " + Number(sources.fatigueBatch) +
         " of the Fatigue Database cannot be used:" + title + " " + reason;
}

}  // namespace

bool FatigueSetRestorable(const JobSources& sources, const FatigueDatabase& db,
                          const FatigueDbState& state) {
  return FatigueSetInDatabase(sources, db, state) && JobsNameAtJobsPlace(sources, db) &&
         SetRefusedText(sources, db).empty();
}

void TakeRestoredFatigueSet(const JobFile& job, ProgramState& state) {
  state.fatigueDbState.CurrentFatigueBatch = job.UsedFatigueBatch;
  const int set = job.UsedFatigueSet + 1;
  // The set's name as a job file keeps it, which is the name the job was
  // found by: a name that quotes cannot hold whole (one beginning with a
  // double quote) comes back as the file holds it, so that the job opened
  // shows and saves what it showed when it was saved.
  state.jobTexts.MaterialName = StorableText(state.fatigueDatabase.FdbSetName[job.UsedFatigueBatch][set]);
  if (!job.SurvivalProbability)
    state.materialData.SurvivalProbability = state.fatigueDatabase.FdbPn[job.UsedFatigueBatch][set];
}

bool LoadingBatchRestorable(const JobSources& sources, const LoadingDbState& state) {
  const int batch = sources.loadingBatch;
  return batch >= 1 && batch <= state.LoadingBatchCount && batch <= kLoadingBatchMax;
}

std::string MissingFatigueSetText(const JobSources& sources, const FatigueDatabase& db,
                                  const FatigueDbState& state) {
  if (state.FatigueBatchCount < 1) return "";
  const int batch = sources.fatigueBatch;
  if (batch < 1 || batch > state.FatigueBatchCount) return "The Fatigue Database holds no batch " + Number(batch);
  const std::string set = Number(sources.fatigueSet + 1);
  if (!FatigueSetInDatabase(sources, db, state))
    return "Batch " + Number(batch) + " of the Fatigue Database holds no set " + set;
  if (JobsNameAtJobsPlace(sources, db)) return SetRefusedText(sources, db);
  return "Set " + set + " of batch " + Number(batch) + " of the Fatigue Database is " +
         StorableText(SetAtJobsPlace(sources, db)) + ", not " + sources.materialName;
}

std::string MissingLoadingBatchText(const JobSources& sources, const LoadingDbState& state) {
  if (sources.loadingBatch < 1) return "The job names no batch of the Loading Database";
  if (state.LoadingBatchCount < 1) return "";
  return "The Loading Database holds no batch " + Number(sources.loadingBatch);
}

std::string BatchNotTakenText(int batch) { return "Batch " + Number(batch) + " was not taken"; }

int16_t LoadingTypeToRetake(const LoadingDatabase& db, int batch, int16_t jobType) {
  using namespace loading_type;
  if (!BatchInRecords(batch)) return jobType;
  const bool levels = db.BatchLevelCount[batch] > 0.0f;
  const bool history = db.BatchPointCount[batch] > 0;
  const bool distribution = db.BatchR[batch] > 0.0f;
  const bool fits = ((jobType == kSpectrum || jobType == kConstantAmplitude) && levels) ||
                    (jobType == kDistribution && distribution) || (jobType == kHistory && history);
  if (fits) return jobType;
  if (history) return kHistory;
  if (levels) return kSpectrum;
  if (distribution) return kDistribution;
  return jobType;
}

void GiveUpMaterialRestore(ProgramState& state, Host& host, const std::string& why) {
  host.MsgBox(RestoreFailureText(kCantRestoreFatigueData, why, "the S-N data are kept as typed in."),
              MsgButtons::OKOnly, MsgIcon::Exclamation, 1, kOpenJobTitle);
  state.materialData.MaterialSource = 2;
}

void GiveUpLoadingRestore(ProgramState& state, Host& host, const std::string& why) {
  host.MsgBox(
      RestoreFailureText(kCantRestoreLoadingData, why, "the stresses are kept as a typed-in constant amplitude."),
      MsgButtons::OKOnly, MsgIcon::Exclamation, 1, kOpenJobTitle);
  KeepLoadingAsTypedIn(state);
  state.analysisOptions.LoadingType = 3;
}
