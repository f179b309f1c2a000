// The loading choices of the display popup: stress or strain, and the
// distribution law; and the check of the distribution parameter before the
// distribution diagram is drawn.

#include <string>

#include "component/ui/data_box_panel.h"
#include "diagrams/display_choices.h"
#include "diagrams/ui/diagram_services.h"
#include "diagrams/ui/result_frames_panel.h"
#include "engine/master_curve_law.h"
#include "loading/distribution_entries.h"
#include "loading/ui/batch_question.h"
#include "loading/ui/loading_frames_panel.h"
#include "loading/ui/loading_services.h"
#include "material/ui/sn_frame_panel.h"
#include "platform/draw/surface.h"
#include "platform/runtime/typed_number.h"
#include "program_state.h"
#include "shell/ui/control_utilities.h"
#include "shell/ui/form_main.h"
#include "shell/user_messages.h"

namespace {

constexpr const char* kCannotConvert =
    "The current Data Batch cannot be converted.\r"
    "Do you want to abandon the data?  ";

}  // namespace

// Item 2 strain, any other stress. A constant amplitude from a database
// batch is given up first, if the user agrees.
void ResultFramesPanel::ChooseLoadQuantity(int index) {
  ProgramState& s = main.state();
  if (s.analysisOptions.LoadingType == 3 && s.loadingDbState.LoadingSource == 1) {
    const int answer =
        main.host().MsgBox(kCannotConvert, MsgButtons::OKCancel, MsgIcon::Exclamation, 2, " Stress / Strain Change ");
    if (answer != kAnswerOK) return;
    AbandonBatchForQuantityChange(s);
  }
  SetLoadQuantity(s, index == 2);
  main.dataBox().UpdateDataBox();
  RedrawDiagrams(main);
  main.dataBox().Result.SetVisible(false);
  Pic_Dam.SetVisible(false);
  MainMenus& m = main.menus();
  DisableControl(m.mnu_report);
  DisableControl(m.mnu_form);
}

// A database batch whose parameters were edited in the boxes is given up
// before its law changes to `law`, if the user agrees; false when not.
bool ResultFramesPanel::AbandonBatchForLaw(int law) {
  ProgramState& s = main.state();
  const int batch = s.loadingDbState.SelectedLoadingBatch;
  if (s.loadingDbState.LoadingSource == 2 || !BatchInRecords(batch)) return true;
  const LoadingDatabase& db = s.loadingDatabase;
  if (db.BatchQ[batch] == 0) return true;
  const LoadingFramesPanel& lf = main.loadingFrames();
  if (TypedSingle(lf.DTt(0).Text()) == db.BatchQ[batch] && TypedSingle(lf.DTt(1).Text()) == db.BatchR[batch])
    return true;
  return AskToLeaveLoadingBatch(main, law);
}

// Item k is law k + 1. A master curve cannot take Weibull or log-normal: No
// to the question leaves the law, its parameters and the caption as they
// were; Yes makes the job a single case.
void ResultFramesPanel::ChooseDistributionLaw(int index) {
  ProgramState& s = main.state();
  LoadingFramesPanel& lf = main.loadingFrames();
  // The law in use chosen again converts nothing: a fit of the law to its
  // own blocks would move its parameters (a Beta's R 3.0 to 2.994) with no
  // other law chosen. The diagram is drawn again, as after a conversion.
  if (index + 1 == s.loadingData.DistributionType) {
    Pic_Distr_Click();
    return;
  }
  // A law that cannot lie over the largest range is refused as that range's
  // box refuses it, and the box opens for another range.
  if (const auto reason = LargestRangeRefusal(s, index + 1, s.loadingData.StressRangeTo)) {
    AlertBox(s.shellState, main.host(), kDataIncorrect + *reason, MsgButtons::OKOnly, MsgIcon::Critical, 1,
             DistributionRangeTitle(s));
    lf.DTSmax_Click(1);
    return;
  }
  if (!AbandonBatchForLaw(index + 1)) return;
  const DistributionLaw before = DistributionLawOf(s);
  const std::string caption = lf.frm_Distr.Caption();
  // Nothing converted: the law stays and nothing is drawn. A converted
  // parameter that its box would refuse as shown is refused as the box does.
  if (const DistributionLawChange change = ChangeDistributionLaw(s, index + 1); !change) {
    if (change.parameter >= 0)
      AlertBox(s.shellState, main.host(), DataIncorrectText(change.reason), MsgButtons::OKOnly, MsgIcon::Critical, 1,
               DistributionParameterTitle(change.parameter));
    return;
  }
  lf.frm_Distr.SetCaption("Loading: " + s.loadingData.DistributionName + "Distribution");
  if (MasterCurveRefusesLaw(s.analysisOptions, index + 1)) {
    if (!ConfirmSingleCaseForLaw(s, main.host())) {
      RestoreDistributionLaw(s, before);
      lf.frm_Distr.SetCaption(caption);
      return;
    }
    // A single case works at one endurance limit: the S-N frame drops the
    // range's boxes and captions as it does for a job defined so.
    DrawSNCurve(main, main.snInputs().Pic_SN.surface());
  }
  Pic_Distr_Click();
}

void ResultFramesPanel::Pic_Distr_Click() {
  ProgramState& s = main.state();
  if (s.analysisOptions.LoadingType < 4) return;
  LoadingFramesPanel& lf = main.loadingFrames();
  const std::string fault = DistributionQFault(s);
  if (!fault.empty()) {
    AlertBox(s.shellState, main.host(), DataIncorrectText(fault), MsgButtons::OKOnly, MsgIcon::Critical, 1,
             " Distribution Parameter");
    lf.DTt(0).SetFocus();
    return;
  }
  DrawDistributionDiagram(main, lf.Pic_Distr.surface());
  lf.Pic_Distr.SetFocus();
  lf.Pic_Distr.surface().Refresh();
  main.host().DoEvents();
  EnableControl(main.menus().mnu_Run);
}
