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
      {"EqualEnduranceLimitEndsInUsUnitsTakeBackTheirOwnTexts",
       // The upper Se of a master curve over Se refused its own text in ksi:
       // equal ends read back a rounding apart, as a range running backwards.
       R"(road of seed 304956, 15 steps:
  1. click chk_master "Master Curve"
  2. click cmd_analysis_done "&OK"
  3. menu mnu_fatigue "&Analysis > &Material Data..."
  4. folder list to "alpha"
  5. click cmd_data_do "&OK"
  6. menu mnu_target "&Analysis > Define &Problem..."
  7. click chk_end_limit "Endurace Limit"
  8. click chk_history "History"
  9. click cmd_analysis_done "&OK"
  10. save the job as "job_1.sns"
  11. open the job "job_1.sns"
  12. menu mnu_fatigue "&Analysis > &Material Data..."
  13. click cmd_data_do "&OK"
  14. click cmd_fatigue_Db_OK "&Select"
  15. menu mnu_US "&Settings > &Units > U&S"
)"},
      {"AJobOpenedOverTheSimulationOptionsShowsItsOwnEnduranceLimit",
       // A job opened while the simulation options held the window kept the
       // Se typed before on show: the input view of the job read never came.
       R"(road of seed 303308, 6 steps:
  1. click chk_end_limit "Probabilistic"
  2. click Cmd_analysis_next "&Next"
  3. save the job as "job_1.sns"
  4. menu mnu_calculate "&Run > &Calculate"
  5. type "40" into SNset(0)
  6. open the job "job_1.sns"
)"},
      {"AMasterCurveThatCracksAtOnceHoldsLifeZeroAtEachPoint",
       // A master curve cracked at once by the overload answer kept the points
       // of an earlier calculation, and a program started anew reported zeros.
       R"(road of seed 303065, 9 steps:
  1. click chk_local "Local Strs/Strn"
  2. click chk_master "Master Curve"
  3. click cmd_analysis_done "&OK"
  4. menu mnu_US "&Settings > &Units > U&S"
  5. menu mnu_calculations "&Run > Check/Change &Input Data..."
  6. menu mnu_fatigue "&Analysis > &Material Data..."
  7. type "100" into SSmaxt(0)
  8. click cmd_data_next "&Run" [answer Yes]
  9. menu mnu_fatigue "&Analysis > &Material Data..."
)"},
  };
  return roads;
}

}  // namespace roads
