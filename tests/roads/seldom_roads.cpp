#include "roads/seldom_roads.h"

namespace roads {

const std::vector<FoundRoad>& SeldomRoads() {
  static const std::vector<FoundRoad> roads = {
      {"ColoursChosenTakeEffectAtOKAndComeBackAtCancel",
       // Black keeps a colour, a chooser cancelled changes none; the
       // diagrams take the colours at OK; the About box covers the frame
       // without closing it, and Cancel takes back the colours before.
       R"(road of seed 0, 11 steps:
  1. click cmd_analysis_done "&OK"
  2. menu mnu_settings "&Settings > &Colors..."
  3. click Graphics(1) choosing the colour "#c0e0ff"
  4. click Graphics(6) choosing the colour "#000000"
  5. click Graphics(3)
  6. click cmd_settings_done "&OK"
  7. menu mnu_settings "&Settings > &Colors..."
  8. click Graphics(2) choosing the colour "#a0ffc0"
  9. menu mnu_about "&Help > About DUVAK..."
  10. click cmd_about "&OK"
  11. click cmd_settings_cancel "&Cancel"
)"},
      {"TheMeanBoxLabelOfASpectrumShownAsADistributionSwitchesMeanAndMinimum",
       // The spectrum batch shown as a distribution by its diagram's popup; the
       // label of its mean box switches the box between mean and minimum.
       R"(road of seed 0, 10 steps:
  1. click chk_spectrum "Spectrum"
  2. click cmd_analysis_done "&OK"
  3. menu mnu_loading "&Analysis > &Loading Data..."
  4. folder list to "beta"
  5. click cmd_data_do "&OK"
  6. click cmd_data_do "&OK"
  7. click Cmd_Load_Db_OK "&Select"
  8. click cmd_data_next "&Next"
  9. right-click Pic_Spectr, choose "Display Loading &Distribution"
  10. click DTmean
)"},
      {"TheLifeLabelOfAMasterCurveOffersTheLifeUnits",
       // A master curve over a spectrum batch: its life label's popup gives the
       // life in blocks, and closed without a choice changes nothing.
       R"(road of seed 0, 13 steps:
  1. click chk_spectrum "Spectrum"
  2. click chk_master "Master Curve"
  3. click cmd_analysis_done "&OK"
  4. menu mnu_loading "&Analysis > &Loading Data..."
  5. folder list to "beta"
  6. click cmd_data_do "&OK"
  7. click cmd_data_do "&OK"
  8. click Cmd_Load_Db_OK "&Select"
  9. click cmd_data_next "&Next"
  10. type "100" into SSmaxt(1)
  11. menu mnu_calculate "&Run > &Calculate"
  12. right-click Lifelab(0), choose "Life in &Blocks"
  13. right-click Lifelab(0), choose nothing
)"},
      {"YoungsModulusOfALoadingGivenAsStrainTakesItsBox",
       // The constant amplitude given as strain: Young's modulus comes beside the
       // S-N diagram, and its label's click takes its box.
       R"(road of seed 0, 5 steps:
  1. click cmd_analysis_done "&OK"
  2. menu mnu_calculations "&Run > Check/Change &Input Data..."
  3. right-click SSmax(0), choose "Loading in [µstr]"
  4. click SNE
  5. type "300" into SSmaxt(0)
)"},
      {"TheScatterOfASetBeingEditedAndTheMarkedSetDeleted",
       // In the material database's editor: the endurance limit's tag of the
       // set marked gives it a scatter (drawn, then OK), and the set marked
       // next is deleted.
       R"(road of seed 0, 10 steps:
  1. menu mnu_fatigue "&Analysis > &Material Data..."
  2. folder list to "beta"
  3. click cmd_data_do "&OK"
  4. click chk_Edit_Dbase "Edit the Data-Base"
  5. click cmd_data_do "&OK"
  6. click Text2(1)
  7. click dN_distr(3) { click second window's chk_distr(3) "Log-normal"; type "0.1" into second window's txt_distr(0); click second window's cmd_draw; click second window's cmd_ok }
  8. click Text2(0)
  9. click cmd_Fatigue_Db_Del "&Delete" [answer Yes]
  10. click cmd_Fatigue_Db_Cancel " E&xit"
)"},
      {"AnArrowKeyLeavingTheCountOfTestPointsChecksIt",
       // Up in the test data editor's count box moves the focus to the name:
       // the count left holds too few points, which its message says.
       R"(road of seed 0, 6 steps:
  1. menu mnu_fatigue "&Analysis > &Material Data..."
  2. click chk_Edit_Dbase "Edit the Data-Base"
  3. click cmd_data_do "&OK"
  4. click Text5(0)
  5. click cmd_fatigue_Db_Test "&Test Data"
  6. press "Up" in second window's txt_points(0) [answer OK]
)"},
      {"CommandsChosenWhileShowReadsAHistoryAreRefused",
       // The browser's Show reads the long history as long work: Select and
       // Open chosen during its read are refused, and Select afterwards
       // takes the batch.
       R"(road of seed 0, 9 steps:
  1. click chk_history "History"
  2. click Cmd_analysis_next "&Next"
  3. save the job as "job_1.sns"
  4. folder list to "gamma"
  5. click cmd_data_do "&OK"
  6. click cmd_data_do "&OK"
  7. click Cmd_Load_Db_Show "S&how" (while it works, at its look 2 at the events: click Cmd_Load_Db_OK "&Select"; open the job "job_1.sns")
  8. click Cmd_Load_Db_Show "&Hide"
  9. click Cmd_Load_Db_OK "&Select"
)"},
      {"AFastSimulationBeyondSuCracksTheRunsThatThePlainOneCracks",
       // A probabilistic spectrum of beta's batch whose range typed and a
       // scattered k take some runs beyond Su: the end checks simulate it with
       // and without the fast algorithm, which crack the same runs.
       R"(road of seed 0, 11 steps:
  1. click chk_spectrum "Spectrum"
  2. click chk_end_limit "Probabilistic"
  3. click cmd_analysis_done "&OK"
  4. menu mnu_loading "&Analysis > &Loading Data..."
  5. folder list to "beta"
  6. click cmd_data_do "&OK"
  7. click cmd_data_do "&OK"
  8. click Cmd_Load_Db_OK "&Select"
  9. click cmd_data_next "&Next"
  10. click load_distr(1) { click second window's chk_distr(3) "Log-normal"; type "0.4" into second window's txt_distr(0); type "3" into second window's txt_distr(2); click second window's cmd_ok }
  11. type "500" into SSmaxt(0)
)"},
  };
  return roads;
}

}  // namespace roads
