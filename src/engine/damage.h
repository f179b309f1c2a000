#pragma once

#include "engine/calc_progress.h"

struct ProgramState;
class Host;

// The damage and life of the job in the records (the one entry into the
// damage calculation; also called once per run by the simulation). Settles
// the notch factor in use and the loading's levels (SettleLevelCount, also
// where an overload cracks the loading at once), checks the loading's
// extremes (the range and the minimum or mean as typed, scaled by the run's
// k) against the ultimate strength and runs the routine of the loading type.
// In a fast simulation the first run also keeps the reference of the
// constant-amplitude equivalent, and a later run within Su takes the
// equivalent's life scaled by it (FastEquivalentScales). Reports through `host`;
// `progress` receives what the calculation shows on controls.
void CalcDamage(ProgramState& state, Host& host);
void CalcDamage(ProgramState& state, Host& host, CalcProgress& progress);

// Whether the calculation is to stop where it has just looked at the
// events: Exit came then, and the program ends once the work has stopped.
// It asks and tells nothing more (its questions and refusals would come
// after the user has left); CalcAborted := 1 then.
bool CalculationStopsForTheEnd(ProgramState& state);

// The notch factor in use from SpecimenNotchFactor (the S-N data's specimen
// notch factor; in a simulation the run's Kt): sets KfUsed, and Kf, the
// notch factor of the mean-stress effect (the one on show where the notch
// sensitivity is neglected). Returns the factor by which the loading's
// extremes are scaled for the overload check. Part of CalcDamage.
float SettleNotchFactor(ProgramState& state);

// Whether the later runs of a simulation take the fast algorithm's scaled
// constant-amplitude equivalent: a probabilistic job with "Fast Simulation
// Algorithm" whose first run left a reference, its own life and the
// equivalent's each finite and not 0 (not a crack at once, not beyond Su,
// not infinite). Without one the later runs are calculated in full, as the
// plain algorithm calculates them. Within a run, a loading beyond Su is
// calculated in full too (CalcDamage).
bool FastEquivalentScales(const ProgramState& state);

// Whether the routine of a single case would refuse its loading with
// "Nominal stress exceeds Su! Can't continue...", told without calculating
// it. A constant amplitude or block spectrum, at the applied k, by the whole
// loading's mean-stress factor and each level's maximum and factor (none
// where the loading lies wholly below the fatigue limit); a history, at the
// scaling value of the run, by the whole-history factor and each cycle of
// the last counting. CalcDamage asks before a later fast run takes the
// equivalent, so that the fast runs stop where the plain ones do.
bool SpectrumRefusedAsOverload(const ProgramState& state);
bool HistoryRefusedAsOverload(const ProgramState& state);

// Whether a loading wholly below the fatigue limit is counted on the S-N
// curve (its extension) instead of living infinitely: only in a simulation
// with "Neglect the Fatigue Limit", the option that its options show at each
// Calculate. A deterministic job shows no such option, so the option it may
// still hold (its start-up value, or a simulation's) never counts there.
bool CountsBelowFatigueLimit(const ProgramState& state);

// Whether a stress history cracks at once: under nominal stress with the
// mean-stress effect accounted, the highest stress the calculation takes it
// to (HighestCalculatedHistoryStress, by the run's k in a simulation) times
// the load-to-stress factor exceeds Su. Part of CalcDamage's overload check.
bool HistoryCracksAtOnce(const ProgramState& state);

// Refreshes SuUsed, SyUsed, Kf and, with the mean-stress effect accounted,
// the mean-stress tags (SetAccountedMeanStressTags) after an input change.
void CalcEffectiveStrengths(ProgramState& state, Host& host);
void CalcEffectiveStrengths(ProgramState& state, Host& host, CalcProgress& progress);

// The life of a constant amplitude or block spectrum from its damage per
// block D (`damaged`: a level did damage, beyond the 1E-30 of one below the
// limits): LifeBlocks = d / D, LifeCycles and InfiniteLifeFlag (cleared for a
// finite life), the infinite life where no level did damage. Part of
// CalcDamageSpectrum; a new d takes the life on show to it by this too.
void StoreLevelsLife(ProgramState& state, float damage, bool damaged);

// The routines of the loading types, run by CalcDamage.
void CalcDamageSpectrum(ProgramState& state, Host& host);  // constant amplitude, block spectrum
void CalcDamageHistory(ProgramState& state, Host& host, CalcProgress& progress);
void CalcDamageDistribution(ProgramState& state, Host& host);
