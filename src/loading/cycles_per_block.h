#pragma once

#include <cstdint>
#include <string>

struct LoadingDatabase;
struct ProgramState;

// The cycles per block of batch row `b` as a count: the nearest whole number
// (halves to even) from 0 to 2,147,483,647. False (and `cycles` untouched)
// for any other value: a spectrum's or distribution's life in cycles, its
// blocks times the batch's cycles, cannot be made with it.
bool BatchCyclesPerBlock(const LoadingDatabase& db, int b, int32_t& cycles);

// "" where batch row b's cycles per block are such a count, else why not,
// naming the value as the browser shows it:
// "Cycles per block = 3E+09 (expected 0 to 2147483647)".
std::string BatchCyclesPerBlockRefusal(const LoadingDatabase& db, int b);

// The cycles of one block of the loading in use, by the loading type, never
// by what else the selected batch holds: constant amplitude 1; a history the
// rainflow cycles of its count (HistoryCyclesPerBlock); a spectrum the
// batch's block cycles; a distribution the block cycles its calculation
// divides a life in cycles by: the batch's where the distribution was taken
// from a batch, else the block volume typed in. Every place that turns
// blocks into cycles (the calculation, a master curve, its texts and the
// report) takes them from here. False (and `cycles` untouched) when the
// batch's value is no count (BatchCyclesPerBlock; such a batch is refused
// where a spectrum or distribution would take it, and never the block volume
// typed in stands for it), or for a loading type outside the four.
bool CyclesPerBlockInUse(const ProgramState& s, int32_t& cycles);
