#pragma once

#include <string>

struct AnalysisOptions;
struct LoadingData;
struct ProgramState;

// The scaling factor of a stress history, typed in box 0 (the factor, or the
// upper end of a master curve over the load level) or box 1 (the lower end).

// The title of a refused factor.
inline constexpr const char* kScalingFactorTitle = " Scaling Factor (RSF)";

// Why factor `v` cannot go into box `box` (the text that follows "Sorry,
// Data Incorrect! "), "" when it can: "(RSF = 0)" for 0, "(RSF too small)"
// for a number other than 0 too small for a Single (NaN, BoxSingle),
// "(|RSF| to big)" when the scaled history would reach 10000 (also for a
// number beyond the Single range, either sign), and for
// the ends of a master curve over the load level "(RSFmax < RSFmin)" when
// the lower end would exceed the upper by magnitude. Equal magnitudes pass;
// signs are not compared.
std::string ScalingFactorRefusal(const ProgramState& s, int box, float v);

// How a scaling factor shows in its boxes and captions.
inline constexpr const char* kScalingFactorMask = "##0.0##";

// A typed factor checked: a text that is not wholly a number is refused with
// NotANumberReason (`value` the factor kept); otherwise `value` is its number
// as the box checks it (BoxSingle), `reason` that of ScalingFactorRefusal. The box's
// own text of its stored factor (the upper end for box 0, the lower for box
// 1, as kScalingFactorMask shows it) stands for that factor itself, not for
// the rounded number it reads as (1.23456 shows "1.235").
struct ScalingFactorEntry {
  bool accepted;
  float value;
  std::string reason;
};
ScalingFactorEntry CheckScalingFactor(const ProgramState& s, int box, const std::string& text);

// Stores an accepted factor: ScalingFactor and, for a master curve over the
// load level, the end of the box (else both ends); then ScaleHistoryExtremes.
void StoreScalingFactor(ProgramState& s, int box, float value);

// The scaling factor a job works at. A master curve over the load level
// runs from ScalingFactorMin to ScalingFactorMax; every other job scales the
// history by the one factor ScalingFactorMax (HistoryScaleFor), and
// ScalingFactor and ScalingFactorMin follow it, so that the history on show,
// the job saved and the job opened anew are scaled by the factor calculated
// with, not by an end of a master curve before. The scaled extremes are the
// caller's (ScaleHistoryExtremes).
void SettleScalingFactor(LoadingData& l, const AnalysisOptions& a);

// The factor a single case scales a stress history by: the history's
// scaling factor (ScalingFactorMax, which a single case keeps in both ends,
// SettleScalingFactor) times the loading scaling factor k `applied`, as
// Single.
float HistoryScaleFor(const LoadingData& l, float applied);

// The loading scaling factor k a job's calculation scales its loading by
// (outside a simulation's runs, which draw it): a probabilistic job's
// nominal k, ScalingFactorMean, which the k label of its loading diagram
// shows; 1 for a deterministic job, which shows no such k (a job file may
// hold another nominal k: it counts only where a simulation shows it).
float NominalLoadingFactor(const ProgramState& s);

// HistoryScaleFor the applied k, ScalingFactorApplied (the nominal k, or the
// one drawn for a simulation's run).
float SingleCaseHistoryScale(const LoadingData& l);

// The loading scaling factor k of a job that calculates with one k, as it
// is shown and reported: the factor a single case scales the loading by, a
// probabilistic one's runs before the drawn multiplier (that of its first
// run, the nominal values): for a stress history HistoryScaleFor the nominal
// k NominalLoadingFactor, for any other loading NominalLoadingFactor itself.
float NominalScalingFactor(const ProgramState& s);

// Whether a job on a stress history works at one scaling factor k, which
// the k label over the history and the summary report show: every job but
// a master curve over the load level, which runs k between its two ends
// (and shows those).
bool OneHistoryScalingFactor(const AnalysisOptions& a);

// The caption of the k label over a loading diagram (a probabilistic job's,
// and a history's where it works at one k): kNominalScalingFactorLabel and
// NominalScalingFactor by kScalingFactorMask.
inline constexpr const char* kNominalScalingFactorLabel = "Scaling Factor  k = ";
std::string NominalScalingFactorCaption(const ProgramState& s);

// The extremes of batch `batch`'s history times `factor`, the larger first.
struct HistoryExtremes {
  float max, min;
};
HistoryExtremes ScaledHistoryExtremes(const ProgramState& s, int batch, float factor);

// LoadSmax and LoadSmin: the extremes of the selected batch's history times
// ScalingFactor, the larger first.
void ScaleHistoryExtremes(ProgramState& s);

// The highest stress the calculation takes the history to (before the load-
// to-stress factor): in a single case the larger of LoadSmax and LoadSmin
// times the applied k (ScalingFactorApplied, the one a simulation's run
// draws), as the calculation scales the history by both; over a master curve
// over the load level the larger of the selected batch's scaled maxima at
// the curve's two ends, so that it follows the two ends on show, whichever
// of them was typed last; over any other master curve LoadSmax.
float HighestCalculatedHistoryStress(const ProgramState& s);

// The captions over the history diagram, "Smax = <max> <unit>,  Smin = <min>
// <unit>", in the loading's display unit (LoadUnitFactor and LoadUnit: the
// stress unit, or micro-strain for a strain history) with the mask
// "###0.0# ".

// The caption of the history on show (SHSmax), whoever writes it: the
// diagram, a scaling factor typed, the problem definition, the units or the
// random-variable dialog. It gives the extremes of the history times the k
// that the label over it shows (NominalScalingFactor), the factor the
// calculation scales it by: the history's factor, times a probabilistic
// job's nominal k; over a master curve over the load level, whose
// scaling-factor input stays open, the history that the curve's two ends
// scale, unscaled, whichever end was typed last.
std::string HistoryCaption(const ProgramState& s);

// The caption of the selected batch's history unscaled (HistMaxCaption): the
// history the scaling factor applies to, shown while the factor is typed.
std::string UnscaledHistoryCaption(const ProgramState& s);
