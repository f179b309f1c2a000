/*
 * Builds each endurance-limit caption of the S-N diagram by joining its head, the halved amplitude
 * and the stress unit.
 */
#include "diagrams/sn_curve_captions.h"

#include "platform/runtime/format.h"
#include "platform/runtime/sng.h"
#include "program_state.h"

std::string EnduranceLimitLabelHead(const ProgramState& s, int index) {
  if (index == 1) return "Se =  Max. ";
  // Every index other than 1 takes the lower-end head.
  return EnduranceLimitMasterCurve(s.analysisOptions) ? "Se =  Min.  " : "Se = " + std::string(10, ' ');
}

double EnduranceLimitAmplitudeShown(const ProgramState& s, int index) {
  const MaterialData& md = s.materialData;
  return Sng((index == 1 ? md.SeTo : md.SeFrom) * s.unitSettings.StressUnitFactor) / 2;
}

std::string EnduranceLimitCaption(const ProgramState& s, int index) {
  return EnduranceLimitLabelHead(s, index) + Format(EnduranceLimitAmplitudeShown(s, index), "###0.0#  ") +
         s.unitSettings.StressUnit;
}
