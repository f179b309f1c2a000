#include "roads/set_shown_check.h"

#include <memory>
#include <optional>
#include <sstream>

#include "material/fatigue_db_file.h"
#include "material/fatigue_db_records.h"
#include "material/fatigue_set_checks.h"
#include "platform/runtime/blanks.h"
#include "platform/runtime/sng.h"
#include "program_state.h"
#include "shell/job_file.h"
#include "support/fake_host.h"
#include "support/scoped_folder.h"

namespace roads {

namespace {

constexpr int kMaterialNameRecord = 9;

// Whether the material name of job file `bytes` (record 9) stands in double
// quotes.
bool NameQuoted(const std::string& bytes) {
  std::istringstream in(bytes);
  std::string line;
  for (int r = 0; r < kMaterialNameRecord && std::getline(in, line);) ++r;
  const size_t first = line.find_first_not_of(" \t");
  return first != std::string::npos && line[first] == '"';
}

// The values of a set that a job on it shows.
struct SetValues {
  std::string name;
  float seFrom = 0, m = 0, r = 0, pn = 0;
  int32_t no = 0;
};

SetValues SetAt(const FatigueDatabase& db, int b, int k) {
  return {db.FdbSetName[b][k], Sng(2.0 * db.FdbSe[b][k]), db.FdbM[b][k], db.FdbR[b][k], db.FdbPn[b][k], db.FdbNo[b][k]};
}

// Names alike as a record of the file holds them.
bool SameName(const std::string& a, const std::string& b, bool quoted) {
  return quoted ? a == b : TrimmedBlanks(a) == TrimmedBlanks(b);
}

// The job file names that set as it was saved on it.
bool FileHoldsTheSet(const JobFile& j, const SetValues& set, bool quoted) {
  return SameName(j.MaterialName, set.name, quoted) && EnduranceLimitEndsOf(j).from == set.seFrom &&
         j.SNExponent == set.m && j.EnduranceCycles == set.no && j.SNStressRatio == set.r &&
         (!j.SurvivalProbability || *j.SurvivalProbability == set.pn);
}

template <typename T>
void Differs(std::string& what, const char* name, T shown, T set) {
  if (shown == set) return;
  std::ostringstream os;
  os << (what.empty() ? "" : ", ") << name << " " << shown << " where the set holds " << set;
  what += os.str();
}

}  // namespace

std::string SetShownFault(const std::filesystem::path& file, const ProgramState& s) {
  std::string error;
  const std::optional<JobFile> j = ReadJobFile(file.string(), error);
  if (!j || j->MaterialSource != 1) return "";
  auto db = std::make_unique<FatigueDatabase>();
  FatigueDbState st;
  st.DatabaseDir = j->FatigueDbFolder;
  FakeHost host;
  if (!ReadFatigueDatabase(*db, st, host, false)) return "";
  const int b = j->UsedFatigueBatch, k = j->UsedFatigueSet + 1;
  if (b < 1 || b > st.FatigueBatchCount || b > kFdbMaxBatches || k < 1 || k > db->FdbSetCount[b]) return "";
  const SetValues set = SetAt(*db, b, k);
  const bool quoted = NameQuoted(FileBytes(file));
  if (!FileHoldsTheSet(*j, set, quoted)) return "";
  const std::string which = "set " + std::to_string(k) + " of batch " + std::to_string(b) + " (\"" + set.name +
                            "\") of the database of its folder";
  const FatigueDbState& used = s.fatigueDbState;
  // A set that the browser's Select would refuse (a hand-edited Pn of 0) is
  // not taken: the job opens as typed in, with a Pn that it can hold.
  std::string title;
  if (!FatigueSetRefusal(*db, b, k, title).empty()) {
    const float pn = s.materialData.SurvivalProbability;
    if (s.materialData.MaterialSource == 1) return "opens on its " + which + ", which no job may use";
    return pn > 0 && pn < 100 ? "" : "opens off its unusable " + which + " with Pn " + std::to_string(pn);
  }
  if (s.materialData.MaterialSource != 1 || used.UsedFatigueBatch != b || used.UsedFatigueSet != k - 1)
    return "opens off its " + which + ", which holds the set as the file names it";
  const MaterialData& md = s.materialData;
  std::string what;
  if (!SameName(s.jobTexts.MaterialName, set.name, quoted)) what = "the name \"" + s.jobTexts.MaterialName + "\"";
  Differs(what, "Pn", md.SurvivalProbability, set.pn);
  Differs(what, "Se", md.SeFrom, set.seFrom);
  Differs(what, "m", md.SNExponent, set.m);
  Differs(what, "No", md.EnduranceCycles, set.no);
  Differs(what, "r", md.SNStressRatio, set.r);
  return what.empty() ? "" : "opens on its " + which + " showing " + what;
}

}  // namespace roads
