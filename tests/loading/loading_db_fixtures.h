#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/turning_points_of.h"

// Loading database and stress history files written item by item as the
// files lay them out, with the numbers as texts (so that a test can put
// "2.5" or "abc" where a number stands).
namespace ldb_fixture {

// One batch of "duvdt.dat".
struct Batch {
  std::string quantity = "Stress";  // written only in a file of marker -3
  std::string time = "10", levels = "0", points = "0", historyMax = "0", historyMin = "0";
  std::vector<std::pair<std::string, std::string>> pairs;  // level stress, level cycles
  std::string upper = "0", lower = "0", blockCycles = "0", q = "0", r = "0", su = "0";
  std::string name = "Batch";
  std::string kind = "0";  // with two unused numbers before it, in a file of a negative marker
  std::string sy = "0", kf = "0";  // in a file of marker -2 or lower
};

inline std::string BatchText(int marker, const Batch& b) {
  std::string t;
  if (marker == -3) t += "\"" + b.quantity + "\"\r\n";
  t += b.time + "," + b.levels + "," + b.points + "," + b.historyMax + "," + b.historyMin + "\r\n";
  for (const auto& [stress, cycles] : b.pairs) t += stress + "," + cycles + "\r\n";
  t += b.upper + "," + b.lower + "," + b.blockCycles + "," + b.q + "," + b.r + "," + b.su + ",\"" + b.name + "\"\r\n";
  if (marker < 0) t += "0,0," + b.kind + "\r\n";
  if (marker <= -2) t += b.sy + "," + b.kf + "\r\n";
  return t;
}

// The whole file: the marker and then the count, or (marker above 0) the
// count alone; `count` -1 writes the number of batches given.
inline std::string DatabaseText(int marker, const std::vector<Batch>& batches, int count = -1) {
  const std::string n = std::to_string(count < 0 ? static_cast<int>(batches.size()) : count);
  std::string t = marker > 0 ? n + "\r\n" : std::to_string(marker) + "\r\n" + n + "\r\n";
  for (const Batch& b : batches) t += BatchText(marker, b);
  return t;
}

// A history batch of n points (extremes as given), of quantity "Stress".
inline Batch HistoryBatch(const std::string& name, int n, const std::string& max, const std::string& min) {
  Batch b;
  b.name = name;
  b.points = std::to_string(n);
  b.historyMax = max;
  b.historyMin = min;
  return b;
}

// A block spectrum of levels (relative stress, cycles) with its upper and
// lower range and cycles per block.
inline Batch SpectrumBatch(const std::string& name, std::vector<std::pair<std::string, std::string>> levels,
                           const std::string& upper, const std::string& lower, const std::string& cycles) {
  Batch b;
  b.name = name;
  b.levels = std::to_string(levels.size());
  b.pairs = std::move(levels);
  b.upper = upper;
  b.lower = lower;
  b.blockCycles = cycles;
  return b;
}

// A distribution of `kind` (the file's code: 0 Beta, -1 Weibull) with its
// largest range, cycles per block and parameters Q and R.
inline Batch DistributionBatch(const std::string& name, const std::string& kind, const std::string& upper,
                               const std::string& cycles, const std::string& q, const std::string& r) {
  Batch b;
  b.name = name;
  b.kind = kind;
  b.upper = upper;
  b.blockCycles = cycles;
  b.q = q;
  b.r = r;
  return b;
}

// A distribution with the strengths the batch names (Su, Sy, Kf).
inline Batch WithStrengths(Batch b, const std::string& su, const std::string& sy, const std::string& kf) {
  b.su = su;
  b.sy = sy;
  b.kf = kf;
  return b;
}

// "duvhs.k": title, count, record time and the values, one a line as the
// runtime prints them.
inline std::string HistoryText(const std::string& count, const std::string& time,
                               const std::vector<std::string>& values, const std::string& title = "History") {
  std::string t = title + "\r\n " + count + " \r\n " + time + " \r\n";
  for (const std::string& v : values) t += " " + v + " \r\n";
  return t;
}

// The loading database of the user roads ("duvdt.dat" of marker -2): batch
// 1 a history of 9 points with its record time, 2 a block spectrum of 3
// levels without distribution, 3 a Weibull distribution of 1000 cycles a
// block with strengths (other cycles per block where given).
inline std::string ThreeBatchesText(const std::string& spectrumCycles = "100000",
                                    const std::string& distributionCycles = "1000") {
  Batch history = HistoryBatch("Crane history", 9, "120", "-80");
  history.time = "30";
  Batch spectrum =
      SpectrumBatch("Gust spectrum", {{"1", "10"}, {"0.6", "990"}, {"0.3", "99000"}}, "240", "72", spectrumCycles);
  const Batch distribution = WithStrengths(
      DistributionBatch("Road distribution", "-1", "200", distributionCycles, "0.5", "2"), "600", "400", "1.5");
  return DatabaseText(-2, {history, spectrum, distribution});
}

// The history of batch 1 ("duvhs.1"): it starts at its minimum.
inline std::string ThreeBatchesHistoryText() {
  return HistoryText("9", "45", {"-80", "120", "-40", "100", "-60", "110", "-20", "90", "-80"});
}

// Both files of the user roads' loading database in `folder`, made here.
inline void PutThreeBatches(const std::filesystem::path& folder) {
  std::filesystem::create_directory(folder);
  std::ofstream(folder / "duvdt.dat", std::ios::binary) << ThreeBatchesText();
  std::ofstream(folder / "duvhs.1", std::ios::binary) << ThreeBatchesHistoryText();
}

// A loading database in `folder` (made here where missing) whose one batch,
// "Long history", is a history of `n` points between -500 and 499, each a
// peak or a valley, starting at -500, with a record time of 4 ("duvdt.dat"
// and "duvhs.1"): long enough that reading it, counting it and the damage of
// its cycles let events through.
inline void PutLongHistory(const std::filesystem::path& folder, int n) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "duvdt.dat", std::ios::binary)
      << DatabaseText(-2, {HistoryBatch("Long history", n, "499", "-500")});
  std::string text = "Long\r\n " + std::to_string(n) + " \r\n 4 \r\n -500 \r\n";
  for (int j = 2; j <= n; ++j) text += " " + std::to_string(j % 2 ? j % 400 - 500 : 499 - j % 400) + " \r\n";
  std::ofstream(folder / "duvhs.1", std::ios::binary) << text;
}

// A history as measured: a sine of range 200 about a mean of 20 (whole
// numbers from -80 to 120), sampled 24 times a period over 20 periods, each
// value now and then held for a second or third sample; it starts and ends
// at its maximum.
inline std::vector<float> SampledSineValues() {
  std::vector<float> values;
  for (int i = 0; i <= 20 * 24; ++i) {
    const float v = std::round(20.0f + 100.0f * static_cast<float>(std::cos(i * 3.14159265358979 / 12)));
    values.insert(values.end(), 1 + (i % 5 == 3) + (i % 11 == 7), v);
  }
  return values;
}

// A loading database of two history batches of the same record time: 1
// "Sampled history", the SampledSineValues, and 2 "Its turning points", the
// same history given as its turning points (by the tests' own reduction).
inline void PutSampledHistoryAndItsTurningPoints(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const std::vector<float> sampled = SampledSineValues(), turning = TurningPointsOf(sampled);
  Batch first = HistoryBatch("Sampled history", static_cast<int>(sampled.size()), "120", "-80");
  Batch second = HistoryBatch("Its turning points", static_cast<int>(turning.size()), "120", "-80");
  first.time = second.time = "30";
  std::ofstream(folder / "duvdt.dat", std::ios::binary) << DatabaseText(-2, {first, second});
  int file = 0;
  for (const std::vector<float>* history : {&sampled, &turning}) {
    std::vector<std::string> texts;
    for (float v : *history) texts.push_back(std::to_string(static_cast<int>(v)));
    std::ofstream(folder / ("duvhs." + std::to_string(++file)), std::ios::binary)
        << HistoryText(std::to_string(texts.size()), "30", texts);
  }
}

}  // namespace ldb_fixture
