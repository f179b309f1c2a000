#include "loading/ui/batch_question.h"

#include "component/ui/data_box_panel.h"
#include "diagrams/ui/diagram_services.h"
#include "engine/master_curve_law.h"
#include "loading/selected_batch.h"
#include "loading/ui/loading_frames_panel.h"
#include "loading/ui/loading_services.h"
#include "material/ui/sn_frame_panel.h"
#include "program_state.h"
#include "shell/ui/form_main.h"
#include "shell/user_messages.h"

namespace {
constexpr const char* kLeaveBatch =
    "Would you like to abandon the data batch\r"
    "and input arbitrary parameters through the keyboard?";
}  // namespace

bool AskToLeaveLoadingBatch(FormMain& main, int law) {
  ProgramState& s = main.state();
  const int answer =
      AlertBox(s.shellState, main.host(), kLeaveBatch, MsgButtons::YesNo, MsgIcon::Question, 1, " Loading Data");
  if (answer != kAnswerYes) return false;
  // A typed Weibull's or log-normal's largest range follows from Q and R, and
  // cannot be the upper end of a master curve over the load level.
  const bool singleCase = LeavingBatchRefusedByMasterCurve(s, law);
  if (singleCase && !ConfirmSingleCaseForLaw(s, main.host())) return false;
  const float top = s.loadingData.StressRangeTo;
  LeaveBatchLawForKeyboard(s);
  main.dataBox().Loadt.SetText(s.jobTexts.LoadingName);
  if (singleCase) DrawSNCurve(main, main.snInputs().Pic_SN.surface());
  // A Weibull or log-normal placed anew as typed has another largest range;
  // a single case has one range box.
  if (singleCase || s.loadingData.StressRangeTo != top) {
    DrawDistributionDiagram(main, main.loadingFrames().Pic_Distr.surface());
  }
  return true;
}
