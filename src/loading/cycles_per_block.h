#pragma once

#include <cstdint>

struct ProgramState;

// The cycles of one block of the loading in use, by the loading type, never
// by what else the selected batch holds: constant amplitude 1; a history the
// rainflow cycles of its count (HistoryCyclesPerBlock); a spectrum the
// batch's block cycles; a distribution the block cycles its calculation
// divides a life in cycles by: the batch's where the distribution was taken
// from a batch, else the block volume typed in. Every place that turns
// blocks into cycles (the calculation, a master curve, its texts and the
// report) takes them from here. False (and `cycles` untouched) when the
// batch's value does not fit a 32-bit count, or for a loading type outside
// the four.
bool CyclesPerBlockInUse(const ProgramState& s, int32_t& cycles);
