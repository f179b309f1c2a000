#pragma once

#include <string>

class Host;
struct ProgramState;

// The critical damage sum d (damage to failure) that the job summary's box
// takes: above 0 and below 10. The reason of a refusal (the text that
// follows "Sorry, Data Incorrect! "), "" when d is taken: "(DTF < 0)" or
// "(DTF >10)" for a value beyond a bound, "(DTF <= 0)" or "(DTF >=10)" at
// it, "(DTF too small)" for a number other than 0 too small for a Single
// (NaN, BoxSingle).
std::string DamageToFailureRefusal(double d);

// A finite single-case life, calculated, taken to a new d as the
// calculation with it gives it (and so as Calculate would show it): a
// constant amplitude's, a spectrum's or a history's by d / D of the damage
// per block D that the calculation kept (StoreLevelsLife, StoreHistoryLife);
// a distribution's life in cycles, from which its blocks follow, by its
// closed form again, in which d stands (CalcDamageDistribution).
void RescaleLifeToDamageToFailure(ProgramState& s, Host& host);
