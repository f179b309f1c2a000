#include "roads/road_folders.h"

#include <cstdlib>
#include <fstream>

#include "loading/loading_db_fixtures.h"
#include "material/fatigue_db_file.h"
#include "material/fatigue_db_records.h"
#include "material/steel_sets.h"
#include "roads/older_layouts.h"
#include "support/fake_host.h"

namespace roads {

namespace fs = std::filesystem;

namespace {

// The loading database's names hold no double quote (its file has no escape
// for one): the user writes ' instead.
constexpr const char* kDeltaLongHistory = "Delta long history, 'sweep' ";
constexpr const char* kDeltaStrainHistory = "Delta strain history, 'gauge 2'";
// A history long enough to be read in many pieces and drawn thinned out.
constexpr int kDeltaHistoryPoints = 100000;

void WriteFatigueDatabase(const fs::path& folder, FatigueDatabase& db, int batches) {
  FatigueDbState st;
  st.FatigueBatchCount = static_cast<int16_t>(batches);
  st.DatabaseDir = folder.string();
  FakeHost host;
  if (!::WriteFatigueDatabase(db, st, host)) throw std::runtime_error("fixture: " + host.Transcript());
}

// S235's name ends with a blank and its S-N curve is one of Pn 97.5 %: a job
// on it that a file holds without the blank or without its Pn must still
// show the set's.
void AlphaMaterials(const fs::path& folder) {
  FatigueDatabase db;
  PutFatigueBatch(db, 1, "Alpha steels",
                  {{"S355", 50, 3.5f, 355, 510, 2000000}, {"S235 ", 80, 4, 235, 360, 2000000, 97.5f}});
  PutFatigueBatch(db, 2, "Alpha welds", {{"FAT71", 36, 3, 355, 510, 5000000}});
  WriteFatigueDatabase(folder, db, 2);
}

void BetaMaterials(const fs::path& folder) {
  FatigueDatabase db;
  PutFatigueBatch(db, 1, "Beta alloys", {{"AlMg3", 30, 5, 80, 180, 10000000}, {"Ti6Al4V", 200, 6, 830, 900, 1000000, 90},
                                  {"42CrMo4", 240, 8, 650, 900, 2000000}});
  WriteFatigueDatabase(folder, db, 1);
}

using ldb_fixture::Batch;

// A history as a measurement samples it: the legs between the peaks and
// valleys given (whole numbers), each with 1 to 3 points on its way, the end
// of every second leg held for a second sample. Histories of as many peaks
// and valleys have as many points.
std::vector<std::string> Sampled(const std::vector<int>& peaksAndValleys) {
  std::vector<std::string> values{std::to_string(peaksAndValleys.front())};
  for (size_t leg = 0; leg + 1 < peaksAndValleys.size(); ++leg) {
    const int from = peaksAndValleys[leg], to = peaksAndValleys[leg + 1];
    const int between = 1 + static_cast<int>(leg % 3);
    for (int k = 1; k <= between; ++k) values.push_back(std::to_string(from + (to - from) * k / (between + 1)));
    values.insert(values.end(), 1 + leg % 2, std::to_string(to));
  }
  return values;
}

// The crane history of alpha, sampled: 28 points.
const std::vector<std::string>& AlphaCraneHistory() {
  static const std::vector<std::string> values = Sampled({-80, 120, -40, 100, -60, 110, -20, 90, -80});
  return values;
}

int PointsOf(const std::vector<std::string>& values) { return static_cast<int>(values.size()); }

void AlphaLoadings(const fs::path& folder) {
  Batch history = ldb_fixture::HistoryBatch("Alpha crane history", PointsOf(AlphaCraneHistory()), "120", "-80");
  history.time = "30";
  Batch spectrum = ldb_fixture::SpectrumBatch("Alpha gust spectrum", {{"1", "10"}, {"0.6", "990"}, {"0.3", "99000"}},
                                              "240", "72", "100000");
  const Batch weibull = ldb_fixture::WithStrengths(
      ldb_fixture::DistributionBatch("Alpha road distribution", "-1", "200", "1000", "0.5", "2"), "600", "400", "1.5");
  std::ofstream(folder / "duvdt.dat", std::ios::binary) << ldb_fixture::DatabaseText(-2, {history, spectrum, weibull});
  std::ofstream(folder / "duvhs.1", std::ios::binary)
      << ldb_fixture::HistoryText(std::to_string(PointsOf(AlphaCraneHistory())), "45", AlphaCraneHistory());
}

// Other batches in another order: a spectrum first (its levels listed out
// of order, as a hand-made file may list them), the history second
// (its history in duvhs.2), a Beta distribution without strengths, and a
// second history whose file duvhs.4 has the same length as alpha's duvhs.1.
// Every history is sampled between its peaks and valleys.
void BetaLoadings(const fs::path& folder) {
  const std::vector<std::string> axle = Sampled({-50, 150, 0, 120, -30, 140, -50});
  const std::vector<std::string> crane = Sampled({-90, 90, -10, 60, -70, 80, 0, 40, -90});
  Batch spectrum = ldb_fixture::SpectrumBatch(
      "Beta block spectrum", {{"0.5", "200"}, {"1", "2"}, {"0.25", "2000"}, {"0.8", "20"}}, "300", "0", "2222");
  Batch history = ldb_fixture::HistoryBatch("Beta axle history", PointsOf(axle), "150", "-50");
  history.time = "5";
  const Batch beta = ldb_fixture::DistributionBatch("Beta wave distribution", "0", "160", "10000", "2", "3");
  Batch second = ldb_fixture::HistoryBatch("Beta crane history", PointsOf(crane), "90", "-90");
  second.time = "20";
  std::ofstream(folder / "duvdt.dat", std::ios::binary)
      << ldb_fixture::DatabaseText(-2, {spectrum, history, beta, second});
  std::ofstream(folder / "duvhs.2", std::ios::binary)
      << ldb_fixture::HistoryText(std::to_string(PointsOf(axle)), "5", axle);
  std::ofstream(folder / "duvhs.4", std::ios::binary)
      << ldb_fixture::HistoryText(std::to_string(PointsOf(crane)), "20", crane);
  // A file of the same number as alpha's history, which no batch here names.
  const std::vector<std::string> unnamed = Sampled({-30, 30, -10, 20, -20, 25, -5, 15, -30});
  std::ofstream(folder / "duvhs.1", std::ios::binary)
      << ldb_fixture::HistoryText(std::to_string(PointsOf(unnamed)), "45", unnamed);
}

// A history long enough that its read, its rainflow count and the
// calculation's cycle loop each let events through (the read gives way
// after every 2^18 values, the count after every 2^16 points, the cycle
// loop after every 2^16 cycles): a peak and a valley a cycle, of ranges
// that vary, starting at its minimum (a history starts at an extreme).
constexpr int kLongHistoryPoints = 300000;
constexpr int kLongHistoryPeak = 199;

const std::string& LongHistoryText() {
  static const std::string text = [] {
    std::string t = "Gamma\r\n " + std::to_string(kLongHistoryPoints) + " \r\n 600 \r\n";
    t.reserve(static_cast<size_t>(kLongHistoryPoints) * 8);
    t += " " + std::to_string(-kLongHistoryPeak) + " \r\n";
    for (int j = 2; j <= kLongHistoryPoints; ++j)
      t += " " + std::to_string((j % 2 ? -1 : 1) * (kLongHistoryPeak - 149 + j * 37 % 150)) + " \r\n";
    return t;
  }();
  return text;
}

// A loading database of one history batch, whose history is long.
void GammaLoadings(const fs::path& folder) {
  Batch history = ldb_fixture::HistoryBatch("Gamma long history", kLongHistoryPoints, "199", "-199");
  history.time = "600";
  std::ofstream(folder / "duvdt.dat", std::ios::binary) << ldb_fixture::DatabaseText(-2, {history});
  std::ofstream(folder / "duvhs.1", std::ios::binary) << LongHistoryText();
}

// A batch full of sets, whose names hold commas, a double quote (the file
// holds it as ') and blanks at their ends, as the batch's name does; a
// second batch of one set; a third as a hand-edited file may hold it.
void DeltaMaterials(const fs::path& folder) {
  FatigueDatabase db;
  PutFatigueBatch(db, 1, "Delta plates, \"rolled\" ",
                  {{"S275, N ", 60, 4.5f, 275, 430, 2000000},
                   {" S420 M", 70, 5, 420, 520, 2000000},
                   {"S460 \"Q\"", 75, 5.5f, 460, 550, 1000000},
                   {"P355, NL1", 55, 4, 355, 490, 2000000},
                   {"S690 QL ", 90, 6, 690, 770, 1000000, 97.7f},
                   {"S960, QL", 100, 7, 960, 980, 1000000}});
  PutFatigueBatch(db, 2, "Delta castings", {{"GJS-400, 'ferritic'", 45, 5, 250, 400, 2000000}});
  // Edited by hand: names that differ only in a blank at their end or in
  // double quotes, each another set; and sets of a Pn that no set taken
  // into a job may have (the editor and the browser refuse them).
  PutFatigueBatch(db, 3, "Delta castings, edited by hand",
                  {{"GJS-600", 50, 5, 370, 600, 2000000},
                   {"GJS-600 ", 52, 5, 370, 600, 2000000},
                   {"\"GJS-700\"", 55, 5, 420, 700, 2000000},
                   {"GJS-700", 57, 5, 420, 700, 2000000},
                   {"GJS \"800\"", 60, 5, 480, 800, 2000000, 0.0f},
                   {"GJS-800 ", 62, 5, 480, 800, 2000000, 100.0f}});
  WriteFatigueDatabase(folder, db, 3);
}

// The points of delta's long history, sampled as a measurement is: legs
// that rise and fall between -75 and 125 (25 to 100 above and below 25),
// with 1 to 6 points on the way, now and then a peak, a valley or a point on
// the way held for several samples; starting and ending at its minimum.
std::vector<std::string> DeltaHistoryValues() {
  const auto points = static_cast<size_t>(kDeltaHistoryPoints);
  std::vector<std::string> values;
  values.reserve(points);
  int from = -75;
  for (int leg = 0; values.size() < points; ++leg) {
    const int swing = 25 * (1 + leg / 2 % 4);
    const int to = leg % 2 == 0 ? 25 + swing : 25 - swing;
    const int between = 1 + leg % 6;
    for (int k = 0; k <= between; ++k) {
      const int held = k == 0 && leg % 5 == 4 ? 3 : k == between && leg % 7 == 3 ? 4 : 1;
      values.insert(values.end(), held, std::to_string(from + (to - from) * k / (between + 1)));
    }
    from = to;
  }
  values.resize(points);
  values.front() = values.back() = "-75";
  return values;
}

// A file that names each batch's quantity: a long history (duvhs.1), a
// strain history in micro-strain (duvhs.2) and a spectrum without a level
// at 1, as a hand-made file may hold it (levels of 200, 140 and 80 MPa,
// written relative to an upper stress of 160 MPa); names with commas,
// quotes and a blank at the end.
void DeltaLoadings(const fs::path& folder) {
  Batch longHistory = ldb_fixture::HistoryBatch(kDeltaLongHistory, kDeltaHistoryPoints, "125", "-75");
  longHistory.time = "600";
  Batch strain = ldb_fixture::HistoryBatch(kDeltaStrainHistory, 7, "600", "-200");
  strain.quantity = "Strain";
  strain.time = "15";
  const Batch spectrum = ldb_fixture::SpectrumBatch("Delta block spectrum, 'B' ",
                                                    {{"1.25", "5"}, {"0.875", "50"}, {"0.5", "500"}}, "160", "20", "555");
  std::ofstream(folder / "duvdt.dat", std::ios::binary)
      << ldb_fixture::DatabaseText(-3, {longHistory, strain, spectrum});
  std::ofstream(folder / "duvhs.1", std::ios::binary)
      << ldb_fixture::HistoryText(std::to_string(kDeltaHistoryPoints), "600", DeltaHistoryValues());
  std::ofstream(folder / "duvhs.2", std::ios::binary)
      << ldb_fixture::HistoryText("7", "15", {"-200", "600", "100", "450", "-100", "500", "-200"});
}

}  // namespace

RoadFolders::RoadFolders() {
  for (const char* name : {"alpha", "beta", "gamma", "delta", "empty"}) fs::create_directory(root() / name);
  AlphaMaterials(root() / "alpha");
  AlphaLoadings(root() / "alpha");
  BetaMaterials(root() / "beta");
  BetaLoadings(root() / "beta");
  GammaLoadings(root() / "gamma");
  DeltaMaterials(root() / "delta");
  DeltaLoadings(root() / "delta");
  WriteHandMadeJobs(root().string());
}

RoadFolders::~RoadFolders() {
  const char* keep = std::getenv("ROADS_KEEP");
  if (!keep || !*keep) return;
  std::error_code ec;
  fs::remove_all(keep, ec);
  fs::copy(root(), keep, fs::copy_options::recursive, ec);
}

namespace {
const char* const kOrigins[] = {"Alpha", "Beta", "Gamma", "Delta"};
}

std::string DatabaseOrigin(const std::string& firstBatchName) {
  for (const char* origin : kOrigins)
    if (firstBatchName.rfind(origin, 0) == 0) return origin;
  return "";
}

namespace {
// The one user whose batch names the file holds; "" for none or more than one.
std::string OriginInFile(const fs::path& file) {
  const std::string bytes = FileBytes(file);
  std::string found;
  for (const char* origin : kOrigins) {
    if (bytes.find(std::string(origin) + " ") == std::string::npos) continue;
    if (!found.empty()) return "";
    found = origin;
  }
  return found;
}
}  // namespace

std::string HistoryFileOfBatch(const std::string& batchName) {
  static const std::pair<const char*, const char*> kHistories[] = {
      {"Alpha crane history", "alpha/duvhs.1"}, {"Beta axle history", "beta/duvhs.2"}, {"Beta crane history", "beta/duvhs.4"},
      {"Gamma long history", "gamma/duvhs.1"}, {kDeltaLongHistory, "delta/duvhs.1"},
      {kDeltaStrainHistory, "delta/duvhs.2"}};
  for (const auto& [name, file] : kHistories)
    if (batchName == name) return file;
  return "";
}

std::vector<std::string> DatabaseFiles() {
  std::vector<std::string> files;
  for (const char* folder : kRoadFolders)
    for (const char* file : {"duvak.dat", "duvdt.dat"}) files.push_back((fs::path(folder) / file).lexically_normal().string());
  return files;
}

std::string FatigueFileOrigin(const fs::path& folder) { return OriginInFile(folder / "duvak.dat"); }
std::string LoadingFileOrigin(const fs::path& folder) { return OriginInFile(folder / "duvdt.dat"); }

}  // namespace roads
