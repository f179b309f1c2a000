/*
 * Writes the report's banner block (owner and date, program banner, subject) and its material
 * section into a ReportBuilder from ProgramState. Stress values are converted to the display unit
 * through ReportProduct and ReportQuotient, so an overflow or a division by zero raises
 * RuntimeError and ends the report at that line. The printed and file variants differ here only in
 * their empty-line gaps and in the columns the builder holds.
 */
#include "montecarlo/distribution_tag.h"
#include "platform/runtime/format.h"
#include "program_state.h"
#include "report/report_sections.h"

// Reads the type and coefficient-of-variation tables at the same index k; the callers pass 1 for
// the endurance limit, 2 for the scaling factor and 3 for the notch factor.
std::string RandomVariableTag(const ProgramState& s, int k) {
  const RandomVariableTable& rv = s.randomVariableTable;
  return FormatDistributionTag(rv.RvType[k], rv.RvCov[k]);
}

void WriteBannerSection(ReportBuilder& r, const ProgramState& s, const std::string& date) {
  // The printed page gets one empty line after the owner line and after the subject, the file gets
  // two.
  const int gap = r.Printed() ? 1 : 2;
  // Only a single case opens with two empty lines; a master-curve report starts directly with the
  // owner line.
  if (s.analysisOptions.AnalysisMode == analysis_mode::kSingleCase) r.EmptyLines(2);
  r.Line(s.shellState.OwnerName, Tab{r.Columns().date}, date);
  r.EmptyLines(gap);
  r.Line(kReportRule);
  r.LineAt(r.Columns().banner, "PROGRAM  >>> D U V A K <<< ");
  r.Line(kReportRule);
  r.EmptyLines(1);
  WriteSubjectLine(r, s);
  r.EmptyLines(gap);
}

void WriteSubjectLine(ReportBuilder& r, const ProgramState& s) { r.Line("SUBJECT:   ", s.jobTexts.JobSubject); }

namespace {

void WriteEnduranceLimit(ReportBuilder& r, const ProgramState& s) {
  const AnalysisOptions& a = s.analysisOptions;
  const UnitSettings& u = s.unitSettings;
  const std::string label = "Endurance Limit (ampl.)" + u.StressUnitBracket + "  Se =  ";
  // Over a master curve whose varied parameter is not the load level, the endurance limit is what
  // varies, so the line shows PAR instead of a number.
  if (a.AnalysisMode != analysis_mode::kSingleCase && a.MasterCurveParameter != master_curve_parameter::kLoadLevel) {
    r.Line(label, " PAR");
    return;
  }
  // SeFrom is halved to the amplitude the label names; for example, 240 with a unit factor of 1
  // prints as 120.0.
  const float se = ReportQuotient(ReportProduct(s.materialData.SeFrom, u.StressUnitFactor), 2);
  r.Line(label, Format(se, "####.0 "), a.AnalysisKind == analysis_kind::kProbabilistic ? RandomVariableTag(s, 1) : "");
}

void WriteSNExtension(ReportBuilder& r, const ProgramState& s) {
  const MaterialData& m = s.materialData;
  const int16_t loading = s.analysisOptions.LoadingType;
  // A ratio of 1 or more, or a NaN ratio, fails the test, so no extension lines are written.
  if (!(m.SNExtensionRatio < 1)) return;
  // A nonzero display flag shows the extension as its cycle count No', zero as the ratio Se'/Se.
  if (m.SNExtensionDisplay != 0)
    r.Line("SN-Extention: [cyc]          No' =  ", Format(m.SNExtensionCycles, "0E+0# "));
  else
    r.Line("SN-Extention:             Se'/Se =  ", Format(m.SNExtensionRatio, "#0.0#"));
  // Under a distribution loading, m' repeats the curve's own exponent m instead of the extension
  // exponent.
  const float exponent = loading == loading_type::kDistribution ? m.SNExponent : m.SNExtensionExponent;
  r.Line("                              m' =  ", Format(exponent, "#0.0"));
}

void WriteStrengths(ReportBuilder& r, const ProgramState& s) {
  const MaterialData& m = s.materialData;
  const UnitSettings& u = s.unitSettings;
  // Both strengths depend only on Su being positive; Sy is printed whatever its value.
  if (m.DataSu > 0) {
    r.Line("Ultimate Strength ", u.StressUnitBracket,
           "       Su =  ", Format(ReportProduct(m.DataSu, u.StressUnitFactor), "####.#"));
    r.Line("Yield Strength ", u.StressUnitBracket,
           "          Sy =  ", Format(ReportProduct(m.DataSy, u.StressUnitFactor), "####.#"));
  }
  // The comparison needs the exact text "Strain " with its trailing blank, and the modulus is
  // scaled by the stress unit factor.
  if (s.loadingUnits.LoadQuantity == "Strain ")
    r.Line("Young's Modulus ", u.StressUnitBracket,
           "          E =  ", Format(ReportProduct(m.YoungModulus, u.StressUnitFactor), "#######"));
}

}  // namespace

void WriteMaterialSection(ReportBuilder& r, const ProgramState& s) {
  const MaterialData& m = s.materialData;
  r.Line("MATERIAL DATA: ", s.jobTexts.MaterialName);
  r.Line("--------------");
  r.Line(s.analysisOptions.SpecimenText);
  WriteEnduranceLimit(r, s);
  r.Line("at Life to Failure [cyc]      No =  ", Format(m.EnduranceCycles, "0E+0#"));
  r.Line("S-N Curve Exponent             m =  ", Format(m.SNExponent, "#0.0"));
  WriteSNExtension(r, s);
  r.Line("Survival Probability [%]      Pn =  ", Format(m.SurvivalProbability, "#0.0#"));
  r.Line("Stress Ratio                   r =  ", Format(m.SNStressRatio, "#0.0#"));
  WriteStrengths(r, s);
  r.EmptyLines(1);
}
