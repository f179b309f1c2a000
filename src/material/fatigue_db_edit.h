#pragma once

#include <cstdint>
#include <string>

#include "material/fatigue_db_records.h"
#include "shell/unit_settings.h"

// Changes of the fatigue database in memory that the browser and the table
// editor make. Batches are numbered 1..20, sets 1..6.

// Empties slot `set` of `batch`: name "", values 0, no test data, the
// endurance limit's random variable back to type 0, cov 0.1, parameters 0
// and bounds 1. The reference is cleared too.
void ClearFatigueDbSet(FatigueDatabase& db, int batch, int set);
// Copies every field of one set into another slot.
void CopyFatigueDbSet(FatigueDatabase& db, int fromBatch, int fromSet, int toBatch, int toSet);
// Removes set `set` of `batch`: the later sets move down one slot and the
// set count drops by one.
void RemoveFatigueDbSet(FatigueDatabase& db, int batch, int set);
// Removes batch `batch`: the later batches move down and `batchCount` drops
// by one. A batch beyond `batchCount` (added and not counted yet) is only
// emptied.
void RemoveFatigueDbBatch(FatigueDatabase& db, int16_t& batchCount, int batch);

// Whether set `set` of `batch` holds the fit of its test data (it names its
// test data): its values are the fit's, and the table editor keeps them.
bool FatigueDbSetHoldsAFit(const FatigueDatabase& db, int batch, int set);

// How many of the six checked values (Se, No, m, Su, Pn, Sy) of a set are 0.
int MissingFatigueDbValues(const FatigueDatabase& db, int batch, int set);

// The rows of the table editor, top to bottom.
enum class FdbRow { Name, Se, No, M, R, Pn, Sy, Su };

// The mask of the stress rows (Se, Sy, Su) as the table editor shows them,
// in the units on show.
inline constexpr const char* kFdbStressMask = "#####0.0#";

// The check of a typed value `v` (MPa for the stresses) for a row of set
// (batch, set): "" when accepted, else the reason of the refusal (the text
// that follows "Sorry, Data Incorrect! "), naming the bound crossed (Se
// <= 0, Su <= Sy where Sy is the larger of Se and Sy, ...) in the `units` on
// show. A typed number beyond the Single range comes as an infinity
// (BoxSingle) and is refused with the reason of the bound it passes ("too
// big" where the row has no upper bound); NaN (not 0, too small for a
// Single) is refused as "too small". The value passes as it is held and as the database file will
// hold it (each Single written to 7 digits and read back, beside the set's
// values as the file holds them): m typed as 1.0000001 is written 1 and
// refused, as Select would refuse the set read back.
std::string FatigueDbCellRefusal(FdbRow row, double v, const FatigueDatabase& db, int batch, int set,
                                 const UnitSettings& units);
// The bounds of a yield strength `sy` (MPa) that the database file keeps
// (above 0, at least kFdbLowestSy): "" when it keeps it, else "(Sy <= 0)" or
// the lowest one in the `units` on show: "(Sy < 10 MPa)" in SI units, in US
// units kFdbLowestSy in ksi to the stress rows' mask, "(Sy < 1.45 ksi)".
std::string FatigueDbYieldStrengthRefusal(double sy, const UnitSettings& units);
// The title of a row's refusal message.
const char* FatigueDbCellTitle(FdbRow row);
// Stores an accepted value into the row's field of set (batch, set).
void StoreFatigueDbCell(FdbRow row, double v, FatigueDatabase& db, int batch, int set);
// The stored value of a row's field as a number.
double FatigueDbCellValue(FdbRow row, const FatigueDatabase& db, int batch, int set);
