#include "roads/found_roads.h"

namespace roads {

const std::vector<FoundRoad>& FoundRoads() {
  static const std::vector<FoundRoad> roads = {
      {"LowerEndOfALoadLevelMasterCurveShownAsSettled",
       // The lower end of the master curve showed the batch's range while
       // the calculation and the job took the typed range it was settled to.
       R"(road of seed 70297, 13 steps:
  1. click chk_beta_distrib "Distribution"
  2. click Cmd_analysis_next "&Next"
  3. menu mnu_loading "&Analysis > &Loading Data..."
  4. folder list to "beta"
  5. click cmd_data_do "&OK"
  6. click cmd_data_do "&OK"
  7. click Cmd_Load_Db_Next "&Next"
  8. click Cmd_Load_Db_Next "&Next"
  9. click Cmd_Load_Db_OK "&Select"
  10. menu mnu_target "&Analysis > Define &Problem..."
  11. type "150" into DTSmaxt(1)
  12. click chk_master "Master Curve"
  13. click cmd_analysis_done "&OK"
)"},
      {"AMinimumBelowZeroReadAsAMeanOnAReopenedMasterCurveIsZero",
       // The range/amplitude switch read the minimum of -50 as a mean of -50,
       // which the mean box then refused as its own text.
       R"(road of seed 301231, 7 steps:
  1. click chk_master "Master Curve"
  2. click chk_spectrum "Spectrum"
  3. click cmd_analysis_done "&OK"
  4. save the job as "job_1.sns"
  5. open the job "job_1.sns"
  6. click SSmean
  7. click SSrng(1)
)"},
      {"TheMinimumOfAMasterCurvesMeanKeepsTheLowerEndsMeanAtZero",
       // The mean of 0 became the minimum of the upper end (-100), which left
       // the lower end of 120 with a negative mean: its box refused it.
       R"(road of seed 60921, 15 steps:
  1. click chk_master "Master Curve"
  2. click chk_spectrum "Spectrum"
  3. click Cmd_analysis_next "&Next"
  4. folder list to "alpha"
  5. click cmd_data_do "&OK"
  6. click cmd_data_do "&OK"
  7. click Cmd_Load_Db_Next "&Next"
  8. click Cmd_Load_Db_OK "&Select"
  9. click cmd_data_next "&Next"
  10. menu mnu_loading "&Analysis > &Loading Data..."
  11. folder list to "."
  12. click cmd_data_do "&OK" [answer OK]
  13. type "60" into SSmaxt(1)
  14. type "100" into SSmaxt(0)
  15. click SSmean
)"},
  };
  return roads;
}

}  // namespace roads
