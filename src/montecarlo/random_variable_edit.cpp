/*
 * Holds the rules of the random-variable dialog that sit between its boxes and the random-variable
 * table. A caller text and label index pick a slot, and OpenRandomVariable copies that slot into
 * the panel's working record. The refusal functions then judge each typed box, AcceptCov
 * recomputes the parameters and plot bounds, and CommitRandomVariable writes the record back. The
 * caption helpers swap the trailing "{...}" tag whenever the chosen type or COV changes.
 */
#include "montecarlo/random_variable_edit.h"

#include "montecarlo/distribution_tag.h"
#include "montecarlo/random_math.h"
#include "shell/user_messages.h"

namespace {

constexpr const char* kCovTitle = "Coefficienf of Variation";
constexpr const char* kBoundsTitle = "Truncate Distribution";

// The ranges are compared as Singles, so that the ends typed (0.01, 1.01)
// are inside them. NaN is inside no range.
bool Within(float v, float lo, float hi) { return v >= lo && v <= hi; }

}  // namespace

int16_t RandomVariableSlot(const std::string& callerText, int16_t index, bool fatigueBrowserShown) {
  if (callerText == kMaterialCaller) {
    // With the browser shown, index 3 gives 3 + 1 + 3 = 7; without it, 4.
    const int slot = index + 1 + (fatigueBrowserShown ? 3 : 0);
    return slot >= 1 && slot <= kRandomVarMax ? static_cast<int16_t>(slot) : 0;
  }
  if (callerText == kLoadingCaller) return 2;
  if (callerText == kComponentCaller) return 3;
  return 0;
}

int16_t MaterialTagVariable(int16_t index) {
  // Index 3 always names slot 7, whether or not the browser is shown.
  const int slot = index == 3 ? 7 : index + 1;
  return slot >= 1 && slot <= kRandomVarMax ? static_cast<int16_t>(slot) : 0;
}

std::string RandomVariableName(const std::string& callerText) {
  if (callerText == kMaterialCaller) return "Endurance Limit,  Se: ";
  if (callerText == kLoadingCaller) return "Scaling Factor,  k: ";
  if (callerText == kComponentCaller) return "Stress Conc. Factor,  Kt: ";
  return "";
}

DistributionParameterNames ParameterNamesOf(int16_t type) {
  if (type == 3) return {"Shape:", "Scale: "};
  if (type == 4) return {"Rate:   ", "Shift:   "};
  return {"STDV: ", "Mean: "};
}

int16_t ShownDistributionType(int16_t storedType) { return storedType < -1 || storedType > 5 ? 0 : storedType; }

float OpenRandomVariable(RandomVariableTable& table, RandomVariablePanel& panel, int16_t slot) {
  const int16_t type = ShownDistributionType(table.RvType[slot]);
  panel.PanelCov = table.RvCov[slot];
  panel.PanelDistType = type;
  panel.PanelXmin = table.RvXmin[slot];
  panel.PanelXmax = table.RvXmax[slot];
  // None and Correlated are opened with a COV of 0, so their parameters come out as A = 1, B = 0.
  // PanelCov still keeps the stored value.
  const float shownCov = type >= 1 ? table.RvCov[slot] : 0.0f;
  // An Xmax of 0 gives the point range 1.0 .. 1.0 instead of an empty plot.
  if (panel.PanelXmax == 0.0f) {
    panel.PanelXmin = 1.0f;
    panel.PanelXmax = 1.0f;
  }
  CalcDistributionParams(panel, type, shownCov);
  return shownCov;
}

EntryRefusal NoNumberRefusal(int box, std::string_view text) {
  // An empty reason means the whole text parsed as a number.
  if (NotANumberReason(text).empty()) return {};
  return {NotANumberText(text), box == 0 ? kCovTitle : kBoundsTitle};
}

EntryRefusal CovRefusal(int16_t type, float cov) {
  if (type >= 1 && !Within(cov, 0.01f, 1.0f)) return {"C.O.V. out of range (0.01-1.0).", kCovTitle};
  return {};
}

EntryRefusal XminRefusal(int16_t type, float xmin, float xmax) {
  if (type < 1) return {};
  // The range is checked before the order, so an out-of-range Xmin reports its range even when it
  // also exceeds Xmax.
  if (!Within(xmin, 0.01f, 1.0f)) return {"Xmin out of range (0.01 - 1.0).", kBoundsTitle};
  if (xmin > xmax) return {"Xmin greater than Xmax.", kBoundsTitle};
  return {};
}

EntryRefusal XmaxRefusal(int16_t type, float xmax, float xmin) {
  if (type < 1) return {};
  if (!Within(xmax, 1.01f, 3.0f)) return {"Xmax out of range (1.01 - 3.0).", kBoundsTitle};
  if (xmax <= xmin) return {"Xmax smaller than Xmin.", kBoundsTitle};
  return {};
}

void AcceptCov(RandomVariablePanel& panel, float cov) {
  if (panel.PanelDistType > 0) panel.PanelCov = cov;
  // Types 0 and -1 keep their old PanelCov, but their parameters are still recomputed with the
  // typed value.
  CalcDistributionParams(panel, panel.PanelDistType, cov);
  // Must follow CalcDistributionParams, because the plot range is read from the new A and B.
  CalcDistributionPlotRange(panel, panel.PanelDistType);
}

void CommitRandomVariable(RandomVariableTable& table, int16_t slot, int16_t type, float xmin, float xmax,
                          const RandomVariablePanel& panel) {
  table.RvType[slot] = type;
  table.RvXmin[slot] = xmin;
  table.RvXmax[slot] = xmax;
  table.RvParA[slot] = panel.PanelParA;
  table.RvParB[slot] = panel.PanelParB;
  table.RvCov[slot] = panel.PanelCov;
}

std::string WithDistributionTag(const std::string& caption, int optionIndex, float cov) {
  // Option buttons are numbered type + 1, so button 4 gives the Weibull tag (type 3).
  const std::string tag = FormatDistributionTag(static_cast<int16_t>(optionIndex - 1), cov);
  if (caption.size() < 2) return caption + tag;
  // The search starts one before the end, so a "{" in the last place is skipped: "abc {x}" finds
  // the brace at 4 and becomes "abc " plus the tag.
  const size_t brace = caption.rfind('{', caption.size() - 2);
  if (brace == std::string::npos) return caption + tag;
  return caption.substr(0, brace) + tag;
}

std::string TrailingTag(const std::string& caption) {
  // Unlike WithDistributionTag, this also finds a "{" in the last place.
  const size_t brace = caption.rfind('{');
  return brace == std::string::npos ? std::string() : caption.substr(brace);
}
