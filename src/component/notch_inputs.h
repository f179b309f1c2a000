#pragma once

#include <string>

struct ProgramState;

// The rules of the component's notch inputs in the job summary box: what a
// typed value is refused for, and what an accepted one stores. A refusal
// reason is the text that follows "Sorry, Data Incorrect! "; an empty reason
// means the value is accepted.

// The two wordings of the Kt row's label.
inline constexpr const char* kKtRowCaption = "Stress Conc. Factor:  Kt = ";
inline constexpr const char* kKfRowCaption = "Notch Factor:         Kf = ";
// The tool tip of a Kt/Kf label: what a click turns it into.
std::string NotchToggleTip(bool ktWording);

// Kt or Kf as the labels word it ("Kt" or "Kf").
std::string NotchWord(bool ktWording);

// The wordings the job holds (ComponentData): whether the Kt row and the
// notch factor of the mean-stress effect read "Kt", and their captions
// (kKtRowCaption or kKfRowCaption; "Kt = " or "Kf = "), which the summary,
// the reports and the results views show.
bool KtRowKtWording(const ProgramState& s);
bool MseNotchKtWording(const ProgramState& s);
std::string KtRowCaption(const ProgramState& s);
std::string MseNotchCaption(const ProgramState& s);
// A click on a label: the other wording. The Kt row keeps "Kt" while notch
// sensitivity is accounted (Kf is then worked out from Kt).
void ToggleKtRowWording(ProgramState& s);
void ToggleMseNotchWording(ProgramState& s);
// The title of a refused Kt (or Kf) value.
std::string NotchFactorTitle(bool ktWording);

// A notch factor's own range, 1 to 20: " (Kt < 1)" or " (Kt > 20)" (Kf
// for the Kf wording) outside it, NaN as below; "" inside.
std::string NotchFactorRangeRefusal(float v, bool ktWording);
// The Kt box: 1 to 20; for a master curve over Kt, the upper end (index 0)
// not below the lower end and the lower end (index 1) not above the upper.
std::string KtEntryRefusal(const ProgramState& s, int index, float v, bool ktWording);
// Stores an accepted Kt: one value sets Kt, the specimen's notch factor, the
// upper end, the mean-stress notch factor and Kf; an end of a master curve
// over Kt sets that end and the specimen's notch factor.
void StoreKtEntry(ProgramState& s, int index, float v);
// A master curve over Kt: its two ends are typed instead of one value.
bool KtRangeEntry(const ProgramState& s);
// The value Kt box `index` shows, and gives back after a refusal: the lower
// (1) or upper (0) end of a master curve over Kt, otherwise Kt itself. The
// upper end follows Kt as it is typed, but a job file edited by hand may
// hold other ends beside a single Kt, which the job does not use.
float KtBoxValue(const ProgramState& s, int index);

// The notch radius in mm: above 0 ("(r must be > 0)"), and a Single
// ("(r too big)" beyond its range, "(r too small)" for a number other than 0
// that it holds only as 0, NaN).
std::string NotchRadiusRefusal(float radius);
inline constexpr const char* kNotchRadiusTitle = " Notch Radius";
// The mask that the radius box, its summary row and the report show the
// notch radius with in the units on show (`lengthFactor` per mm): to
// 0.01 mm, or to 0.0001 in, so that a radius of a tenth of a millimetre
// (0.0039 in) is not shown as 0.
const char* NotchRadiusMask(float lengthFactor);
// The radius (mm) as its box shows it, in the units on show.
std::string NotchRadiusText(float radius, float lengthFactor);
// The radius (mm) that the box's text gives: the box's own text of the
// radius in use (`kept`) gives that radius itself, which its rounded text
// reads back only near; any other text the radius it reads.
float EnteredNotchRadius(const std::string& text, float kept, float lengthFactor);

// The notch factor of the mean-stress effect: 1 to 20.
std::string MeanStressNotchFactorRefusal(float v, bool ktWording);
// Stores an accepted notch factor into Kf, KtInput and MseNotchFactor.
void StoreMeanStressNotchFactor(ProgramState& s, float v);

// The notch factor that the summary, the reports and the simulation results
// file show (MseNotchFactor) for the job's own values, as typing its notch
// factor row leaves it: the notch factor of the mean-stress effect (KtInput)
// for a feature specimen, Kt for a plain specimen, whose Kt row is the one
// typed into.
float ShownNotchFactorOf(const ProgramState& s);
// MseNotchFactor := ShownNotchFactorOf. Whatever changes the job's notch
// factors other than by typing them (the specimen committed, Kt settled for
// a local approach, a job opened) calls it, so that the notch factor the
// summary and the reports show is the one of the row on show, as the job
// reopens with it.
void FollowShownNotchFactor(ProgramState& s);
