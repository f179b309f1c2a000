// "Print &Screen" of the main window: its diagrams and summary box drawn
// again on the printer, or on the hidden picture saved as a bitmap.

#include "diagrams/ui/diagram_services.h"
#include "loading/ui/loading_frames_panel.h"
#include "loading/ui/loading_services.h"
#include "platform/draw/hidden_picture.h"
#include "platform/draw/printer_surface.h"
#include "platform/runtime/runtime_error.h"
#include "program_state.h"
#include "report/ui/report_commands.h"
#include "report/ui/report_services.h"
#include "shell/ui/form_main.h"

namespace {

// The same two titles are used for every failure message of these commands, with a leading blank
// as the other message titles have.
constexpr const char* kToFileTitle = " Print Screen to File";
constexpr const char* kToPrinterTitle = " Print Screen to Printer";

// The drawings are chosen from the analysis options and the spectrum frame's visibility as they
// are at the moment of the call, so each call can yield a different list.
std::vector<ScreenDrawing> OwnDrawings(FormMain& main) {
  return MainScreenDrawings(main.state().analysisOptions, main.loadingFrames().frm_Spectr.Visible());
}

// Each ScreenDrawing value maps to one drawing routine on the given surface; a value with no case
// here draws nothing.
void DrawOne(FormMain& main, Surface& target, ScreenDrawing drawing) {
  switch (drawing) {
    case ScreenDrawing::SNCurve:
      DrawSNCurve(main, target);
      break;
    case ScreenDrawing::History:
      DrawHistoryDiagram(main, target);
      break;
    case ScreenDrawing::Spectrum:
      DrawSpectrumDiagram(main, target);
      break;
    case ScreenDrawing::Distribution:
      DrawDistributionDiagram(main, target);
      break;
    case ScreenDrawing::Damage:
      DrawDamageDiagram(main, target);
      break;
    case ScreenDrawing::DataBox:
      PrintDataBox(main, target);
      break;
    case ScreenDrawing::MasterCurve:
      DrawMasterCurve(main, target, target);
      break;
  }
}

}  // namespace

// The drawings are made one after another on the same surface, in the order of the list; an empty
// list draws nothing.
void DrawMainScreen(FormMain& main, Surface& target, const std::vector<ScreenDrawing>& drawings) {
  for (ScreenDrawing drawing : drawings) DrawOne(main, target, drawing);
}

void mnu_pform_Click(FormMain& main) {
  // When the main view is not idle, the command returns before the printer's orientation or setup
  // is touched.
  if (!MainViewIdleElseBeep(main)) return;
  PrinterSurface& printer = main.Printer();
  // Orientation 2 is set before the setup dialog, so the dialog starts from it; the summary report
  // sets 1 instead.
  printer.SetOrientation(2);
  const int copies = TakePrintSetup(printer, main.PrintDlg);
  const auto drawScreen = [&] { DrawMainScreen(main, printer, OwnDrawings(main)); };
  // Each copy is a separate document. A false return stops the remaining copies: with 3 copies and
  // a failure on the second, the third is never printed. A count of 0 prints nothing.
  for (int copy = 1; copy <= copies; ++copy)
    if (!PrintDocument(main, drawScreen, kToPrinterTitle)) return;
}

void mnu_tobmp_Click(FormMain& main) {
  if (!MainViewIdleElseBeep(main)) return;
  const std::string path = AskSaveName(main.host(), main.PrintDlg, "DUVAK Results (*.bmp)|*.bmp");
  // An empty name returns before the pointer is changed, so there is nothing to restore.
  if (path.empty()) return;
  main.SetMousePointer(kPointerHourglass);
  // The hourglass is set and pending events are processed so the pointer change appears before the
  // drawing begins.
  main.host().DoEvents();
  HiddenPicture& picture = main.Printer2();
  std::string failure;
  try {
    // The hidden picture is cleared and given the main window's height and width, so the bitmap
    // matches the window's size.
    picture.Cls();
    picture.SetHeight(main.Height());
    picture.SetWidth(main.Width());
    DrawMainScreen(main, picture, OwnDrawings(main));
    failure = picture.SaveBitmap(path).errorText;
  } catch (const RuntimeError& e) {
    failure = RuntimeErrorText(e.code());
  }
  // A save failure and a runtime error thrown while drawing both end in the same message.
  if (!failure.empty()) ShowPrintFailure(main, failure, kToFileTitle);
  main.SetMousePointer(kPointerDefault);
}
