#pragma once

#include <string>

struct ProgramState;

// The display choices of the main window's diagram menus that change the
// records: the ends of a master curve over the load level, the loading
// quantity (stress or strain) and the distribution law.

// A master curve over the load level runs from its smaller to its larger
// end by magnitude: a history's larger scaling factor takes the smaller's
// value when it is the smaller one, another loading's start range takes the
// end's value when it is the larger one.
void SettleMasterCurveEnds(ProgramState& s);

// The input view's way with the same ends of a stress range (a spectrum,
// constant amplitude or distribution, not a history): an upper end below the
// lower end is raised to it, as the view is built for the job shown and for
// the job opened anew.
void RaiseMasterCurveUpperEnd(ProgramState& s);

// A constant amplitude from a database batch cannot be converted: the job
// takes it as typed in ("???", no batch), its strains turned into stresses
// by E / 1e6.
void AbandonBatchForQuantityChange(ProgramState& s);
// The loading given as stress (unit and factor of the stress unit) or as
// micro-strain (a history batch keeps its values and converts them when
// used; other loadings show stresses as strains).
void SetLoadQuantity(ProgramState& s, bool strain);

// The law of a loading distribution with its parameters, as before a change.
struct DistributionLaw {
  int type = 1;
  std::string name;
  float q = 0, r = 0, qInput = 0, rInput = 0;
};
DistributionLaw DistributionLawOf(const ProgramState& s);
void RestoreDistributionLaw(ProgramState& s, const DistributionLaw& law);

// The law's name: DistributionNameOf (loading/distribution_shape.h).
// Makes `type` the law in use; a distribution with parameters is converted
// to it through its blocks, and the converted parameters become the typed
// ones: a typed-in Weibull's or log-normal's Q back in stress, a database
// batch's Q over the batch's largest range, as the batch's own law holds it.
// A law whose largest range is held as typed (Beta, or any law of a database
// batch) lies over the upper end of a master curve over the load level, which
// a typed-in Weibull's or log-normal's range may have left below the lower
// end: it is raised to it (RaiseMasterCurveUpperEnd), as the job opened anew
// has it.
// A conversion that cannot be made (no fit) keeps the law in use with its
// parameters and returns false; so does a law that cannot lie over the
// largest range (LargestRangeRefusal, loading/distribution_entries.h: a
// Weibull or log-normal over a range of 0), before anything changes; and so
// does a conversion whose Q or R, as its box shows it, the box would refuse
// when typed back (a nearly single-level distribution fitted with an R that
// shows "0.0"): the result names that parameter and what was refused, the
// value converted, its text and the box's reason for it
// (ConvertedDistributionParameterRefusal).
struct DistributionLawChange {
  bool changed = false;
  int parameter = -1;  // 0 Q, 1 R: the converted parameter its box refuses
  std::string reason;  // what was refused, ending in the box's reason, e.g. "(R< 0)"
  explicit operator bool() const { return changed; }
};
DistributionLawChange ChangeDistributionLaw(ProgramState& s, int type);

// Why the distribution parameter Q cannot be drawn: "(Q = 0)" for a
// log-normal law at 0, "(Q < 0)" for another law below 0 and "(Q <= 0)" at
// 0; "" when it can.
std::string DistributionQFault(const ProgramState& s);
