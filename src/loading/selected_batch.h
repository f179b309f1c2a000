#pragma once

#include <cstdint>

struct ProgramState;

// The loading batch in use (LoadingDbState::SelectedLoadingBatch; 0 = typed
// in). Every index into the loading database's batch rows goes through
// SelectedBatchOf, which keeps it within the rows 0 .. kLoadingBatchMax
// (whether the number names a row at all: BatchInRecords).

// The selected batch, kept within the loading database's rows.
int SelectedBatchOf(const ProgramState& s);

// The points of the history of the database batch the loading was taken
// from, as taking it counted them (SelectedHistoryLength); 0 for a typed-in
// loading and for a batch without a history. A loading database read since
// gives up the selection, not the loading: the batch's history still counts,
// as it does when the job is opened again.
int32_t TakenHistoryPointCount(const ProgramState& s);

// The points of the selected batch's history that are counted: its point
// count, within the points held.
int32_t HistoryPointsInUse(const ProgramState& s);

// The levels of the block spectrum the job's loading holds (0 .. kLevelMax):
// those of the batch it was taken from, which taking it copies into the
// loading (SpectrumLevelCount, LevelStress, LevelCycles) and into the
// batch's row (SelectedBatchOf); none for a loading typed in or taken from a
// batch without levels. A loading database read since gives up the
// selection, not the loading: its levels stay, and row 0 keeps the batch.
// The one rule for whether the job has a block spectrum of a batch or one
// waiting for its batch: the calculation (SettleLevelCount, the largest
// level), the boxes, and every drawing of the spectrum and of its damage
// take the loading's levels by it, as the job opened anew has them.
int LoadingLevelCount(const ProgramState& s);

// Whether the loading is a block spectrum of a database batch: a spectrum
// job whose loading holds its batch's levels (LoadingLevelCount), whose
// diagram, as a spectrum or as a distribution, is drawn from the batch's row
// (SelectedBatchOf), also after another loading database was read.
bool SpectrumOfLoadingBatch(const ProgramState& s);

// The loading in memory is kept as typed in: no batch selected, LoadingSource
// 2, no batch of its own (kTakenBatchRow cleared) and no levels of one;
// its name and the browsed batch stay.
void KeepLoadingAsTypedIn(ProgramState& s);

// The loading is given up as a database batch and taken as typed on the
// keyboard: KeepLoadingAsTypedIn, and the loading name "???".
void LeaveBatchForKeyboard(ProgramState& s);

// Yes to leaving the batch for keyboard input: LeaveBatchForKeyboard, and a
// batch's Weibull or log-normal distribution (its own law or one chosen over
// it) keeps the Q on show as typed (in stress), placed as a typed one, which
// Open and a retyped Q read the same way.
void LeaveBatchLawForKeyboard(ProgramState& s);
