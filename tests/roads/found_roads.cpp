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
      {"OpenLeavesNoDatabaseBrowserUp",
       // The material browser left up over Open listed the database of the
       // job's folder beside the other folder the data services showed.
       R"(road of seed 60385, 11 steps:
  1. menu mnu_fatigue "&Analysis > &Material Data..."
  2. folder list to "alpha"
  3. click cmd_data_do "&OK"
  4. click cmd_data_do "&OK"
  5. click cmd_fatigue_Db_OK "&Select"
  6. save the job as "job_1.sns"
  7. menu mnu_fatigue "&Analysis > &Material Data..."
  8. folder list to "beta"
  9. click cmd_data_do "&OK"
  10. click cmd_data_do "&OK"
  11. open the job "job_1.sns"
)"},
  };
  return roads;
}

}  // namespace roads
