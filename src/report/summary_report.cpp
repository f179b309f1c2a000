/*
 * Produces the summary report by running the section writers in a fixed order into one
 * ReportBuilder, and writes its file variant to disk. A RuntimeError from any section stops the
 * remaining sections.
 */
#include "report/summary_report.h"

#include "platform/host.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/seq_writer.h"
#include "program_state.h"
#include "report/report_builder.h"
#include "report/report_sections.h"
#include "shell/user_messages.h"

namespace {

constexpr const char* kFileReportTitle = "Printing to File ...";

}  // namespace

ReportLines SummaryReportLines(ProgramState& state, const ReportCaptions& captions, const std::string& date,
                               ReportVariant variant) {
  ReportBuilder r(variant);
  ReportLines out;
  try {
    WriteBannerSection(r, state, date);
    WriteMaterialSection(r, state);
    WriteLoadingSection(r, state);
    WriteComponentSection(r, state, captions);
    WriteOptionsSection(r, state, captions);
    // The life section runs last because it can store the life at the required reliability in
    // state.
    WriteLifeSection(r, state, captions);
  } catch (const RuntimeError& e) {
    out.error = RuntimeErrorText(e.code());
  }
  // The lines are taken after the try block, so a failed report still returns every line completed
  // before the error.
  out.lines = r.CompletedLines();
  return out;
}

bool WriteReportToFile(ProgramState& state, const ReportCaptions& captions, const std::string& path, Host& host) {
  const ReportLines report = SummaryReportLines(state, captions, DateText(host.LocalTime()), ReportVariant::File);
  std::string error = report.error;
  // When the report failed, no file is saved and the same alert shows its text.
  if (error.empty()) {
    SeqWriter file;
    for (const std::string& line : report.lines) file.PrintLine(line);
    const SaveResult saved = file.Save(path);
    if (saved) return true;
    error = saved.errorText;
  }
  AlertBox(state.shellState, host, error, MsgButtons::OKOnly, MsgIcon::Exclamation, 1, kFileReportTitle);
  return false;
}
