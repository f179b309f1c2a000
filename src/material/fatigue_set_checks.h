#pragma once

#include <string>

struct FatigueDatabase;

// A set of the fatigue database judged by the checks of the S-N inputs that
// would take its values (Se, No, m, Pn, r, Su, Sy, in that order), each as
// the job would hold it (Se as the range SetEnduranceRange): the
// reason of the first refusal (the text after "Sorry, Data Incorrect! "),
// with the title of its input in `title`; "" when every value is taken. A
// database read from a file holds whatever the file held (a hand-edited or
// foreign one): only a set that passes is taken into a job, by the browser's
// Select as by a job opened on it.
std::string FatigueSetRefusal(const FatigueDatabase& db, int batch, int set, std::string& title);

// The endurance limit range that a job takes from a set whose Se (an
// amplitude) is `se`: twice it, held as a Single. An Se beyond half the
// largest Single gives an infinite range, which the set checks and the
// editor's Se cell refuse.
float SetEnduranceRange(float se);
