/*
 * Prints the header block of the simulation results diagram from the results file's header. On
 * paper it first boxes the plot and the side column and puts their captions on the top edges. It
 * then rules three separator lines across the side column, titles the loading, material and
 * analysis blocks at fixed fractions of the height, and puts the job subject at the bottom. Each
 * block's values are printed by a Rows object that starts at the block's title and steps down one
 * row at a time. The analysis and simulation rows share one Rows, so the simulation lines follow
 * straight on below the analysis options.
 */
#include "montecarlo/mcs_header_block.h"

#include <string>

#include "diagrams/diagram_surface.h"
#include "material/sn_extension.h"
#include "montecarlo/distribution_tag.h"
#include "montecarlo/mcs_diagram_geometry.h"
#include "montecarlo/mcs_results_header.h"
#include "platform/draw/surface.h"
#include "platform/runtime/format.h"
#include "platform/runtime/sng.h"
#include "program_state.h"

namespace {

// Unit text that LoadUnitsOf pairs with a factor of 1 for a strain loading.
constexpr const char* kMicroStrain = "\xC2\xB5" "str";

// The rows of one block: 240 x phi apart below its title.
class Rows {
 public:
  // The surface scale runs upward, so each Row first lowers y by 240 x phi and then prints: with
  // phi 1 and a title at 0.98 H, the first row lies at 0.98 H - 240.
  Rows(Surface& t, double x, double titleY, float phi) : t_(t), x_(x), y_(titleY), step_(240.0 * phi) {}
  void Row(const std::string& text) {
    y_ -= step_;
    t_.SetCurrentX(x_);
    t_.SetCurrentY(y_);
    t_.Print(text);
  }
  // A row left empty.
  void Skip() { y_ -= step_; }
  double Y() const { return y_; }

 private:
  Surface& t_;
  double x_, y_, step_;
};

// Sets Arial at 10 x phi and clears bold after printing, so a bold title does not make the
// following text bold.
void Title(Surface& t, double x, double y, const std::string& text, bool bold, float phi) {
  t.SetFontName("Arial");
  t.SetFontSize(Sng(10.0 * phi));
  t.SetFontBold(bold);
  t.SetCurrentX(x);
  t.SetCurrentY(y);
  t.Print(text);
  t.SetFontBold(false);
}

// Needed after the titles, because Title leaves the font at Arial.
void ValueFont(Surface& t, float phi) {
  t.SetFontName("Microsoft Sans Serif");
  t.SetFontSize(Sng(9.0 * phi));
  t.SetFontBold(false);
  t.SetFontItalic(false);
}

std::string Tag(const McsResultsHeader& h, int slot) { return FormatDistributionTag(h.RvType[slot], h.RvCov[slot]); }

// Type 1 is a history, types 2 and 3 a spectrum, and any other type is named by its distribution.
std::string LoadingTitle(const McsResultsHeader& h) {
  if (h.LoadingType == 1) return "Loading: History";
  if (h.LoadingType == 2 || h.LoadingType == 3) return "Loading: Spectrum";
  return "Loading: " + h.DistributionName + " Distrib.";
}

// The units of the file's loading: micro-strain for a stress factor below 1.
struct FileLoadUnits {
  float factor;
  std::string unit;
};

// Values of a strain loading are shown unscaled with the micro-strain unit; all other loadings use
// the current stress unit and its factor.
FileLoadUnits LoadUnitsOf(const ProgramState& s, const McsResultsHeader& h) {
  if (h.LoadToStressFactor < 1.0f) return {1.0f, kMicroStrain};
  return {s.unitSettings.StressUnitFactor, s.unitSettings.StressUnit};
}

void LoadingRows(const ProgramState& s, Rows& rows, const McsResultsHeader& h) {
  const FileLoadUnits lu = LoadUnitsOf(s, h);
  auto stress = [&](float v) { return Format(static_cast<double>(v) * lu.factor, "####0.0 ") + lu.unit; };
  rows.Row(h.LoadingName);
  rows.Row(h.StressApproachText);
  // The point text is left out when it reads "1".
  if (h.PointText != "1") rows.Row(h.PointText);
  if (h.LoadingType == 1) {
    rows.Row("Smax = " + stress(h.Stress1));
    rows.Row("Smin  = " + stress(h.Stress2));
    rows.Row("Points:  " + Format(h.PointCount, "######"));
  } else {
    // Mode 1 gives a range and its minimum; any other mode gives an amplitude and the mean.
    const bool range = h.StressInputMode == 1;
    rows.Row("SS = " + stress(h.Stress1) + (range ? " (range)" : " (ampl.)"));
    rows.Row((range ? "Smin = " : "Smean = ") + stress(h.Stress2));
    if (h.LoadingType == 2 || h.LoadingType == 3) {
      rows.Row("Cycles:  " + Format(h.CyclesPerBlock, "#######"));
      rows.Row("Levels:  " + Format(h.PointCount, "######"));
    }
  }
  // The scaling factor's distribution tag comes from random-variable slot 2.
  rows.Row("Scaling factor  " + Tag(h, 2));
}

// No' of the file's own S-N curve: the life of its extension ratio, as the
// job that made the file worked it out (not the job in memory's).
float FileExtensionCycles(const McsResultsHeader& h) {
  MaterialData md;
  md.EnduranceCycles = h.EnduranceCycles;
  md.SNExtensionRatio = h.SNExtensionRatio;
  return ExtensionCyclesOf(md, h.SNExtensionExponent);
}

void MaterialRows(const ProgramState& s, Rows& rows, const McsResultsHeader& h) {
  const UnitSettings& u = s.unitSettings;
  rows.Row(h.MaterialName);
  rows.Row(h.SpecimenText);
  // The file's Se is halved, converted to the current stress unit and followed by slot 1's
  // distribution tag.
  rows.Row("Se =  " + Format(static_cast<double>(h.Se) * u.StressUnitFactor / 2, "###.0 ") + "  " + u.StressUnit +
           Tag(h, 1));
  rows.Row("No =  " + Format(h.EnduranceCycles, "0E+0# ") + "cyc");
  rows.Row("m  =  " + Format(h.SNExponent, "#0.0#"));
  rows.Row("r    =  " + Format(h.SNStressRatio, "#0.0#"));
  rows.Row("Pn =  " + Format(h.SurvivalProbability, "#0.0 ") + "%");
  // Type 3 shows no extension rows; with display mode 0, types 4 and up show a ratio of 0 whatever
  // the file holds.
  if (h.LoadingType != 3) {
    if (h.SNExtensionDisplay == 0)
      rows.Row("Se'/Se  =  " + Format(h.LoadingType >= 4 ? 0.0f : h.SNExtensionRatio, "0.0#"));
    else
      rows.Row("No' =  " + Format(FileExtensionCycles(h), "0E+#0 ") + "cyc");
    // The extension exponent is shown only when the ratio is below 1.
    if (h.SNExtensionRatio < 1.0f) rows.Row("m'  =  " + Format(h.SNExtensionExponent, "#0.0#"));
  }
  if (h.LoadToStressFactor < 1.0f)  // the file's strain loading
    rows.Row("E =  " + Format(static_cast<double>(h.YoungModulus) * u.StressUnitFactor, "#####0 ") + u.StressUnit);
}

void AnalysisRows(const ProgramState& s, Rows& rows, const McsResultsHeader& h, const McsHeaderTexts& texts) {
  const UnitSettings& u = s.unitSettings;
  rows.Row(h.NotchSensitivityText);
  // A skipped row takes the place of the notch factor, so the rows below keep their height.
  if (h.NotchSensitivityMode == 2 && h.SNDataSpecimen != 1 && h.StressApproach != 1) {
    // The file's mean-stress notch factor, as the job summary's box shows it.
    std::string row = texts.notchFactorLabel + Format(h.NotchFactor, "##.0#");
    if (h.NotchFactor > 1.0f)
      row += ", r = " + Format(static_cast<double>(h.NotchRadius) * u.LengthUnitFactor, "##0.0# ") + u.SmallLengthUnit;
    rows.Row(row);
  } else {
    rows.Skip();
  }
  // The mean-stress notch factor behind the file's mean-stress tag, whose
  // caption it is ("MSE(+): Kt =  3.0").
  if (h.MeanStressOption == 2 && h.NotchSensitivityMode == 1 && h.StressApproach == 1 && h.SNDataSpecimen == 1)
    rows.Row(h.MseTag + ": " + h.NotchFactorLabel + " " + Format(h.NotchFactor, "#0.0## "));
  else
    rows.Skip();
  // The thickness row appears only for specimen kind 1 and is not replaced by an empty row.
  if (h.SNDataSpecimen == 1) {
    rows.Row("t = " + Format(static_cast<double>(h.Thickness) * u.LengthUnitFactor, "###0.0# ") + u.SmallLengthUnit +
             ", k = " + Format(h.ThicknessExponent, "###0.0# "));
  }
  if (h.LoadingType != 3) rows.Row("DTF = " + Format(h.DamageToFailure, "#0.0#"));
  if (h.StressApproach == 1 && h.SNDataSpecimen == 2) rows.Row(h.NotchText + " " + Format(h.Kt, "#0.0##  ") + Tag(h, 3));
}

// The simulation's rows follow the analysis options: the sample and, when
// the file keeps them, the run's options.
void SimulationRows(const ProgramState& s, Rows& rows, const McsResultsHeader& h) {
  // The sample size comes from the current simulation settings, not from the file's header.
  rows.Row("Sample = " + std::to_string(s.mcsSettings.SimulationsDone));
  if (h.HasLine12()) rows.Row("MCS:  " + h.SimulationTags);
}

}  // namespace

void DrawMcsHeaderBlock(ProgramState& s, Surface& target, Surface& side, const McsDiagramGeometry& g,
                        const McsResultsHeader& h, const McsHeaderTexts& texts) {
  const double H = g.H, P = g.P, S = g.S;
  const float phi = g.fontFactor;
  // Only on paper are the outer boxes and edge captions drawn; on screen the column is drawn
  // without them.
  if (OnPaper(g.kind)) {
    target.Line(0, 0, g.W, H, 0, Surface::kBox);
    target.SetFontName("Arial");
    target.SetFontSize(Sng(12.0 * phi));
    PrintCaptionOnEdge(target, texts.title, 200 * phi, H + 150, 150 * phi, H, false);
    side.Line(P, 0, P + S, H, 0, Surface::kBox);
    side.SetFontName("Arial");
    side.SetFontSize(Sng(12.0 * phi));
    PrintCaptionOnEdge(side, texts.sideCaption, P + 200 * phi, H + 150, P + 150 * phi, H, false);
  }
  // Each separator lies just below one block's title height (0.98, 0.67, 0.31) or above the
  // subject at 0.05 H, so the blocks' rows end above the next line.
  for (const double y : {0.7 * H, 0.34 * H, 0.08 * H}) side.Line(P, y, P + S, y, 0);
  // Titles are indented by 200 x phi; values start at a fixed offset of 300.
  const double titleX = P + 200 * phi, valueX = P + 300;
  struct Block {
    double y;
    std::string title;
  };
  const Block loading{0.98 * H, LoadingTitle(h)}, material{0.67 * H, "Material  Properties"},
      analysis{0.31 * H, "Analysis  Options"};
  for (const Block* b : {&loading, &material, &analysis}) Title(side, titleX, b->y, b->title, true, phi);
  Title(side, titleX, 0.05 * H, h.Subject, false, phi);
  ValueFont(side, phi);
  Rows loadingRows(side, valueX, loading.y, phi);
  LoadingRows(s, loadingRows, h);
  Rows materialRows(side, valueX, material.y, phi);
  MaterialRows(s, materialRows, h);
  Rows analysisRows(side, valueX, analysis.y, phi);
  AnalysisRows(s, analysisRows, h, texts);
  // Reuses the analysis rows' position, so the simulation's lines continue below the analysis
  // options.
  SimulationRows(s, analysisRows, h);
}
