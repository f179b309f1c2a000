#pragma once

// The test data files a road saves, checked at its end: each file's set is
// kept as it was in the program when the file was written (by the editor's
// "&New" or "O&pen" after "Yes", or by its "&OK", which writes the fit's set
// beside the database), and the last one saved is opened in the editor of a
// program started anew ("test-data"): the same points, flags, strengths,
// ratio, header texts and name, and the same fitted line.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "roads/road.h"
#include "roads/road_failure.h"
#include "testdata/test_data_records.h"

namespace roads {

class RoadRun;
class RoadUser;

class TestDataSaves {
 public:
  // After every step of the road.
  void AfterStep(RoadUser& user, const Step& step);
  bool any() const { return last_.has_value(); }

  // The last file saved, opened anew (its failure, if any).
  MaybeFailure CheckOpenedAnew(RoadRun& run, RoadUser& made) const;

 private:
  struct Saved {
    std::string file;  // relative to the road's folder
    std::string bytes;
    TestDataSet set;
  };
  std::optional<Saved> last_;
  std::map<std::string, std::string> written_;  // each file's bytes as the road last wrote them
};

// Every difference of points, texts and fit between the set saved and the
// set read back from its file ("" none). `named`: the file bears the set's name.
std::string TestDataDifference(const TestDataSet& saved, const TestDataSet& opened, bool named);

}  // namespace roads
