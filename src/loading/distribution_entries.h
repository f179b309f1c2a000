#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "shell/user_messages.h"

struct ProgramState;

// The inputs of a loading distribution on its diagram: the parameters Q
// (index 0) and R (index 1), the stress range (box 1; for a master curve
// over the load level its upper end, box 0 its lower end), the mean or
// minimum stress and the block volume. Q of a Weibull distribution is held
// in MPa, Q of a log-normal one as the mean of ln S with S in MPa; the other
// parameters have no unit. Stress values follow loading/stress_entries.h.

// Why parameter `index` cannot take the typed value v, naming the bound
// crossed (BoundCrossed): "(Q< 0)" or "(R< 0)" for v below 0, "(Q<= 0)" or
// "(R<= 0)" for 0; "(Q> 1000)" for a Beta or Weibull Q above 1000 and
// "(Q>= 1000)" for 1000, "(R> 100)" for R above 100 and "(R>= 100)" for 100
// (also an infinite v, a typed number beyond the Single range, BoxSingle);
// "(Q too big)" for an infinite log-normal Q, and "(SS too big)" for a
// Weibull or log-normal Q or R whose largest stress range (the diagram's
// Smax) would lie beyond the Single range. A number other than 0 too small
// for a Single comes as NaN: "(Q too small)" or "(R too small)". "" when
// accepted.
std::string DistributionParameterRefusal(const ProgramState& s, int index, float v);
// Stores an accepted parameter in use and as typed; a Weibull or log-normal
// Q is turned from display units into MPa.
void StoreDistributionParameter(ProgramState& s, int index, float v);
// The parameter as its box takes it: Q in display units (a Weibull's
// DistQInput x LoadUnitFactor, a log-normal's DistQInput + ln LoadUnitFactor).
float DistributionParameterInBox(const ProgramState& s, int index);
// The mask of Q and R in their boxes and labels on the distribution diagram.
inline constexpr const char* kDistributionParameterMask = "##0.0##";
// The same as its box shows it when the diagram is drawn, so that a box that
// refused a value shows again the very text the diagram gives it.
std::string ShownDistributionParameter(const ProgramState& s, int index);
// Why parameter `index` would be refused when its shown text is typed back
// into its box (a converted R of 0.00002 shows "0.0"), "" when it is taken.
std::string ShownDistributionParameterRefusal(const ProgramState& s, int index);
// What a law change refuses when the Q or R it converted would be refused
// as its box shows it: the value converted, the text shown and the box's
// reason for it ("The converted R = 2.6E-05, shown as 0.0, is refused by its
// box (R<= 0)"); "" when the box takes it.
std::string ConvertedDistributionParameterRefusal(const ProgramState& s, int index);
// " Distribution Parameter (Q)" or "... (R)".
std::string DistributionParameterTitle(int index);

// Title of a refused stress range: LoadQuantity & "Range" while the mean
// stress is neglected, else LoadQuantity & "Amplitude".
std::string DistributionRangeTitle(const ProgramState& s);
// Whether range `v` (stored form) may go into box `box`: refused when
// negative (" (SS < 0)") or NaN, a number too small for a Single
// (" (SS too small)"); for a spectrum shown as a distribution, as its
// own SS boxes refuse it beside the minimum (RangeBesideMinimumRefusal: a
// negative implied mean, " (Sm < 0)"); beyond the Single range, also in
// display units (" (SS too big)"); for a master curve over the load level
// when the lower end would lie above the upper (" (SSmax < SSmin)"), and as the largest
// range (box 1) when the law in use cannot lie over it (LargestRangeRefusal;
// a Weibull's Q in stress, DistQ x v in display units, beyond the Single
// range too: " (SS too big)"); the reasons follow "Sorry, Data Incorrect!"
// directly.
std::optional<std::string> DistributionRangeRefusal(const ProgramState& s, int box, float v);
// Why a distribution of law `law` (1 Beta, 2 Weibull, 3 log-normal) cannot
// lie over the largest stress range v (MPa): the range in display units
// (v x LoadUnitFactor, as the diagram and the summary report tell it) beyond
// the Single range (" (SS too big)"); and for a Weibull or log-normal law,
// whose Q is told in stress over that range (a scale of Q x Smax, a log-mean
// of Q + ln Smax), a range of 0 (" (SS = 0)"): no Q in stress exists then.
// Nothing when it can.
std::optional<std::string> LargestRangeRefusal(const ProgramState& s, int law, float v);
// Stores an accepted range: MaxStressInput, the box's end (in a single case
// box 1 also sets StressRange) and the derived pair.
void StoreDistributionRange(ProgramState& s, int box, float v);

// Before a mean or minimum is checked the stress in use follows the typed
// one: StressRange := StressRangeTo, StressMinOrMean := StressMinOrMeanInput.
void BeginDistributionMean(ProgramState& s);
// Why a mean or minimum v (MPa) is refused, nothing when it is taken: by
// the rule of the spectrum's own box (SpectrumMeanRefusal), whose loading
// the distribution shows or which judges a distribution's like a constant
// amplitude's.
std::optional<InputRefusal> DistributionMeanRefusal(const ProgramState& s, float v);

// The block volume n of a typed text: its number to the nearest whole number
// (halves to even). Why it is refused, "" when n is taken: a text that is not
// wholly a number (NotANumberReason, after a blank), kBlockVolumeReason for a
// volume below 1 (" (NS <= 1)" for 1, BoundCrossed), kBlockVolumeTooBig for
// one that a 32-bit count cannot hold.
std::string TypedBlockVolume(const std::string& text, int32_t& n);
// The same check of a whole or typed block volume.
std::string BlockVolumeRefusal(double volume);
// Stores an accepted block volume: BlockVolumeEntry and CyclesPerBlock, for
// a loading typed in. A database batch's block volume is the batch's: false,
// nothing is stored.
bool StoreBlockVolume(ProgramState& s, int32_t n);
inline constexpr const char* kBlockVolumeReason = " (NS < 1)";
inline constexpr const char* kBlockVolumeTooBig = " (NS > 2147483647)";
inline constexpr const char* kBlockVolumeTitle = "Block volume";
