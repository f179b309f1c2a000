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
      {"ASpectrumOnAWeibullBatchShowsItsOwnFrame",
       // The Weibull batch's distribution frame stayed on show (and took a typed R) for a spectrum
       // waiting for its batch; found ending in an R typed there, which is out of reach now.
       R"(road of seed 301198, 13 steps:
  1. click Cmd_analysis_next "&Next"
  2. menu mnu_target "&Analysis > Define &Problem..."
  3. click chk_beta_distrib "Distribution"
  4. click cmd_analysis_done "&OK"
  5. menu mnu_loading "&Analysis > &Loading Data..."
  6. folder list to "alpha"
  7. click cmd_data_do "&OK"
  8. click cmd_data_do "&OK"
  9. click Cmd_Load_Db_Prev "&Previous"
  10. click Cmd_Load_Db_OK "&Select"
  11. menu mnu_target "&Analysis > Define &Problem..."
  12. click chk_spectrum "Spectrum"
  13. click Cmd_analysis_next "&Next"
)"},
      {"ASpectrumOnADistributionBatchShowsItsOwnFrame",
       // The distribution frame of the batch stayed on show for a spectrum
       // waiting for its batch, where the job opened anew shows the spectrum frame.
       R"(road of seed 304463, 12 steps:
  1. click chk_beta_distrib "Distribution"
  2. click Cmd_analysis_next "&Next"
  3. menu mnu_loading "&Analysis > &Loading Data..."
  4. folder list to "beta"
  5. click cmd_data_do "&OK"
  6. click cmd_data_do "&OK"
  7. click Cmd_Load_Db_Prev "&Previous"
  8. click Cmd_Load_Db_Prev "&Previous"
  9. click Cmd_Load_Db_OK "&Select"
  10. menu mnu_target "&Analysis > Define &Problem..."
  11. click chk_spectrum "Spectrum"
  12. click Cmd_analysis_next "&Next"
)"},
      {"TheTakenBatchsStrengthsFollowUSUnitsAfterAnotherDatabaseWasRead",
       // After another folder's database was read, US units left the batch's
       // strengths in MPa ("Su=600"); the job opened anew shows them in ksi.
       R"(road of seed 304278, 11 steps:
  1. click chk_beta_distrib "Distribution"
  2. click cmd_analysis_done "&OK"
  3. menu mnu_loading "&Analysis > &Loading Data..."
  4. folder list to "alpha"
  5. click cmd_data_do "&OK"
  6. click cmd_data_do "&OK"
  7. click Cmd_Load_Db_Prev "&Previous"
  8. click Cmd_Load_Db_OK "&Select"
  9. folder list to "beta"
  10. click cmd_data_do "&OK"
  11. menu mnu_US "&Settings > &Units > U&S"
)"},
      {"ThePlainSpecimensBatchStrengthsFollowUSUnitsAfterAnotherDatabaseWasRead",
       // As above, for a plain specimen's text without Kf, on a local-approach
       // spectrum job: the text kept "Su=600, Sy=400" in US units.
       R"(road of seed 12409, 16 steps:
  1. click chk_spectrum "Spectrum"
  2. click Cmd_analysis_next "&Next"
  3. folder list to "alpha"
  4. click cmd_data_do "&OK"
  5. menu mnu_target "&Analysis > Define &Problem..."
  6. click chk_beta_distrib "Distribution"
  7. click chk_local "Local Strs/Strn"
  8. click cmd_analysis_done "&OK"
  9. menu mnu_loading "&Analysis > &Loading Data..."
  10. click cmd_data_do "&OK"
  11. click Cmd_Load_Db_Next "&Next"
  12. click Cmd_Load_Db_Next "&Next"
  13. click Cmd_Load_Db_OK "&Select"
  14. folder list to "beta"
  15. click cmd_data_do "&OK"
  16. menu mnu_US "&Settings > &Units > U&S"
)"},
  };
  return roads;
}

}  // namespace roads
