/*
 * Places each S-N label and its edit box on the diagram picture, at a point taken from the curve
 * geometry, and fills in their captions and values. A constant table lists every label/box pair
 * with its anchor, its offsets, its format masks and optional hooks. PlaceSnLabels walks the table
 * and hands each entry whose `applies` test passes to a Placer, which holds the form, the state,
 * the picture and the geometry. After that it moves the endurance-limit tag and sets which pairs
 * are shown, from the analysis options and the load quantity.
 */
#include "diagrams/ui/sn_curve_labels.h"

#include <string>

#include "diagrams/sn_curve_captions.h"
#include "diagrams/sn_curve_geometry.h"
#include "material/ui/sn_frame_panel.h"
#include "platform/draw/child_position.h"
#include "platform/draw/surface.h"
#include "platform/runtime/format.h"
#include "platform/runtime/sng.h"
#include "program_state.h"
#include "shell/ui/form_main.h"

namespace {

using ValueOf = double (*)(const ProgramState&);
using TextOf = std::string (*)(const ProgramState&);
using Applies = bool (*)(const ProgramState&);

enum class X { X0, Xm, X1 };
enum class Y { Y0, Ye, Y1, SyRow };
enum class Suffix { None, StressUnit, Percent };

// One table row: which label and box to use, where the label goes relative to a geometry anchor,
// and how the value is formatted and captioned.
struct Pair {
  const char* label;
  int labelIndex;
  const char* box;
  int boxIndex;
  X x;
  float dx;  // x ScaleX
  Y y;
  float dy;           // x ScaleY (upwards)
  // With MeanStressOption 1 the factor is 0, so dy is ignored and the label sits on its anchor;
  // with option 2 the full dy applies.
  bool byMeanStress;  // dy x (MeanStressOption - 1)
  const char* caption;
  // The endurance limit's labels take their short and long captions from
  // the rule that the Se boxes also write them by.
  TextOf head;         // nullptr: the caption
  TextOf longCaption;  // nullptr: the head, the value to longMask and the suffix
  ValueOf value;
  const char* boxMask;
  const char* longMask;
  Suffix suffix;
  float twipsPerChar;      // box width per character, x FontScale
  Applies applies;         // nullptr: every job
};

float Factor(const ProgramState& s) { return s.unitSettings.StressUnitFactor; }
double No(const ProgramState& s) { return s.materialData.EnduranceCycles; }
// The endurance limit is held as a range and shown as an amplitude.
double SeFromAmplitude(const ProgramState& s) { return EnduranceLimitAmplitudeShown(s, 0); }
double SeToAmplitude(const ProgramState& s) { return EnduranceLimitAmplitudeShown(s, 1); }
std::string SeFromHead(const ProgramState& s) { return EnduranceLimitLabelHead(s, 0); }
std::string SeToHead(const ProgramState& s) { return EnduranceLimitLabelHead(s, 1); }
std::string SeFromCaption(const ProgramState& s) { return EnduranceLimitCaption(s, 0); }
std::string SeToCaption(const ProgramState& s) { return EnduranceLimitCaption(s, 1); }
double Pn(const ProgramState& s) { return s.materialData.SurvivalProbability; }
double M(const ProgramState& s) { return s.materialData.SNExponent; }
double R(const ProgramState& s) { return s.materialData.SNStressRatio; }
double Sy(const ProgramState& s) { return Sng(s.materialData.DataSy * Factor(s)); }
double Su(const ProgramState& s) { return Sng(s.materialData.DataSu * Factor(s)); }
double E(const ProgramState& s) { return Sng(s.materialData.YoungModulus * Factor(s)); }
// Gates the second Se pair, so its label and box are only placed when AnalysisMode is not 1.
bool MasterCurve(const ProgramState& s) { return s.analysisOptions.AnalysisMode != 1; }

const Pair kPairs[] = {
    {"SNNo", -1, "SNNot", -1, X::Xm, -355, Y::Y0, -50, false, "No = ", nullptr, nullptr, No, "0E+0#", "0E+0#",
     Suffix::None, 120, nullptr},
    {"SNSe", 0, "SNset", 0, X::X1, -2200, Y::Ye, 320, false, "", SeFromHead, SeFromCaption, SeFromAmplitude,
     "###0.0#", "", Suffix::None, 100, nullptr},
    {"SNSe", 1, "SNset", 1, X::X1, -2200, Y::Ye, 520, false, "", SeToHead, SeToCaption, SeToAmplitude, "###0.0#",
     "", Suffix::None, 100, MasterCurve},
    {"SNPn", -1, "SNPnt", -1, X::X1, -1400, Y::Ye, -50, false, "Pn = ", nullptr, nullptr, Pn, "#0.#", "#0.#  ",
     Suffix::Percent, 100, nullptr},
    {"SNm", -1, "SNmt", -1, X::Xm, 450, Y::Y1, 50, false, "m = ", nullptr, nullptr, M, "#0.0#", "#0.0#",
     Suffix::None, 100, nullptr},
    {"SNr", -1, "SNrt", -1, X::Xm, 1400, Y::Y1, 50, false, " r = ", nullptr, nullptr, R, "#0.0#", "#0.0#",
     Suffix::None, 100, nullptr},
    {"SNth", 2, "SNtht", 2, X::X0, 150, Y::Y0, 300, false, "Sy = ", nullptr, nullptr, Sy, "###0.0", "###0.0   ",
     Suffix::StressUnit, 100, nullptr},
    {"SNth", 3, "SNtht", 3, X::X0, 150, Y::SyRow, 250, false, "Su = ", nullptr, nullptr, Su, "##0.0", "###0.0   ",
     Suffix::StressUnit, 100, nullptr},
    // E takes Sy's place with the mean stress neglected, 500 above it otherwise.
    {"SNE", -1, "SNEt", -1, X::X0, 150, Y::SyRow, 500, true, "E = ", nullptr, nullptr, E, "######0", "######0  ",
     Suffix::StressUnit, 100, nullptr},
};

class Placer {
 public:
  Placer(FormMain& main, const Surface& pic, const SnCurveGeometry& g)
      : main_(main), s_(main.state()), pic_(pic), g_(g) {}

  void Place(const Pair& p) {
    const LayoutScales& ls = s_.layoutScales;
    Label& label = main_.label(p.label, p.labelIndex);
    TextBox& box = main_.textBox(p.box, p.boxIndex);
    const float x = XOf(p.x) + p.dx * ls.ScaleX;
    // For the E row (dy 500): option 1 gives rise 0 and y = SyRow; option 2 gives SyRow + 500 x
    // ScaleY.
    const float rise = p.byMeanStress ? static_cast<float>(s_.analysisOptions.MeanStressOption - 1) : 1.0f;
    const float y = YOf(p.y) + rise * p.dy * ls.ScaleY;
    label.SetLeft(LeftInPicture(x));
    label.SetTop(TopInPicture(y));
    const std::string shortCaption = p.head ? p.head(s_) : p.caption;
    label.SetCaption(shortCaption);
    // The label's width is read while it still holds the short caption, so the box sits beside
    // that caption. Setting the long caption afterwards does not move the box.
    box.SetLeft(label.Left() + label.Width());
    box.SetTop(label.Top());
    box.SetBackColor(s_.colourSettings.ColourSN);
    const double value = p.value(s_);
    box.SetText(Format(value, p.boxMask));
    // The width is the character count x twipsPerChar x FontScale. For example, "1234.5" at 100
    // per character and FontScale 1 gives 600.
    box.SetWidth(Sng(static_cast<double>(box.Text().size()) * p.twipsPerChar * ls.FontScale));
    // The long caption is either the hook's text or short caption + value in longMask + unit or
    // "%". Because the box is already placed, it is unaffected.
    label.SetCaption(p.longCaption ? p.longCaption(s_) : shortCaption + Format(value, p.longMask) + SuffixText(p.suffix));
  }

 private:
  float XOf(X x) const {
    switch (x) {
      case X::X0: return g_.x0;
      case X::Xm: return g_.xm;
      // X1 leaves the switch on purpose, so the final return also covers any value not listed.
      case X::X1: break;
    }
    return g_.x1;
  }
  float YOf(Y y) const {
    switch (y) {
      case Y::Y0: return g_.y0;
      case Y::Ye: return g_.ye;
      case Y::Y1: return g_.y1;
      case Y::SyRow: break;
    }
    // SyRow equals the Sy label's own y (Y0 with dy 300). The Su label sits 250 x ScaleY above it,
    // and E sits on it or 500 x ScaleY above it.
    return g_.y0 + 300 * s_.layoutScales.ScaleY;
  }
  // A control's place in the picture, in twips from its top left corner,
  // for a point of the diagram's scale (y upwards). A picture without area
  // has no scale to convert by.
  float LeftInPicture(float x) const { return Sng(TwipsFromLeft(pic_, x, pic_.Width())); }
  float TopInPicture(float y) const { return Sng(TwipsFromTop(pic_, y, pic_.Height())); }
  // The stress unit text comes from the unit settings; Percent gives "%", and None or any other
  // value gives an empty string.
  std::string SuffixText(Suffix suffix) const {
    switch (suffix) {
      case Suffix::StressUnit: return s_.unitSettings.StressUnit;
      case Suffix::Percent: return "%";
      case Suffix::None: break;
    }
    return "";
  }

  FormMain& main_;
  const ProgramState& s_;
  const Surface& pic_;
  const SnCurveGeometry& g_;
};

}  // namespace

void PlaceEnduranceLimitTag(FormMain& main) {
  SnFramePanel& sn = main.snInputs();
  // Without the first tag there is nothing to move, so the function returns early.
  if (!sn.dN_distr.Exists(0)) return;
  const Label& se = sn.SNSe(0);
  Label& tag = sn.dN_distr(0);
  tag.SetTop(se.Top());
  // The tag follows the Se label's current width, so it must be called after that label's long
  // caption is set.
  tag.SetLeft(se.Left() + se.Width() + 100 * main.state().layoutScales.FontScale);
}

void PlaceSnLabels(FormMain& main, const Surface& pic, const SnCurveGeometry& g) {
  ProgramState& s = main.state();
  SnFramePanel& sn = main.snInputs();
  Placer placer(main, pic, g);
  for (const Pair& p : kPairs)
    if (!p.applies || p.applies(s)) placer.Place(p);

  PlaceEnduranceLimitTag(main);
  Label& tag = sn.dN_distr(0);

  // The second Se pair is shown only for a master curve over the endurance limit (parameter 2). In
  // that case it has also been placed, through the MasterCurve test.
  const bool upperSe = s.analysisOptions.AnalysisMode != 1 && s.analysisOptions.MasterCurveParameter == 2;
  sn.SNSe(1).SetVisible(upperSe);
  sn.SNset(1).SetVisible(upperSe);
  // The comparison includes the trailing space, so only that exact string counts as strain.
  const bool strain = s.loadingUnits.LoadQuantity == "Strain ";
  sn.SNE.SetVisible(strain);
  sn.SNEt.SetVisible(strain);
  // The tag is hidden when AnalysisKind is 1 and shown for any other value.
  tag.SetVisible(s.analysisOptions.AnalysisKind != 1);
}
