#include "roads/older_layouts.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "loading/loading_db_file.h"
#include "loading/loading_records.h"
#include "material/fatigue_db_file.h"
#include "platform/runtime/seq_reader.h"
#include "platform/runtime/blanks.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/number_text.h"
#include "program_state.h"
#include "roads/allowed_messages.h"
#include "roads/job_values.h"
#include "roads/road_folders.h"
#include "roads/road_run.h"
#include "roads/road_user.h"
#include "roads/set_shown_check.h"
#include "shell/job_file.h"
#include "support/fake_host.h"
#include "support/scoped_folder.h"

namespace roads {

namespace fs = std::filesystem;

namespace {

// The records of the current layout: 32, the endurance limit's ends (33,
// 34), "Distribution data" (35, 36), "Survival probability" (37, 38) and
// "Notch factor wordings" (39, 40).
constexpr int kCurrentRecords = 40;

// The records of `text`, each with its line end.
std::vector<std::string> RecordsOf(const std::string& text) {
  std::vector<std::string> records;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    const size_t next = end == std::string::npos ? text.size() : end + 1;
    records.push_back(text.substr(at, next - at));
    at = next;
  }
  return records;
}

Step FileStep(Act act, const std::string& file) {
  Step s;
  s.act = act;
  s.text = file;
  return s;
}

}  // namespace

const std::vector<EarlierLayout>& EarlierLayouts() {
  static const std::vector<EarlierLayout> layouts = {
      {"cut to 32 records", 32, false},
      {"cut to 32 records, its texts unquoted", 32, true},
      {"cut to 34 records", 34, false},
      {"cut to before the survival probability", 36, false},
      {"cut to before the survival probability, its texts unquoted", 36, true},
      {"cut to before the notch factor wordings", 38, false},
      {"with its texts unquoted", 0, true},
  };
  return layouts;
}

std::string CutToRecords(const std::string& text, int records) {
  const std::vector<std::string> all = RecordsOf(text);
  if (static_cast<int>(all.size()) < records) return "";
  std::string cut;
  for (int r = 0; r < records; ++r) cut += all[static_cast<size_t>(r)];
  return cut;
}

namespace {

// The record whose text the reader takes to its line end, quoted or not.
constexpr int kWholeLineRecord = 19;

// A text in double quotes as an unquoted text holds it.
std::string Unquoted(const std::string& quoted) {
  return std::string(TrimmedBlanks(std::string_view(quoted).substr(0, quoted.find(','))));
}

// A record with each of its texts that stands in double quotes (the texts
// of record 5 stand between lone carriage returns) unquoted.
std::string RecordUnquoted(const std::string& record) {
  std::string out;
  size_t at = 0;
  while (at < record.size()) {
    const size_t cr = record.find('\r', at);
    const size_t end = cr == std::string::npos ? record.size() : cr + 1;
    const std::string piece = record.substr(at, end - at);
    const size_t open = piece.find_first_not_of(" \t");
    const size_t close = open != std::string::npos && piece[open] == '"' ? piece.find('"', open + 1) : std::string::npos;
    if (close == std::string::npos) out += piece;
    else out += Unquoted(piece.substr(open + 1, close - open - 1)) + piece.substr(close + 1);
    at = end;
  }
  return out;
}

std::string LayoutTag(const EarlierLayout& layout) {
  return (layout.records > 0 ? "_" + std::to_string(layout.records) : std::string()) +
         (layout.unquoted ? "_unquoted" : "");
}

}  // namespace

std::string WithTextsUnquoted(const std::string& text) {
  const std::vector<std::string> records = RecordsOf(text);
  std::string out;
  for (size_t r = 0; r < records.size(); ++r)
    out += static_cast<int>(r) + 1 == kWholeLineRecord ? records[r] : RecordUnquoted(records[r]);
  return out;
}

std::string InLayout(const std::string& text, const EarlierLayout& layout) {
  const std::string cut = layout.records > 0 ? CutToRecords(text, layout.records) : text;
  if (cut.empty()) return "";
  if (!layout.unquoted) return cut == text ? "" : cut;
  const std::string unquoted = WithTextsUnquoted(cut);
  return unquoted == cut ? "" : unquoted;
}

std::vector<std::string> EarlierLayoutFiles(const std::string& file) {
  const fs::path path(file);
  std::vector<std::string> names;
  for (const EarlierLayout& layout : EarlierLayouts())
    names.push_back(path.stem().string() + LayoutTag(layout) + path.extension().string());
  return names;
}

void WriteEarlierLayoutFiles(const std::string& folder, const std::string& file) {
  const std::string bytes = FileBytes(fs::path(folder) / file);
  const std::vector<std::string> names = EarlierLayoutFiles(file);
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string written = InLayout(bytes, EarlierLayouts()[i]);
    if (!written.empty()) std::ofstream(fs::path(folder) / names[i], std::ios::binary) << written;
  }
}

int EarlierLayoutRecords(const std::string& bytes) {
  const int records = static_cast<int>(RecordsOf(bytes).size());
  return records < kCurrentRecords ? records : 0;
}

namespace {

// `text` with item `item` (from 1) of record `record` (from 1) replaced by
// `value`, the record's other bytes as they were; as it was where the
// record has no such item.
std::string WithItem(const std::string& text, int record, int item, const std::string& value) {
  std::vector<std::string> records = RecordsOf(text);
  if (static_cast<int>(records.size()) < record) return text;
  std::string& r = records[static_cast<size_t>(record - 1)];
  size_t at = 0;
  for (int i = 1;; ++i) {
    at = r.find_first_not_of(' ', at);
    if (at == std::string::npos || r[at] == '\r') return text;
    const size_t end = r.find_first_of(" \r", at);
    if (i == item) {
      // A number not negative stands after a blank, a negative one's sign
      // in the blank's place.
      const bool wasNegative = r[at] == '-', negative = !value.empty() && value[0] == '-';
      if (wasNegative && !negative) r.replace(at, end - at, " " + value);
      else if (!wasNegative && negative && at > 0 && r[at - 1] == ' ') r.replace(at - 1, end - at + 1, value);
      else r.replace(at, end - at, value);
      break;
    }
    at = end;
  }
  std::string joined;
  for (const std::string& each : records) joined += each;
  return joined;
}

std::string Item(const std::string& text, int record, int item) {
  const std::vector<std::string> records = RecordsOf(text);
  if (static_cast<int>(records.size()) < record) return "";
  std::istringstream in(records[static_cast<size_t>(record - 1)]);
  std::string word;
  for (int i = 0; i < item && in >> word;) ++i;
  return word;
}

// Record `record` (from 1) without its line end.
std::string RecordText(const std::string& text, int record) {
  const std::vector<std::string> records = RecordsOf(text);
  if (static_cast<int>(records.size()) < record) return "";
  const std::string& r = records[static_cast<size_t>(record - 1)];
  return r.substr(0, r.find_first_of("\r\n"));
}

constexpr int kMaterialNameRecord = 9;

// The files that keep a distribution's law and block volume hold records 35
// and 36; earlier ones do not.
constexpr int kWithDistributionData = 36;

bool KeepsNoLaw(const std::string& text) { return static_cast<int>(RecordsOf(text).size()) < kWithDistributionData; }

bool DistributionOfSource(const std::string& text, const char* source) {
  return KeepsNoLaw(text) && Item(text, 15, 1) == source && Item(text, 3, 3) == "4";
}

// What Open makes of a typed-in distribution (record 15's source 2, record
// 3's loading type 4) whose file does not keep its law and block volume:
// constant amplitude (loading type 3), as such files have always opened.
// Its input view then raises the upper end of a master curve over the load
// level (record 3: mode 2, parameter 1) to the lower end where it lies below
// it, as it does for every constant amplitude (record 16's items 4 and 5);
// a Weibull's or log-normal's range may have left it there.
std::string WithTypedDistributionAsOpened(const std::string& text) {
  if (!DistributionOfSource(text, "2")) return text;
  std::string opened = WithItem(text, 3, 3, "3");
  const std::string from = Item(text, 16, 4), to = Item(text, 16, 5);
  if (Item(text, 3, 1) == "2" && Item(text, 3, 2) == "1" && std::strtod(to.c_str(), nullptr) < std::strtod(from.c_str(), nullptr))
    opened = WithItem(opened, 16, 5, from);
  return opened;
}

// What Open makes of a loading taken from the loading database (record 15's
// source 1) whose file does not keep its law: it takes the job's batch
// (record 15's second item) again from the database of the job's loading
// folder (record 6), and with a batch that holds a distribution the batch's
// own law, whose Q and R replace those of a law the user chose over it
// (record 17's items 5 and 6), whatever loading type the problem definition
// went on to use the batch as (record 3).
std::string WithBatchDistributionAsOpened(const std::string& text) {
  if (!KeepsNoLaw(text) || Item(text, 15, 1) != "1") return text;
  ProgramState s;
  s.fatigueDbState.DatabaseDir = RecordText(text, 6);
  FakeHost host;
  const int batch = std::atoi(Item(text, 15, 2).c_str());
  if (!ReadLoadingDatabase(s, host) || batch < 1 || !BatchInRecords(batch)) return text;
  const LoadingDatabase& db = s.loadingDatabase;
  if (db.BatchR[static_cast<size_t>(batch)] <= 0.0f) return text;
  return WithItem(WithItem(text, 17, 5, NumberText(db.BatchQ[static_cast<size_t>(batch)])), 17, 6,
                  NumberText(db.BatchR[static_cast<size_t>(batch)]));
}

std::string WithDistributionAsOpened(const std::string& text) {
  return WithBatchDistributionAsOpened(WithTypedDistributionAsOpened(text));
}

}  // namespace

std::string WithMaterialNameAsOpened(const std::string& text, bool setGone) {
  SeqReader in = SeqReader::FromText(Cp1252ToUtf8(text));
  JobFile j;
  try {
    j = ParseJobFile(in);
  } catch (const JobFileError&) {
    return text;
  }
  std::string name = j.MaterialName;
  if (j.MaterialSource == 1 && !setGone) {
    auto db = std::make_unique<FatigueDatabase>();
    FatigueDbState st;
    st.DatabaseDir = j.FatigueDbFolder;
    FakeHost host;
    if (ReadFatigueDatabase(*db, st, host, false) && FatigueSetRestorable(JobSourcesOf(j), *db, st))
      name = db->FdbSetName[j.UsedFatigueBatch][j.UsedFatigueSet + 1];
  }
  JobFile written;
  written.MaterialName = name;
  written.MaterialNameQuoted = QuotableName(name);
  std::vector<std::string> records = RecordsOf(text);
  if (static_cast<int>(records.size()) < kMaterialNameRecord) return text;
  records[kMaterialNameRecord - 1] = RecordsOf(JobFileBytes(written))[kMaterialNameRecord - 1];
  std::string joined;
  for (const std::string& each : records) joined += each;
  return joined;
}

std::string OpenedToItsValues(const std::string& fileBytes, const std::string& jobNow, bool setGone) {
  const int records = static_cast<int>(RecordsOf(fileBytes).size());
  const std::string file =
      WithMaterialNameAsOpened(WithDistributionAsOpened(setGone ? WithMaterialTypedIn(fileBytes) : fileBytes), setGone);
  const std::string now = CutToRecords(jobNow, records);
  if (now == file) return "";
  const JobDifference d = CompareJobs(file, now, 0, 0);
  std::string what = d.beyond.empty() ? "its bytes differ" : d.beyond;
  for (size_t i = 1; i < d.items.size(); ++i) what += "\n  and " + d.items[i];
  return what;
}

std::vector<Failure> CheckEarlierLayouts(RoadRun& run, RoadUser& made, const std::string& file) {
  std::vector<Failure> found;
  const std::string saved = FileBytes(made.Folders().File(file));
  if (saved.empty()) return found;
  // One program opens them all, the newest layout first: a file without the
  // later records opens as a program started anew would, whatever job was
  // open before.
  std::unique_ptr<RoadUser> user = made.StartAnew();
  user->AnswerOthersByDefault();
  const std::vector<EarlierLayout>& layouts = EarlierLayouts();
  for (auto layout = layouts.rbegin(); layout != layouts.rend(); ++layout) {
    const std::string cut = InLayout(saved, *layout);
    if (cut.empty()) continue;
    const std::string tag = "earlier" + LayoutTag(*layout);
    const std::string name = tag + ".sns";
    std::ofstream(made.Folders().File(name), std::ios::binary) << cut;
    Step open = FileStep(Act::kOpenJob, name);
    open.answers = {"Yes"};  // a strain history taken again as pseudostress
    const size_t before = user->Messages().size();
    if (!run.Do(*user, open)) return found;
    bool setGone = false;
    const std::vector<ShownMessage> shown = user->Messages();
    for (size_t i = before; i < shown.size(); ++i)
      setGone |= shown[i].text.rfind("Can't restore the Fatigue Data", 0) == 0;
    const std::string what = OpenedToItsValues(cut, JobText(user->State()), setGone);
    if (!what.empty())
      found.push_back(Failure{"earlier-open", "the job " + std::string(layout->name) +
                                                  " opens to other values than its file holds: " + what, 0});
    if (const std::string set = SetShownFault(made.Folders().File(name), user->State()); !set.empty())
      found.push_back(Failure{"set-shown", "the job " + std::string(layout->name) + " " + set, 0});
    const std::string first = tag + "_saved.sns";
    const std::string second = tag + "_again.sns";
    for (const std::string& target : {first, second}) {
      Step save = FileStep(Act::kSaveJob, target);
      if (!run.Do(*user, save)) return found;
    }
    const std::string a = FileBytes(made.Folders().File(first)), b = FileBytes(made.Folders().File(second));
    if (a != b) {
      const JobDifference d = CompareJobs(a, b, 0, 0);
      found.push_back(Failure{"earlier-resave", "the job " + std::string(layout->name) +
                                                    ", opened and saved twice, gives two files: " + d.beyond, 0});
    }
  }
  return found;
}

}  // namespace roads

namespace roads {

namespace {

// Typed-in S-N data and loading, as earlier programs wrote them: in US
// units, 32 records; a Weibull distribution typed in, 34 records; the same
// with its distribution data, before the survival probability was kept.
// A thickness is written in mm whatever the units on show (25.4 is 1 in),
// with the thickness factor it gives ((25 / 25.4)^0.25).
const char* const kRecords1To10US =
    "Analysis options\r\n\"Shaft 5' dia, shoulder\"\r\n 1  0  2  2  2  2  2  2 \r\n 1  .03937008  1 -1 \r\n"
    "[ksi]\rksi\rStress \r 1  .1450326 \r\n\r\n@\r\nMaterial data\r\n\"St 52-3, welded \"\r\n 2  0  0 \r\n";
const char* const kRecords1To10 =
    "Analysis options\r\nShaft shoulder\r\n 1  0  4  2  1  1  1  1 \r\n 1  1  1 -1 \r\n"
    "[MPa]\rMPa\rStress \r 1  1 \r\n\r\n@\r\nMaterial data\r\n\" Own steel, N\"\r\n 2  0  0 \r\n";
const char* const kRandomData =
    "Random data\r\n/FSA\r\nNoFL\r\n"
    " 0  .1  1  1  0  0 \r\n 0  .1  1  1  0  0 \r\n 0  .1  1  1  0  0 \r\n 0  .1  1  1  0  0 \r\n"
    " 0  .1  1  1  0  0 \r\n 0  .1  1  1  0  0 \r\n 0  .1  1  1  0  0 \r\n 0  .1  1  1  0  0 \r\n"
    " 1  10000  0  1  .999  1E+30  1  0 \r\n 1  1  1  1  1 \r\n";

// A job on alpha's set "S235 " (batch 1, its second set: Se 80 MPa, m 4,
// No 2E+6, r -1, Pn 97.5 %), as an earlier program wrote it: its texts
// unquoted (the name has lost its blank), 36 records (no Pn).
const char* const kOnAlphasS235 =
    "Analysis options\r\nGusset plate\r\n 1  0  3  2  1  1  1  1 \r\n 1  1  1 -1 \r\n"
    "[MPa]\rMPa\rStress \r 1  1 \r\n@\r\n@\r\nMaterial data\r\nS235\r\n 1  1  1 \r\n"
    " 160  4  4 -1  0  0  25  .25  1 \r\n 210000  360  235  360  235  2000000  .7 \r\n"
    "Loading data\r\nCrane\r\n 2  0 \r\n 180  180  0  100  180  1  1 \r\n 1  1  1  1  3  3 \r\n"
    " 1  1  1 \r\nDMSE(-)  \r\n";

// A job on set `set` (from 1) of delta's hand-edited batch 3 (road_folders.h:
// m 5, No 2E+6, r -1 in every set), its name as record 9 holds it, with the
// set's Se (as a range), Sy and Su: 36 records, or `withPn` 38 (Pn 50 %),
// as earlier programs wrote it.
std::string OnDeltasSet(int set, const std::string& record9, int se, int sy, int su, bool withPn) {
  const std::string range = std::to_string(2 * se), strengths = std::to_string(su) + "  " + std::to_string(sy);
  return "Analysis options\r\nCasting\r\n 1  0  3  2  1  1  1  1 \r\n 1  1  1 -1 \r\n"
         "[MPa]\rMPa\rStress \r 1  1 \r\n%\r\n%\r\nMaterial data\r\n" + record9 + "\r\n 1  3  " +
         std::to_string(set - 1) + " \r\n " + range + "  5  5 -1  0  0  25  .25  1 \r\n 210000  " + strengths + "  " +
         strengths + "  2000000  .7 \r\nLoading data\r\nCrane\r\n 2  0 \r\n 180  180  0  100  180  1  1 \r\n"
         " 1  1  1  1  3  3 \r\n 1  1  1 \r\nDMSE(-)  \r\n" + kRandomData + " 1 \r\n " + range + "  " + range +
         " \r\nDistribution data\r\n 2  1000 \r\n" +
         (withPn ? "Survival probability\r\n 50 \r\n" : "");
}

const std::vector<std::pair<std::string, std::string>>& HandMadeTexts() {
  static const std::vector<std::pair<std::string, std::string>> jobs = {
      {"old_32_us.sns",
       std::string(kRecords1To10US) +
           " 16  5  5  0  0  0  25.4  .25  .9960395 \r\n 30000  75  51  75  51  5000000  .7 \r\n"
           "Loading data\r\n\"Crane, runway \"\r\n 2  0 \r\n 8  16  1  14  16  2  2 \r\n 2.5  3  3  2.5  3  3 \r\n"
           " 1  1  1 \r\nDMSE(-)  \r\n" + kRandomData},
      {"old_34_weibull.sns",
       std::string(kRecords1To10) +
           " 100  3.5  3.5 -1  0  0  25  .25  1 \r\n 210000  500  300  500  300  2000000  .7 \r\n"
           "Loading data\r\n\"Road, 'gravel'\"\r\n 2  0 \r\n 117.78462  117.78462  0  100  117.78462  1  1 \r\n"
           " 3  3  3  3  50  2.5 \r\n 1  1  1 \r\nDMSE(-)  \r\n" + kRandomData + " 1 \r\n 100  100 \r\n"},
      {"old_36_weibull.sns",
       std::string(kRecords1To10) +
           " 100  3.5  3.5 -1  0  0  25  .25  1 \r\n 210000  500  300  500  300  2000000  .7 \r\n"
           "Loading data\r\n\"Road, 'gravel'\"\r\n 2  0 \r\n 117.78462  117.78462  0  100  117.78462  1  1 \r\n"
           " 3  3  3  3  50  2.5 \r\n 1  1  1 \r\nDMSE(-)  \r\n" + kRandomData +
           " 1 \r\n 100  100 \r\nDistribution data\r\n 2  1000 \r\n"},
      {"old_36_on_a_set.sns",
       std::string(kOnAlphasS235) + kRandomData + " 1 \r\n 160  160 \r\nDistribution data\r\n 2  1000 \r\n"},
      // Unquoted, as an earlier program wrote it: found again without the
      // blank that the set's name ends with.
      {"old_36_on_a_blank_twin.sns", OnDeltasSet(2, "GJS-600", 52, 370, 600, false)},
      // Quoted: the set at its place, whose name has a blank more, is another.
      {"on_a_name_of_another_set.sns", OnDeltasSet(2, "\"GJS-600\"", 52, 370, 600, true)},
      {"on_a_quoted_name.sns", OnDeltasSet(3, "\"'GJS-700'\"", 55, 420, 700, true)},
      // Sets that no job may use: the job opens as typed in, with a Pn it can hold.
      {"old_36_on_a_set_of_pn_0.sns", OnDeltasSet(5, "GJS \"800\"", 60, 480, 800, false)},
      {"on_a_set_of_pn_100.sns", OnDeltasSet(6, "\"GJS-800 \"", 62, 480, 800, true)},
  };
  return jobs;
}

}  // namespace

const std::vector<std::string>& HandMadeJobs() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& job : HandMadeTexts()) n.push_back(job.first);
    return n;
  }();
  return names;
}

void WriteHandMadeJobs(const std::string& folder) {
  // '@' stands for alpha's folder, '%' for delta's.
  const std::pair<char, std::string> folders[] = {{'@', (fs::path(folder) / "alpha").string()},
                                                  {'%', (fs::path(folder) / "delta").string()}};
  for (const auto& [name, text] : HandMadeTexts()) {
    std::string bytes = text;
    for (const auto& [mark, path] : folders)
      for (size_t at = bytes.find(mark); at != std::string::npos; at = bytes.find(mark, at + path.size()))
        bytes.replace(at, 1, path);
    std::ofstream(fs::path(folder) / name, std::ios::binary) << bytes;
  }
}

}  // namespace roads
