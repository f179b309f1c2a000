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
      {"ADistributionKeptOnASpectrumBatchWaitsWithoutItsFrame",
       // The distribution frame showed the spectrum batch as a distribution
       // of Q = R = 0; its block-volume box answered its own text with "(Q < 0)".
       R"(road of seed 12451, 9 steps:
  1. click chk_spectrum "Spectrum"
  2. click Cmd_analysis_next "&Next"
  3. folder list to "beta"
  4. click cmd_data_do "&OK"
  5. click cmd_data_do "&OK"
  6. click Cmd_Load_Db_OK "&Select"
  7. menu mnu_target "&Analysis > Define &Problem..."
  8. click chk_beta_distrib "Distribution"
  9. click Cmd_analysis_next "&Next" [answer No]
)"},
      {"ADistributionKeptOnAHistoryBatchWaitsWithoutItsFrame",
       // As above with a history batch, whose block volume of 0 the box showed.
       R"(road of seed 300591, 9 steps:
  1. click chk_history "History"
  2. click Cmd_analysis_next "&Next"
  3. folder list to "alpha"
  4. click cmd_data_do "&OK"
  5. click cmd_data_do "&OK"
  6. click Cmd_Load_Db_OK "&Select"
  7. menu mnu_target "&Analysis > Define &Problem..."
  8. click chk_beta_distrib "Distribution"
  9. click Cmd_analysis_next "&Next" [answer No]
)"},
      {"ADistributionKeptOnABatchInTheInputViewWaitsWithoutItsFrame",
       // The input view already up: the program that made the job showed the
       // batch as a distribution of Q = 0 too.
       R"(road of seed 304858, 11 steps:
  1. menu mnu_loading "&Analysis > &Loading Data..."
  2. folder list to "beta"
  3. click cmd_data_do "&OK"
  4. menu mnu_target "&Analysis > Define &Problem..."
  5. click Cmd_analysis_next "Next"
  6. menu mnu_loading "&Analysis > &Loading Data..."
  7. click cmd_data_do "&OK"
  8. click Cmd_Load_Db_OK "&Select"
  9. menu mnu_target "&Analysis > Define &Problem..."
  10. click chk_beta_distrib "Distribution"
  11. click Cmd_analysis_next "&Next" [answer No]
)"},
      {"CancelLeavesADistributionKeptOnASpectrumBatchWaiting",
       // Cancel of the problem definition made the waiting distribution ready:
       // Calculate gave an infinite life from Q = R = 0, the job opened anew none.
       R"(road of seed 12451, 11 steps:
  1. click chk_spectrum "Spectrum"
  2. click Cmd_analysis_next "&Next"
  3. folder list to "beta"
  4. click cmd_data_do "&OK"
  5. click cmd_data_do "&OK"
  6. click Cmd_Load_Db_OK "&Select"
  7. menu mnu_target "&Analysis > Define &Problem..."
  8. click chk_beta_distrib "Distribution"
  9. click Cmd_analysis_next "&Next" [answer No]
  10. menu mnu_target "&Analysis > Define &Problem..."
  11. click cmd_analysis_cancel "&Cancel"
)"},
  };
  return roads;
}

}  // namespace roads
