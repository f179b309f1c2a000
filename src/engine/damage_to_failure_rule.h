#pragma once

#include <string>

// The critical damage sum d (damage to failure) that the job summary's box
// takes: above 0 and below 10. The reason of a refusal (the text that
// follows "Sorry, Data Incorrect! "), "" when d is taken: "(DTF < 0)" or
// "(DTF >10)" for a value beyond a bound, "(DTF <= 0)" or "(DTF >=10)" at
// it, "(DTF too small)" for a number other than 0 too small for a Single
// (NaN, BoxSingle).
std::string DamageToFailureRefusal(double d);
