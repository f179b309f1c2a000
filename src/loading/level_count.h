#pragma once

struct ProgramState;

// LevelCount, the number of levels of the loading in use, which the damage
// calculation goes through and the summary report, the damage diagram and
// the master curve's texts show: 1 for a constant amplitude, the spectrum's
// own levels (LoadingLevelCount) for a block spectrum. A history or
// distribution keeps the count it has.
void SettleLevelCount(ProgramState& s);
