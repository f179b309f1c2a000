#pragma once

#include <optional>
#include <string>

#include "shell/user_messages.h"

struct LoadingData;
struct ProgramState;

// The stress inputs of the spectrum (and constant-amplitude) and the
// distribution frames: the stress range or amplitude, for a master curve
// over the load level its two ends, and the mean or minimum stress. A range
// is held as a range in MPa whatever the input mode: a box shows the stored
// range x ShownRangeFactor x LoadUnitFactor / StressInputMode (a block
// spectrum's range is held as the upper stress its levels are relative to
// and shown as its largest range).
//
// A refusal is given as the reason that follows the refusal text (an empty
// reason refuses too); no reason (nullopt) means accepted. A typed number
// beyond the Single range reads as the infinity of its sign (BoxSingle) and
// is refused with the reason of the bound it passes; one too small for a
// Single reads as NaN, which fails the first check of its box.

// The stored range of a typed range or amplitude: the text's leading number
// / LoadUnitFactor x StressInputMode / ShownRangeFactor, as a Single (BoxSingle).
float TypedStressRange(const ProgramState& s, const std::string& text);
// A stored range as its box shows it: range x ShownRangeFactor x
// LoadUnitFactor / StressInputMode.
float ShownStressRange(const ProgramState& s, float range);
// The stored stress of a typed mean or minimum: leading number / LoadUnitFactor.
float TypedStress(const ProgramState& s, const std::string& text);
// A stress as its box shows it, "####0.0#" of the value in the load unit.
std::string StressValueText(float shown);

// A box takes back its own text: the text that a stress box shows for its
// stored value stands for that value itself, not for the rounded number it
// reads as (a range of 100 MPa shows 14.5 ksi, which reads as 99.98 MPa and,
// beside a minimum of -50 MPa, as a negative mean). Any other text reads as
// above. `kept` is the stored range, or the stored mean or minimum.
float EnteredStressRange(const ProgramState& s, const std::string& text, float kept);
float EnteredStress(const ProgramState& s, const std::string& text, float kept);

// Both switches leave only values that their boxes take and derive the
// pair of what they leave (LoadSmax and LoadSmin are the loading on show
// and in use): in amplitude-and-mean mode a range below 0 becomes its
// magnitude and a mean below 0 becomes 0; in range-and-minimum mode a
// minimum is raised to the lowest that the mean box and, on the spectrum,
// every SS end on show take (end / 2 + minimum not below 0).

// Range and amplitude trade places (mode 1 <-> 2); the stored range and
// minimum-or-mean keep their values and so change their meaning, within
// what their boxes take (a minimum of -50 is a mean of 0, not of -50). Not
// while the mean stress is neglected: false, nothing changes.
bool SwitchRangeAndAmplitude(ProgramState& s);
// Mean and minimum trade places, the stored value converted so that the
// loading on show (the pair of StressRange and StressMinOrMean, whatever
// pair an earlier switch or Open left; for a block spectrum the pair of its
// largest level, LargestLevelFactor x StressRange) stays as it is: from
// mode 2 its minimum, from mode 1 its mean; 0 while the mean stress is
// neglected. On a
// master curve over the load level the minimum is shared by both ends: one
// converted at the range in use is raised where it leaves the other end's
// implied mean below 0.
void SwitchMeanAndMinimum(ProgramState& s);
// Stores an accepted mean or minimum (and its copy) and derives the pair.
void StoreStressMinOrMean(ProgramState& s, float v);
// A neglected mean stress is 0, in use and as typed (StressMinOrMean and
// StressMinOrMeanInput), whatever gave the loading: the problem
// definition's OK, the switch of mean and minimum and a batch taken from
// the loading database leave it so. A range below 0, which a minimum of
// its magnitude or more had let stand, becomes its magnitude (the range
// boxes take no range below 0 beside a minimum of 0). Nothing changes while
// the mean stress is accounted.
void ZeroNeglectedMeanStress(ProgramState& s);

// The stresses of the loading as their boxes take them, so that every box
// keeps its value when left unchanged: a problem definition changed after
// they were typed (a master curve whose lower end now stands beside the
// minimum, a spectrum of other levels), or a job file written by hand or
// by an earlier program (one that judged a spectrum's minimum by the
// batch's upper stress rather than its largest level, or whose switches
// left a negative mean), may give a mean, minimum or range that its box
// refuses. Such values are taken as the switches leave them (a minimum
// raised to the lowest that every box on show takes, a mean below 0 raised
// to 0, a range or amplitude below 0 taken by its magnitude); a neglected
// mean stress is 0 and its ranges their magnitudes. Only for the loadings
// whose stresses the spectrum and distribution frames show (a block
// spectrum, a constant amplitude, a distribution), and only where a box
// would refuse its value: a value every box takes stays as it is. Returns
// whether a value changed.
bool KeepStressesTaken(ProgramState& s);
// The same for a job opened (KeepStressesTaken over the loading as Open
// brought it back, its batch's levels among it), with what changed as the
// boxes show it, one line each, for Open's message (kStressesTakenText);
// "" where nothing did.
std::string TakeOpenedStresses(ProgramState& s);
inline constexpr const char* kStressesTakenText =
    "The job holds values that their boxes refuse; it opens with the values they take:";

// ---- the spectrum frame (SSmaxt, SSmeant)

// The implied mean of a range with a minimum is that of the loading's
// largest level, whose mean every level of a block spectrum takes: its range
// is the range typed times LargestLevelFactor (1 but for a block spectrum).

// Why range `v` (stored form) cannot stand beside the minimum or mean in
// use, nothing when it can: in range-and-minimum mode a range whose implied
// mean (v x LargestLevelFactor / 2 + minimum) is refused as negative
// (LevelMeanBelowZero, the rule of the mean box), in amplitude-and-mean mode
// a negative range; NaN fails both. "(SS < 0)" for v < 0,
// "(SS too small)" for NaN (a number other than 0 too small for a Single),
// else "(Sm < 0)" (a range of 0 or more beside too low a minimum). Every
// box of a spectrum's range asks it: the SS boxes, and the range boxes of
// the spectrum shown as a distribution, whose ends are the spectrum's.
std::optional<std::string> RangeBesideMinimumRefusal(const ProgramState& s, float v);

// Title of a refused range or amplitude: LoadQuantity & "Range (SS)" while
// the mean stress is neglected, else LoadQuantity & "Amplitude (SS)".
std::string SpectrumRangeTitle(const ProgramState& s);
// Whether range `v` (stored form) may go into SS box `box` (0 the range or
// upper end, 1 the lower end). Refused: a negative range; in range-and-
// minimum mode a range whose implied mean is negative; for
// a master curve over the load level an end that leaves the two out of order
// (the lower beyond the upper by magnitude, each with the other's sign; an
// upper end of 0 below a lower end above 0). Calculate checks the job's ends
// by the same rule. Reasons, whether the mean stress is accounted or
// neglected: those of RangeBesideMinimumRefusal, "(SSmax < SSmin)" for the
// order of the ends, "(SS too big)" for an infinite v.
std::optional<std::string> SpectrumRangeRefusal(const ProgramState& s, int box, float v);
// Stores an accepted range: MaxStressInput, StressRange and the box's end
// (StressRangeFrom for box 1, StressRangeTo for box 0), and derives the
// pair; returns the tag shown beside the box ("(range)", "(amplit.)",
// "(Max)" or "(Min)").
std::string StoreSpectrumRange(ProgramState& s, int box, float v);
// Why a mean or minimum `v` (MPa) is refused, nothing when it is taken: a
// negative mean, or a minimum whose implied mean (with the range in use)
// falls below 0 by more than 0.0015 MPa (LevelMeanBelowZero, the rule of
// the range boxes): "Sorry, No mean stress effect for Sm < 0."
// (information icon); a value beyond the Single range: "Sorry, Data
// Incorrect! (Sm too big)", and a number other than 0 too small for a
// Single (NaN): "Sorry, Data Incorrect! (Sm too small)" (critical icon);
// all titled " Mean Stress Effect".
std::optional<InputRefusal> SpectrumMeanRefusal(const ProgramState& s, float v);

// The refusal of a mean or minimum typed as a text that is not wholly a
// number (NotANumberText, critical, titled " Mean Stress Effect"), before
// anything else is judged; nothing when the text is a number.
std::optional<InputRefusal> NoNumberMeanRefusal(const std::string& text);

// The refusals of a mean or minimum, from whether it gives a negative mean.
std::optional<InputRefusal> MeanStressRefusal(bool negativeMean, float v);
inline constexpr const char* kNoMeanStressEffect = "Sorry, No mean stress effect for Sm < 0.";
inline constexpr const char* kMeanStressTitle = " Mean Stress Effect";
