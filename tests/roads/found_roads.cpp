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
      {"AJobOpenedUnderTheAboutBoxShowsItsEnduranceLimit",
       // Open under the About box left the input view of the job replaced on
       // show: the endurance limit typed there stayed in its box.
       R"(road of seed 303669, 6 steps:
  1. click chk_unnotch "Plain Specimen"
  2. click Cmd_analysis_next "&Next"
  3. save the job as "job_1.sns"
  4. menu mnu_about "&Help > About DUVAK..."
  5. type "40" into SNset(0)
  6. open the job "job_1.sns"
)"},
      {"AJobOpenedUnderTheAboutBoxShowsItsNotchFactor",
       // The notch factor typed before About stayed on show after the job
       // was opened again under it, while the job held the file's.
       R"(road of seed 302312, 5 steps:
  1. save the job as "job_1.sns"
  2. open the job "job_1.sns"
  3. type "2" into DBmset(2)
  4. menu mnu_about "&Help > About DUVAK..."
  5. open the job "job_1.sns"
)"},
      {"AboutOverTheLoadingDatabaseGivesBackTheDistributionDiagram",
       // About over the loading database hid the input view's distribution
       // frame under it, and closing About did not show it again.
       R"(road of seed 304200, 10 steps:
  1. click chk_end_limit "Probabilistic"
  2. click chk_beta_distrib "Distribution"
  3. click cmd_analysis_done "&OK"
  4. menu mnu_calculations "&Run > Check/Change &Input Data..."
  5. menu mnu_loading "&Analysis > &Loading Data..."
  6. folder list to "beta"
  7. click cmd_data_do "&OK"
  8. click cmd_data_do "&OK"
  9. click dN_distr(0) { click second window's chk_distr(4) "Weibull" }
  10. menu mnu_about "&Help > About DUVAK..."
)"},
      {"AJobOpenedUnderTheColourSettingsShowsItsNotchFactor",
       // Made by hand beside the About roads: Open under the colour settings
       // left the notch factor typed before on show, as under About.
       R"(road of seed 0, 5 steps:
  1. save the job as "job_1.sns"
  2. open the job "job_1.sns"
  3. type "2" into DBmset(2)
  4. menu mnu_settings "&Settings > &Colors..."
  5. open the job "job_1.sns"
)"},
      {"AJobOpenedUnderTheSimulationOptionsShowsItsInputView",
       // Made by hand beside the About roads: Open under the simulation
       // options left the probabilistic job's input view on show.
       R"(road of seed 0, 8 steps:
  1. click cmd_analysis_done "&OK"
  2. save the job as "job_1.sns"
  3. menu mnu_target "&Analysis > Define &Problem..."
  4. click chk_end_limit "Probabilistic"
  5. click cmd_analysis_done "&OK"
  6. menu mnu_calculations "&Run > Check/Change &Input Data..."
  7. menu mnu_calculate "&Run > &Calculate"
  8. open the job "job_1.sns"
)"},
  };
  return roads;
}

}  // namespace roads
