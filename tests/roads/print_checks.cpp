#include "roads/print_checks.h"

#include <filesystem>

#include "platform/runtime/date_time.h"
#include "report/summary_report.h"
#include "report/ui/report_services.h"
#include "roads/road_folders.h"
#include "roads/road_user.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"
#include "support/bitmap_tools.h"
#include "support/pdf_tools.h"

namespace roads {

namespace fs = std::filesystem;

namespace {

bool PrintsTheSummary(const Step& step) { return step.control == "mnu_pdoc" || step.control == "mnu_prt_doc"; }

std::string SizeText(std::pair<int32_t, int32_t> size) {
  return std::to_string(size.first) + " x " + std::to_string(size.second);
}

MaybeFailure Fault(const Step& step, const std::string& what) {
  return Failure{"print", "\"" + Describe(step) + "\": " + what, 0};
}

}  // namespace

// A job calculated, then every print command of the main window, a key,
// print setup and the help.
const char* const kPrintingRoad =
    "road of seed 0, 11 steps:\n"
    "  1. click cmd_analysis_cancel\n"
    "  2. menu mnu_loading\n"
    "  3. click cmd_data_next\n"
    "  4. menu mnu_calculate\n"
    "  5. print by mnu_pdoc to \"print_1.pdf\"\n"
    "  6. print by mnu_tobmp to \"screen_2.bmp\"\n"
    "  7. print by mnu_pform to \"print_3.pdf\"\n"
    "  8. print by mnu_CopyScreen to \"print_4.pdf\"\n"
    "  9. press \"Down\" in SNmt\n"
    "  10. menu mnu_hlp_ind\n"
    "  11. menu mnu_propt\n";

MaybeFailure PrintFault(RoadUser& user, const Step& step) {
  if (step.act != Act::kPrint) return std::nullopt;
  const fs::path file = user.Folders().File(step.text);
  if (!fs::exists(file)) return std::nullopt;
  FormMain& main = user.Main();
  if (file.extension() == ".bmp") {
    // The second window's bitmap is of the view it showed.
    const Form& window = step.window == Window::kSecond ? static_cast<const Form&>(main.formShow()) : main;
    if (BitmapSize(file) != PixelSize(window))
      return Fault(step, "the bitmap is " + SizeText(BitmapSize(file)) + " pixels, the window " + SizeText(PixelSize(window)));
    return std::nullopt;
  }
  const int pages = PdfPageCount(file);
  if (!PrintsTheSummary(step)) {
    if (pages != 1) return Fault(step, "the screen printed is " + std::to_string(pages) + " pages");
    return std::nullopt;
  }
  const ReportLines report =
      SummaryReportLines(user.State(), ReportCaptionsOf(main), DateText(LocalTimeNow()), ReportVariant::Printed);
  if (pages < 1 || !PdfShowsLines(file, report.lines))
    return Fault(step, "the summary printed does not show the report's lines; it reads:\n" + PdfText(file));
  return std::nullopt;
}

}  // namespace roads
