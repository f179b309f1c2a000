// The copy of a results file: the header the lives in memory were read
// with, the lives and the reference life, in the current layout.

#include "montecarlo/mcs_results_file.h"
#include "montecarlo/mcs_results_messages.h"
#include "platform/runtime/seq_writer.h"
#include "program_state.h"

bool SaveMCSResultsAs(ProgramState& s, Host& host) {
  McsResults& r = s.mcsResults;
  const McsResultsHeader& h = r.FileHeader;
  // The header read with the lives says how many there are: the copy holds
  // them all, or is not written.
  const int32_t n = h.SimulationCount;
  if (n <= 0 || n != s.mcsSettings.SimulationsDone || r.SimulatedLives.size() <= static_cast<std::size_t>(n)) {
    ReportMcsFileFailure(s.shellState, host, "copy", r.ResultsPath, "the results shown are no longer in memory");
    return false;
  }
  SeqWriter w;
  WriteMcsCopyHeader(w, h);
  for (int32_t k = 1; k <= n; ++k) WriteMcsLifeLine(w, r.SimulatedLives[k]);
  WriteMcsLifeLine(w, r.ReferenceLife);
  const SaveResult saved = w.Save(r.SaveAsPath);
  if (!saved) {
    ReportMcsFileFailure(s.shellState, host, "save", r.SaveAsPath, saved.errorText);
    return false;
  }
  return true;
}
