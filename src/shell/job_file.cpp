/*
 * Jobs move between the program's records and a job file. Saving builds a JobFile from the state
 * and checks it in the form it will be written. Only then is it handed to the writer. Opening
 * parses and checks the whole file before anything in the state changes. The commit runs material,
 * then loading, then random data and units. The Save and Load wrappers add a beep and a message
 * box around the plain write and read.
 */
#include "shell/job_file.h"

#include "platform/host.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/seq_reader.h"
#include "platform/runtime/seq_writer.h"
#include "program_state.h"

SaveResult WriteJobFile(const std::string& path, const ProgramState& state) {
  const JobFile job = JobFileOf(state);
  // A job that Open would refuse is not written over the file that was there;
  // it is judged as its file will hold it.
  try {
    CheckJobFile(JobAsWritten(job));
  } catch (const JobFileError& e) {
    return SaveResult{false, 0, std::string(e.what()) + "\rThe job was not saved."};
  }
  return JobFileWriter(job).Save(path);
}

bool SaveJobFile(const std::string& path, const ProgramState& state, Host& host) {
  const SaveResult saved = WriteJobFile(path, state);
  if (saved) return true;
  // The beep sounds only when BeepEnabled is exactly 1. The message is the check's refusal or the
  // writer's error text, whichever failed.
  if (state.shellState.BeepEnabled == 1) host.Beep();
  host.MsgBox(saved.errorText, MsgButtons::OKOnly, MsgIcon::Exclamation, 1, kSaveJobTitle);
  return false;
}

std::optional<JobFile> ReadJobFile(const std::string& path, std::string& error) {
  try {
    SeqReader in = SeqReader::Open(path);
    JobFile job = ParseJobFile(in);
    CheckJobFile(job);
    return job;
  } catch (const RuntimeError& e) {  // the file could not be opened
    error = RuntimeErrorText(e.code());
  } catch (const JobFileError& e) {
    error = e.what();
  }
  // Both catch paths fill `error` and return nothing, so a job is returned only when the parse and
  // the check both succeed.
  return std::nullopt;
}

std::optional<JobFile> LoadJobFile(const std::string& path, Host& host, bool beepEnabled) {
  std::string error;
  std::optional<JobFile> job = ReadJobFile(path, error);
  if (job) return job;
  if (beepEnabled) host.Beep();
  host.MsgBox(error + "\rThe job was not opened.", MsgButtons::OKOnly, MsgIcon::Exclamation, 1,
              kOpenJobTitle);
  return std::nullopt;
}

JobSources JobSourcesOf(const JobFile& job) {
  JobSources s;
  // Only source code 1 counts as the database. CheckJobFile has already limited the code to 1 or
  // 2.
  s.materialFromDatabase = job.MaterialSource == 1;
  s.fatigueBatch = job.UsedFatigueBatch;
  s.fatigueSet = job.UsedFatigueSet;
  s.materialName = job.MaterialName;
  s.materialNameQuoted = job.MaterialNameQuoted;
  s.fatigueDbFolder = job.FatigueDbFolder;
  s.loadingFromDatabase = job.LoadingSource == 1;
  s.loadingBatch = job.LoadingBatch;
  s.loadingDbFolder = job.LoadingDbFolder;
  return s;
}

void CommitJobFile(const JobFile& job, ProgramState& state) {
  // This order is needed: CommitJobLoading reads the analysis options that CommitJobMaterial has
  // just set. CommitJobRandomDataAndUnits builds the units from the length factor that
  // CommitJobMaterial stored.
  CommitJobMaterial(job, state);
  CommitJobLoading(job, state);
  CommitJobRandomDataAndUnits(job, state);
}
