#pragma once

class FormMain;

// Asks (with a beep while the beep setting is on) whether to abandon the
// loading's database batch and input arbitrary parameters through the
// keyboard: Yes/No, question icon, Yes as default, title " Loading Data".
// Yes leaves the batch (LeaveBatchLawForKeyboard) and shows the loading name
// "???" in the job summary; returns whether the batch was left. A batch whose
// distribution would then be a typed Weibull or log-normal of `law` in a
// master curve over the load level is left only as a single case, after the
// master-curve question of the law menu (LeavingBatchRefusedByMasterCurve,
// ConfirmSingleCaseForLaw); No there keeps the batch as it was.
bool AskToLeaveLoadingBatch(FormMain& main, int law);
