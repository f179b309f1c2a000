#pragma once

#include <string>

struct ProgramState;

// The endurance-limit labels of the S-N diagram, SNSe(0) (the single Se, or
// the lower end of a master curve over Se) and SNSe(1) (its upper end), as
// the diagram draws them and as a retyped Se leaves them, so that a label
// reads and stands alike whichever of them wrote it last.

// The head of label `index`, before which its box stands: "Se = " and the
// row's tag, " Max. " for the upper end, " Min.  " for the lower end of a
// master curve over Se, else ten blanks.
std::string EnduranceLimitLabelHead(const ProgramState& s, int index);

// The amplitude that label `index` shows: its end of the range (SeFrom for
// 0, SeTo for 1) in the stress unit on show, halved.
double EnduranceLimitAmplitudeShown(const ProgramState& s, int index);

// The whole caption of label `index`: its head, the amplitude shown with the
// mask "###0.0#  " and the stress unit.
std::string EnduranceLimitCaption(const ProgramState& s, int index);
