/*
 * Sorts road failures against a fixed table of faults whose mends are awaited. A failure belongs
 * to a fault when its check is one of the fault's checks and its words hold one of the fault's
 * marks. AwaitedMends names every fault that the failures belong to, but gives "" as soon as one
 * failure belongs to none. RoadsExpectPass only reports the build setting.
 */
#include "roads/known_faults.h"

#include <algorithm>
#include <set>

namespace roads {

namespace {

struct KnownFault {
  const char* what;
  std::vector<const char*> checks;  // the checks it fails
  std::vector<const char*> marks;   // a failure of it shows one of these texts
};

const std::vector<KnownFault>& KnownFaults() {
  // Built once, on the first call, and shared by every later call.
  static const std::vector<KnownFault> faults = {
      {"the survival probability Pn is not kept with the job",
       {"reopen", "same-program"},
       {"Survival Probability [%]", "SNPn: Pn"}},
      {"the notch rows' Kt/Kf wording is not kept with the job",
       {"reopen", "same-program"},
       {"MSE(+): K", "DDBmse(2): K", "Notch Factor: Kf", "Stress Conc. Factor: Kt"}},
      {"a problem definition cancelled or not yet committed: its options on show, in the report and in use",
       {"reopen", "same-program", "shown-value"},
       {"Feature Specimen", "Analysis Options:", "Type: "}},
      {"the Sy and Su rows of the S-N frame shown or hidden other than the job's mean-stress option",
       {"reopen", "same-program"},
       {"SNth(2): Sy", "SNth(3): Su"}},
      {"a typed-in history or spectrum reopens as constant amplitude",
       {"open", "resave"},
       {"record 3, item 3:"}},
      {"the stress concentration factor Kt reopens as another",
       {"open", "resave"},
       {"record 17, item 1:"}},
      {"the life unit reopens as another", {"open", "resave"}, {"record 4, item 3:"}},
      {"the stress boxes after switching the mean and minimum or range and amplitude refuse their own text",
       {"shown-value"},
       {"SSmaxt(0) refuses its own text"}},
  };
  return faults;
}

// Both must hold: a mark found in a failure of another check does not count, e.g. "record 17, item
// 1:" under "shown-value".
bool Of(const KnownFault& k, const Failure& f) {
  if (std::find(k.checks.begin(), k.checks.end(), f.check) == k.checks.end()) return false;
  for (const char* mark : k.marks)
    if (f.what.find(mark) != std::string::npos) return true;
  return false;
}

}  // namespace

std::string AwaitedMends(const std::vector<Failure>& failures) {
  std::set<std::string> named;
  for (const Failure& f : failures) {
    bool known = false;
    // A failure may belong to several faults, and each of them is named.
    for (const KnownFault& k : KnownFaults())
      if (Of(k, f)) {
        named.insert(k.what);
        known = true;
      }
    // One unexplained failure makes the whole answer "", so the test fails instead of being
    // skipped.
    if (!known) return "";
  }
  std::string list;
  // The set gives each name once, in sorted order, and each line starts with a line end and two
  // blanks.
  for (const std::string& n : named) list += "\n  " + n;
  return list;
}

bool RoadsExpectPass() {
#if defined(FLA_ROADS_EXPECT_PASS) && FLA_ROADS_EXPECT_PASS
  return true;
#else
  return false;
#endif
}

}  // namespace roads
