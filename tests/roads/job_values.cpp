#include "roads/job_values.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/ui/text_box.h"
#include "program_state.h"
#include "shell/job_file_format.h"

namespace roads {

std::string JobText(const ProgramState& s) { return JobFileBytes(JobFileOf(s)); }

namespace {

// The items of a record: numbers and texts, split at blanks and commas
// outside double quotes.
std::vector<std::string> Items(const std::string& line) {
  std::vector<std::string> items;
  std::string item;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (!quoted && (c == ' ' || c == ',' || c == '\r')) {
      if (!item.empty()) items.push_back(item);
      item.clear();
    } else {
      item += c;
    }
  }
  if (!item.empty()) items.push_back(item);
  return items;
}

std::vector<std::string> Records(const std::string& text) {
  std::vector<std::string> records;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) records.push_back(line);
  return records;
}

bool Number(const std::string& item, double& v) {
  char* end = nullptr;
  v = std::strtod(item.c_str(), &end);
  return end && *end == '\0' && !item.empty();
}

}  // namespace

JobDifference CompareJobs(const std::string& before, const std::string& after, double relative, double absolute) {
  JobDifference d;
  const std::vector<std::string> a = Records(before), b = Records(after);
  if (a.size() != b.size()) {
    d.any = true;
    d.beyond = "the job has " + std::to_string(b.size()) + " records instead of " + std::to_string(a.size());
    d.items.push_back(d.beyond);
    return d;
  }
  for (size_t r = 0; r < a.size(); ++r) {
    if (a[r] == b[r]) continue;
    d.any = true;
    const std::vector<std::string> x = Items(a[r]), y = Items(b[r]);
    const std::string where = "record " + std::to_string(r + 1);
    if (x.size() != y.size()) {
      d.items.push_back(where + " reads \"" + b[r] + "\" instead of \"" + a[r] + "\"");
      continue;
    }
    for (size_t i = 0; i < x.size(); ++i) {
      if (x[i] == y[i]) continue;
      double u = 0, v = 0;
      const bool numbers = Number(x[i], u) && Number(y[i], v);
      const double allowed = std::max(relative * std::max(std::fabs(u), std::fabs(v)), absolute);
      if (!numbers || std::fabs(u - v) > allowed)
        d.items.push_back(where + ", item " + std::to_string(i + 1) + ": " + y[i] + " instead of " + x[i]);
    }
  }
  if (!d.items.empty()) d.beyond = d.items.front();
  return d;
}

std::string WithMaterialTypedIn(const std::string& text) {
  constexpr int kMaterialSourceRecord = 10;
  size_t at = 0;
  for (int r = 1; r < kMaterialSourceRecord && at != std::string::npos; ++r) {
    at = text.find('\n', at);
    if (at != std::string::npos) ++at;
  }
  if (at == std::string::npos) return text;
  const size_t item = text.find_first_not_of(' ', at);
  if (item == std::string::npos || text.compare(item, 2, "1 ") != 0) return text;
  std::string typedIn = text;
  typedIn[item] = '2';
  return typedIn;
}

std::vector<std::string> ResaveDifferences(const std::string& saved, const std::string& again, bool setGone) {
  const std::string expected = setGone ? WithMaterialTypedIn(saved) : saved;
  if (again == expected) return {};
  std::vector<std::string> items = CompareJobs(expected, again, 0, 0).items;
  // Blanks or line ends the items do not show still make another file.
  if (items.empty()) items.push_back("the same items in other bytes");
  return items;
}

bool ShownRounding(const std::string& text, double& value, double& halfUnit) {
  size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return false;
  size_t end = text.find_last_not_of(' ');
  const std::string t = text.substr(start, end - start + 1);
  if (!Number(t, value)) return false;
  const size_t e = t.find_first_of("Ee");
  const std::string mantissa = t.substr(0, e);
  const int exponent = e == std::string::npos ? 0 : std::atoi(t.c_str() + e + 1);
  const size_t point = mantissa.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  halfUnit = 0.5 * std::pow(10.0, exponent - decimals);
  return true;
}

// A typed Weibull's or log-normal's largest range is worked out from its Q and R
// (loading/distribution_shape.cpp: a Weibull's Q x (-ln 0.0002)^(1/R), a
// log-normal's e^(Q + R^2/2 + 3.3 R)); Q or R retyped within its box's
// rounding moves that range by the law's sensitivity to them, which is more
// than the box's own relative rounding: a log-normal's Q is a logarithm, whose
// absolute rounding is the range's relative one.
double RoundingOfWhatFollows(const ProgramState& s, const TextBox& box, double value, double half) {
  const double relative = value != 0 ? half / std::fabs(value) : 0;
  const LoadingData& l = s.loadingData;
  if (box.Name() != "DTt" || s.loadingDbState.LoadingSource != 2) return relative;
  const double r = std::fabs(l.DistR);
  double logarithmic = 0;  // the rounding of ln(largest range)
  if (l.DistributionType == 3) logarithmic = box.Index() == 0 ? half : half * (r + 3.3);
  if (l.DistributionType == 2 && box.Index() == 1 && r > half)
    logarithmic = std::log(-std::log(0.0002)) * half / ((r - half) * (r - half));
  return std::max(relative, std::expm1(logarithmic));
}

}  // namespace roads
