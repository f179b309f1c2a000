#pragma once

#include <string>

#include "material/material_data.h"

// The S-N extension below the endurance limit: from (Se, No) with the
// exponent m' down to Se' = (Se'/Se) x Se, reached at No'. The damage is
// calculated with the ratio Se'/Se and m', and the job file keeps the ratio,
// not No': No' is always the ratio told as a life, worked out by
// ExtensionCyclesOf, so that the No' on show is the one the job calculates
// with and the one it opens with again, whatever was typed first.

// No' of the ratio in use with the exponent `mPrime`: Int(No x (1 / ratio)^m'),
// the reciprocal of the ratio in Single and the power in double; a ratio of
// 0 counts as 0.01; a No' beyond the Single range is held as 1E+30, the
// infinite-life marker.
float ExtensionCyclesOf(const MaterialData& md, double mPrime);
// The ratio Se'/Se that reaches `cycles` with the exponent `mPrime`.
float ExtensionRatioOf(const MaterialData& md, double cycles, double mPrime);

// Se'/Se typed: the ratio := `ratio`, No' follows it.
void ApplyExtensionRatio(MaterialData& md, float ratio);

// No' typed: the ratio := the one that reaches `cycles` with m', and No' :=
// the No' of that ratio (the typed life to the ratio's Single precision).
void ApplyExtensionCycles(MaterialData& md, float cycles);

// The m' that a typed `mPrime` stands for: m itself where `mPrime` is below
// m but shows as m does ("#0.0#": m' typed as the text of an m that holds
// more digits than its box shows, such as m' = m retyped in its own box),
// else `mPrime`.
float EnteredExtensionExponent(const MaterialData& md, float mPrime);

// m' typed := `mPrime`; the quantity on show keeps its value and the other
// follows: with the ratio shown (or no No' yet) No' follows the ratio, with
// No' shown the ratio follows No' (not where m' stays as it was), and No'
// is then that of the new ratio.
// An m' typed stays as typed when m changes (ApplySnExponent); one typed
// equal to m follows m.
void ApplyExtensionExponent(MaterialData& md, float mPrime);

// m := `m`, and m' with it. An m' the user never typed is m itself and
// follows m, up and down; an m' typed stays as typed while m does not
// exceed it, and where m does, m stands in its place until m comes down
// again. m' typed is told by m' differing from m (so a job opened tells it
// too) or by the typed m' a larger m stands in place of. The extension
// keeps its ratio Se'/Se, and No' follows (as after a typed No): m undone
// leaves the extension as it was.
void ApplySnExponent(MaterialData& md, float m);

// With the extension shown as No': a ratio of 0 becomes 1 / Se (Se' = 1 MPa)
// and No' is worked out again for it; a No' of 0 becomes
// Int(No x (1 / ratio)^m'); a No' beyond the Single
// range is held as 1E+30, the infinite-life marker; with Se 0 both stay 0.
// With the ratio shown nothing changes.
void FillExtensionCycles(MaterialData& md);

// After No or m' changed by another input than the extension boxes (a set
// taken from the fatigue database, a typed No): the ratio in use stays and
// No' is worked out again from it, so that a No' on show is the extension
// that the damage is calculated with.
void ExtensionCyclesFollowTheRatio(MaterialData& md);

// The checks of the extension's boxes: the reason of a refusal (the text
// that follows "Sorry, Data Incorrect! "), "" when the value is taken.
// Se'/Se from 0 to 1 (both taken): "(Se'/Se < 0)", "(Se'/Se > 1)", and
// "(Se'/Se too small)" for a number other than 0 too small for a Single
// (NaN, BoxSingle).
std::string ExtensionRatioRefusal(double ratio);
// m' not below m (m itself taken): "(m' < m)", also for a number too small
// for a Single, which lies below any m; "(m' too big)" beyond the Single
// range.
std::string ExtensionExponentRefusal(double mPrime, double m);

// The mask No' is shown with in its box.
inline constexpr const char* kExtensionCyclesMask = "0E+0";

// A No' typed into its box, checked against No <= No' <= Nmax (Nmax = No x
// Se^m', the life at which the extension reaches 1 MPa). No' on show is
// rounded to one digit, so its text may lie beyond a bound that the value
// it stands for keeps: the text of the No' held leaves the extension as it
// is, and the text of a bound stands for that bound. `reason` is empty when
// the value is taken; `keep` tells that nothing changes.
struct ExtensionCyclesEntry {
  std::string reason;  // "(No' < No)", "(No' > Nmax)" or empty
  bool keep = false;
  float cycles = 0;
};
ExtensionCyclesEntry CheckExtensionCycles(const MaterialData& md, float typed);
