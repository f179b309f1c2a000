#include "report/summary_report_offer.h"

#include "component/notch_inputs.h"
#include "program_state.h"
#include "report/summary_report.h"

std::string ReportedJobOf(const ProgramState& s) {
  // The notch box's text and the fit label are the windows'; the box shows
  // the notch factor that the printer's options line gives.
  const ReportCaptions captions{KtRowCaption(s), MseNotchCaption(s), "", ""};
  std::string job;
  for (const ReportVariant variant : {ReportVariant::File, ReportVariant::Printed})
    for (const std::string& line : ReportJobLines(s, captions, variant)) job += line + "\n";
  return job;
}

void NoteSimulatedJob(ProgramState& s) { s.mcsResults.ReportedJob = ReportedJobOf(s); }

bool SummaryReportOffered(const ProgramState& s) {
  const std::string& noted = s.mcsResults.ReportedJob;
  return !noted.empty() && noted == ReportedJobOf(s);
}
