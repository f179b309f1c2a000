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
      {"FeatureSpecimenAfterALocalApproachReportsItsOwnNotchFactor",
       // A local approach's Kt 1 stayed the reported notch factor of a feature
       // specimen committed next, which opened with its own mean-stress notch factor.
       R"(road of seed 40623, 11 steps:
  1. click chk_master "Master Curve"
  2. click chk_end_limit "Endurace Limit"
  3. click chk_beta_distrib "Distribution"
  4. click chk_local "Local Strs/Strn"
  5. click cmd_analysis_done "&OK"
  6. menu mnu_target "&Analysis > Define &Problem..."
  7. click chk_nominal "Nominal Strs/Strn"
  8. click chk_notched "Feature Specimen"
  9. click cmd_analysis_done "&OK"
  10. menu mnu_calculations "&Run > Check/Change &Input Data..."
  11. type "90" into SNset(1)
)"},
      {"FeatureSpecimenByNextAfterALocalApproachReportsItsOwnNotchFactor",
       // The same by Next with a distribution: the report kept the local
       // approach's Kt 1 where the reopened job shows the feature specimen's factor.
       R"(road of seed 304676, 7 steps:
  1. click chk_local "Local Strs/Strn"
  2. click Cmd_analysis_next "&Next"
  3. menu mnu_target "&Analysis > Define &Problem..."
  4. click chk_beta_distrib "Distribution"
  5. click chk_nominal "Nominal Strs/Strn"
  6. click chk_notched "Feature Specimen"
  7. click Cmd_analysis_next "&Run"
)"},
      {"PlainSpecimenInTheLocalApproachReportsTheKtOnShow",
       // The report's Kt (NS & MSE) was the factor typed into the feature
       // specimen's row, while the Kt box showed and the job reopened with Kt 3.
       R"(road of seed 301339, 6 steps:
  1. click Cmd_analysis_next "&Next"
  2. type "1" into DBmset(2)
  3. menu mnu_target "&Analysis > Define &Problem..."
  4. click chk_local "Local Strs/Strn"
  5. click chk_ns_account "Account"
  6. click Cmd_analysis_next "&Next"
)"},
      {"PlainSpecimenCommittedByOkReportsTheKtOnShow",
       // The same by OK with a distribution: Kt (NS) reported the feature
       // specimen's factor, not the Kt on show.
       R"(road of seed 302122, 8 steps:
  1. click Cmd_analysis_next "&Next"
  2. type "1" into DBmset(2)
  3. menu mnu_target "&Analysis > Define &Problem..."
  4. click chk_unnotch "Plain Specimen"
  5. click chk_ns_account "Account"
  6. click chk_beta_distrib "Distribution"
  7. click chk_local "Local Strs/Strn"
  8. click cmd_analysis_done "&OK"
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
      {"AJobWhoseBatchWasDeletedAndSavedOpensWithItsDataTypedIn",
       // The checks of the roads called "Can't restore the Fatigue Data"
       // unprovoked: the road had deleted the job's batch and saved the database.
       R"(road of seed 500379, 14 steps:
  1. menu mnu_fatigue "&Analysis > &Material Data..."
  2. folder list to "alpha"
  3. click cmd_data_do "&OK"
  4. click cmd_data_do "&OK"
  5. click Text2(1)
  6. click cmd_fatigue_Db_OK "&Select"
  7. save the job as "job_1.sns"
  8. menu mnu_fatigue "&Analysis > &Material Data..."
  9. click chk_Edit_Dbase "Edit the Data-Base"
  10. click cmd_data_do "&OK"
  11. click cmd_Fatigue_Db_Del "&Delete" [answer Yes]
  12. click cmd_Fatigue_Db_Cancel "E&xit"
  13. click cmd_data_do "&OK"
  14. open the job "job_1.sns" [answer OK]
)"},
      {"AJobWhoseBatchWasDeletedUnsavedOpensWithItsSet",
       // Made by hand beside the road above: the deletion left unsaved is
       // given up at Open's question, and the job takes its set from the file.
       R"(road of seed 500379, 13 steps:
  1. menu mnu_fatigue "&Analysis > &Material Data..."
  2. folder list to "alpha"
  3. click cmd_data_do "&OK"
  4. click cmd_data_do "&OK"
  5. click Text2(1)
  6. click cmd_fatigue_Db_OK "&Select"
  7. save the job as "job_1.sns"
  8. menu mnu_fatigue "&Analysis > &Material Data..."
  9. click chk_Edit_Dbase "Edit the Data-Base"
  10. click cmd_data_do "&OK"
  11. click cmd_Fatigue_Db_Del "&Delete" [answer Yes]
  12. click cmd_Fatigue_Db_Cancel "E&xit"
  13. open the job "job_1.sns" [answer OK]
)"},
      {"ALogNormalChosenOverABatchLeftForTheKeyboardShowsTheQInUse",
       // A law chosen over a batch held its Q in stress where a batch's Q is
       // over its range; left for the keyboard, the Q on show was not the job's.
       R"(road of seed 400686, 13 steps:
  1. click chk_beta_distrib "Distribution"
  2. click chk_unnotch "Plain Specimen"
  3. click Cmd_analysis_next "&Next"
  4. menu mnu_loading "&Analysis > &Loading Data..."
  5. folder list to "beta"
  6. click cmd_data_do "&OK"
  7. click cmd_data_do "&OK"
  8. click Cmd_Load_Db_Next "&Next"
  9. click Cmd_Load_Db_Next "&Next"
  10. click Cmd_Load_Db_OK "&Select" [answer OK]
  11. right-click Pic_Distr, choose "&Log-Norm Distribution"
  12. type "80" into DTSmaxt(1)
  13. type "-1" into DTt(1) [answer Yes OK]
)"},
      {"AConstantAmplitudeFromAHistoryReportsItsMseTextAfterAnotherDatabase",
       // The summary read the history of the database's row in memory, which
       // the other folder's database had left empty, not the batch's own.
       R"(road of seed 401354, 11 steps:
  1. click chk_history "History"
  2. click Cmd_analysis_next "&Next"
  3. folder list to "alpha"
  4. click cmd_data_do "&OK"
  5. click cmd_data_do "&OK"
  6. click Cmd_Load_Db_OK "&Select"
  7. folder list to "beta"
  8. click cmd_data_do "&OK"
  9. menu mnu_target "&Analysis > Define &Problem..."
  10. click chk_constant "Constant"
  11. click cmd_analysis_done "&OK"
)"},
      {"ASpectrumCrackedAtOnceReportsItsOwnLevels",
       // A spectrum cracked at once by an overload reported the levels of the
       // calculation before it; a program started anew reported one level.
       R"(road of seed 500370, 12 steps:
  1. click chk_spectrum "Spectrum"
  2. click Cmd_analysis_next "&Next"
  3. folder list to "alpha"
  4. click cmd_data_do "&OK"
  5. click cmd_data_do "&OK"
  6. click Cmd_Load_Db_Next "&Next"
  7. click Cmd_Load_Db_OK "&Select"
  8. menu mnu_US "&Settings > &Units > U&S"
  9. menu mnu_calculations "&Run > Check/Change &Input Data..."
  10. menu mnu_loading "&Analysis > &Loading Data..."
  11. click cmd_data_next "&Run"
  12. type "120" into SSmaxt(0)
)"},
      {"AHistoryBatchUsedAsConstantAmplitudeKeepsANeglectedMeanAtZero",
       // The problem definition's OK over the main view gave a history batch
       // used as constant amplitude the history's mean, the mean stress neglected.
       R"(road of seed 500251, 13 steps:
  1. click chk_neglect "Neglect"
  2. click chk_history "History"
  3. click cmd_analysis_done "&OK"
  4. menu mnu_loading "&Analysis > &Loading Data..."
  5. folder list to "alpha"
  6. click cmd_data_do "&OK"
  7. click cmd_data_do "&OK"
  8. click Cmd_Load_Db_OK "&Select"
  9. menu mnu_target "&Analysis > Define &Problem..."
  10. click chk_constant "Constant"
  11. click Cmd_analysis_next "&Next"
  12. menu mnu_target "&Analysis > Define &Problem..."
  13. click cmd_analysis_done "&OK"
)"},
      {"ANewBatchLeftWithItsOfferedNameLosesNothing",
       // A new database's batch left with the name its description box
       // offered counted as an edit: reading another folder asked whether to
       // lose changes that the user never made.
       R"(road of seed 600093, 6 steps:
  1. menu mnu_fatigue "&Analysis > &Material Data..."
  2. click chk_Edit_Dbase "Edit the Data-Base"
  3. click cmd_data_do "&OK"
  4. menu mnu_fatigue "&Analysis > &Material Data..."
  5. folder list to "beta"
  6. click cmd_data_do "&OK" [answer OK]
)"},
      {"TheBrowsersPreviewOfABatchLeavesTheDistributionInUse",
       // Show in the loading browser put the browsed batch's Q and R into the
       // distribution in use: the report and the life took them, the boxes did not.
       R"(road of seed 600551, 12 steps:
  1. click chk_beta_distrib "Distribution"
  2. click cmd_analysis_done "&OK"
  3. menu mnu_loading "&Analysis > &Loading Data..."
  4. folder list to "alpha"
  5. click cmd_data_do "&OK"
  6. menu mnu_target "&Analysis > Define &Problem..."
  7. click Cmd_analysis_next "Next"
  8. menu mnu_loading "&Analysis > &Loading Data..."
  9. click cmd_data_do "&OK"
  10. type "60" into SNset(0)
  11. click Cmd_Load_Db_Prev "&Previous"
  12. click Cmd_Load_Db_Show "S&how"
)"},
      {"ATenthOfAMillimetreRadiusShowsInInchesAndTakesBackItsText",
       // A radius of 0.1 mm showed as "0.0 " in inches, and its box refused
       // its own text as a radius of 0.
       R"(road of seed 1001483, 7 steps:
  1. click chk_unnotch "Plain Specimen"
  2. click chk_ns_account "Account"
  3. click cmd_analysis_done "&OK"
  4. menu mnu_fatigue "&Analysis > &Material Data..."
  5. click cmd_data_next "&Next"
  6. type "0.1" into Reliabt
  7. menu mnu_US "&Settings > &Units > U&S"
)"},
      {"ARefusedRShowsTheDiagramsTextAgain",
       // A refused R showed its value again to two decimals, the diagram of
       // the job opened anew to three.
       R"(road of seed 1003575, 5 steps:
  1. click chk_beta_distrib "Distribution"
  2. click Cmd_analysis_next "&Next"
  3. menu mnu_loading "&Analysis > &Loading Data..."
  4. type "0" into DTt(1) [answer OK]
  5. type "abc" into DTt(1) [answer OK]
)"},
      {"AHistoryMasterCurveOverTheFactorIsCheckedAtItsUpperEnd",
       // The overload check looked at the history scaled by the end typed last:
       // with the lower end last, Calculate ran up the curve and gave no result.
       R"(road of seed 2000253, 17 steps:
  1. menu mnu_fatigue "&Analysis > &Material Data..."
  2. folder list to "beta"
  3. click cmd_data_do "&OK"
  4. click cmd_data_do "&OK"
  5. click cmd_fatigue_Db_OK "&Select"
  6. menu mnu_target "&Analysis > Define &Problem..."
  7. click chk_master "Master Curve"
  8. click chk_history "History"
  9. click cmd_analysis_done "&OK"
  10. menu mnu_loading "&Analysis > &Loading Data..."
  11. folder list to "alpha"
  12. click cmd_data_do "&OK"
  13. click cmd_data_do "&OK"
  14. click Cmd_Load_Db_OK "&Select"
  15. click cmd_data_next "&Next"
  16. type "2" into SHscalt(0)
  17. type "2.5" into SHscalt(1) [answer OK]
)"},
      {"TheHistorysCaptionOfAMasterCurveOverTheFactorReadsAlikeOpenedAnew",
       // Over a master curve over the load level, the caption over the
       // history, written again by the units, showed the history scaled by
       // the end typed last (180 MPa), the same job opened in a program
       // started anew the history unscaled that the two ends scale (120 MPa).
       R"(road of seed 424, 10 steps:
  1. click chk_master "Master Curve"
  2. click chk_history "History"
  3. click Cmd_analysis_next "&Next"
  4. folder list to "alpha"
  5. click cmd_data_do "&OK"
  6. click cmd_data_do "&OK"
  7. click Cmd_Load_Db_OK "&Select"
  8. menu mnu_calculations "&Run > Check/Change &Input Data..."
  9. type "1.5" into SHscalt(0)
  10. menu mnu_SI "&Settings > &Units > S&I"
)"},
      {"ALogNormalLawOverARangeOf0IsRefusedWhereItIsChosen",
       // A log-normal chosen over a batch's largest range of 0 was taken: its
       // Q in stress (the log-mean + ln 0) failed the summary report.
       R"(road of seed 2000398, 11 steps:
  1. click chk_beta_distrib "Distribution"
  2. click Cmd_analysis_next "&Run"
  3. menu mnu_loading "&Analysis > &Loading Data..."
  4. folder list to "beta"
  5. click cmd_data_do "&OK"
  6. click cmd_data_do "&OK"
  7. click Cmd_Load_Db_Prev "&Previous"
  8. click Cmd_Load_Db_Prev "&Previous"
  9. click Cmd_Load_Db_OK "&Select"
  10. type "0" into DTSmaxt(1)
  11. right-click Pic_Distr, choose "&Log-Norm Distribution"
)"},
      {"ASpectrumShownAsADistributionRefusesAnEndLeavingANegativeMean",
       // The distribution display of a spectrum took master-curve ends whose
       // implied mean was below 0: the job opened anew refused them in SSmaxt.
       R"(road of seed 3001582, 13 steps:
  1. click chk_spectrum "Spectrum"
  2. click chk_master "Master Curve"
  3. click cmd_analysis_done "&OK"
  4. menu mnu_loading "&Analysis > &Loading Data..."
  5. folder list to "beta"
  6. click cmd_data_do "&OK"
  7. click cmd_data_do "&OK"
  8. click Cmd_Load_Db_OK "&Select"
  9. click cmd_data_next "&Next"
  10. right-click Pic_Spectr, choose "Display Loading &Distribution"
  11. click DTmean
  12. type "150" into DTSmaxt(0)
  13. type "150" into DTSmaxt(1)
)"},
      {"NoPrimeShownIsTheOneOfTheRatioWhateverIsTypedFirst",
       // m raised over m' with No' shown kept the No' held while the ratio
       // followed it in Single: No retyped and the job reopened gave No' anew.
       R"(road of seed 3000344, 12 steps:
  1. click chk_history "History"
  2. click Cmd_analysis_next "&Next"
  3. folder list to "alpha"
  4. click cmd_data_do "&OK"
  5. click cmd_data_do "&OK"
  6. click Cmd_Load_Db_OK "&Select"
  7. save the job as "job_1.sns"
  8. open the job "job_1.sns"
  9. right-click ExtSN(0), choose "No'"
  10. type "5E+7" into ExtSNt(0)
  11. type "1E+6" into SNNot
  12. type "5" into SNmt
)"},
      {"AJobWhoseSetWasDeletedAndSavedReopensTypedInWithItsData",
       // The end check took the job opened anew as another file: its set gone
       // from the saved database, Open keeps its S-N data as typed in (record 10 reads 2).
       R"(road of seed 4002202, 12 steps:
  1. menu mnu_fatigue "&Analysis > &Material Data..."
  2. folder list to "beta"
  3. click cmd_data_do "&OK" [answer Cancel]
  4. click cmd_data_do "&OK"
  5. click cmd_fatigue_Db_OK "&Select"
  6. menu mnu_fatigue "&Analysis > &Material Data..."
  7. click chk_Edit_Dbase "Edit the Data-Base"
  8. click cmd_data_do "&OK" [answer OK]
  9. click cmd_Fatigue_Db_Del "&Delete" [answer Yes]
  10. menu mnu_fatigue "&Analysis > &Material Data..."
  11. click chk_Save_Dbase "Save the Data-Base"
  12. click cmd_data_do "&OK"
)"},
      {"BetaChosenOverATypedWeibullLiesOverTheMasterCurvesLowerEnd",
       // A Beta chosen over a typed Weibull of a load-level master curve kept
       // the Weibull's largest range below the lower end; Open raised it.
       R"(road of seed 4000636, 17 steps:
  1. click chk_spectrum "Spectrum"
  2. click chk_master "Master Curve"
  3. click Cmd_analysis_next "&Next"
  4. folder list to "alpha"
  5. click cmd_data_do "&OK"
  6. click cmd_data_do "&OK"
  7. click Cmd_Load_Db_Next "&Next"
  8. click Cmd_Load_Db_OK "&Select"
  9. menu mnu_target "&Analysis > Define &Problem..."
  10. click chk_beta_distrib "Distribution"
  11. click Cmd_analysis_next "&Next" [answer No]
  12. click cmd_data_do "&OK"
  13. type "3" into txt_Load_Db
  14. click Cmd_Load_Db_OK "&Select"
  15. click cmd_data_next "&Next"
  16. type "2" into DTt(0) [answer Yes]
  17. right-click Pic_Distr, choose "&Beta Distribution"
)"},
      {"AJobWhoseSetMovedInTheSavedDatabaseReopensTypedInWithItsData",
       // Made by hand beside the road above: a set deleted before the job's left
       // another set at its place, to which Open tied the job's own S-N data.
       R"(road of seed 4002202, 14 steps:
  1. menu mnu_fatigue "&Analysis > &Material Data..."
  2. folder list to "beta"
  3. click cmd_data_do "&OK"
  4. click cmd_data_do "&OK"
  5. click Text2(1)
  6. click cmd_fatigue_Db_OK "&Select"
  7. menu mnu_fatigue "&Analysis > &Material Data..."
  8. click chk_Edit_Dbase "Edit the Data-Base"
  9. click cmd_data_do "&OK"
  10. click Text2(0)
  11. click cmd_Fatigue_Db_Del "&Delete" [answer Yes]
  12. menu mnu_fatigue "&Analysis > &Material Data..."
  13. click chk_Save_Dbase "Save the Data-Base"
  14. click cmd_data_do "&OK"
)"},
      {"ALawChangeWhoseConvertedRItsBoxWouldShowAsZeroIsRefusedAndTheLawStays",
       // A steep Beta turned log-normal, then log-normal again, was fitted to an R
       // of 0.00003, which its box showed as "0.0" and refused when typed back.
       // Step 7 answers the refusal that now comes up, not the printed "Yes".
       R"(road of seed 5004439, 7 steps:
  1. click chk_beta_distrib "Distribution"
  2. click Cmd_analysis_next "&Next"
  3. type "1.5" into DTt(1)
  4. type "60" into DTt(0)
  5. type "0" into DTt(0), choose "&Log-Norm Distribution" [answer OK]
  6. type "0.5" into DTt(0)
  7. right-click Pic_Distr, choose "&Log-Norm Distribution" [answer OK]
)"},
      {"NeglectingTheMeanStressTakesARangeBelowZeroAsItsMagnitude",
       // A range of -40 beside a minimum of 40 stayed -40 when OK neglected
       // the mean stress and made the minimum 0: its box refused it as shown.
       R"(road of seed 7001298, 10 steps:
  1. save the job as "job_1.sns"
  2. open the job "job_1.sns"
  3. right-click SSmax(0), choose "Loading in [µstr]"
  4. click SSmean
  5. menu mnu_target "&Analysis > Define &Problem..."
  6. type "40" into SSmeant
  7. click chk_beta_distrib "Distribution"
  8. type "-40" into SSmaxt(0)
  9. click chk_spectrum "Spectrum"
  10. click cmd_analysis_done "&OK"
)"},
      {"AnExtensionExponentTakesBackItsOwnTextBesideALongerM",
       // m typed with more digits than its box shows made m' = m, whose box
       // refused its own text "4.12" as below m.
       R"(road of seed 5286, 6 steps:
  1. click cmd_analysis_done "&OK"
  2. menu mnu_calculations "&Run > Check/Change &Input Data..."
  3. menu mnu_target "&Analysis > Define &Problem..."
  4. click chk_spectrum "Spectrum"
  5. click cmd_analysis_done "&OK"
  6. type "4.123456" into SNmt
)"},
      {"AStrainHistoryKeepsItsUnitsAfterADatabaseRead",
       // A loading database read after a strain history was taken gave up
       // the selection, and US units then took the factors of a strain
       // loading without a history: the job saved held other factors than
       // it opened with.
       R"(road of seed 1316, 10 steps:
  1. click chk_history "History"
  2. click Cmd_analysis_next "&Next"
  3. folder list to "delta"
  4. click cmd_data_do "&OK"
  5. click cmd_data_do "&OK"
  6. click Cmd_Load_Db_Next "&Next"
  7. click Cmd_Load_Db_OK "&Select" [answer Yes]
  8. folder list to "."
  9. click cmd_data_do "&OK" [answer OK]
  10. menu mnu_US "&Settings > &Units > U&S"
      {"TestDataTypedInKsiSavedWithTheFitReadBackAsTheSamePoints",
       // Stresses and Sy typed in ksi into the test data editor, held in
       // MPa, were written to the test data file with 7 digits, and the file
       // opened anew gave other points, strengths and another fit.
       R"(road of seed 1370, 23 steps:
  1. menu mnu_fatigue "&Analysis > &Material Data..."
  2. folder list to "alpha"
  3. click cmd_data_do "&OK"
  4. menu mnu_US "&Settings > &Units > U&S"
  5. click chk_Edit_Dbase "Edit the Data-Base"
  6. click cmd_data_do "&OK"
  7. click Text2(2)
  8. click cmd_fatigue_Db_Test "&Test Data"
  9. type "4" into second window's txt_points(0)
  10. type "235" into second window's txt_points(1)
  11. type "2.500E+05" into second window's txt_CLOn(2)
  12. type "510" into second window's txt_points(2)
  13. type "120.00" into second window's txt_CLOx(2)
  14. type "Weld W1" into second window's txt_Name
  15. type "5.000E+04" into second window's txt_CLOn(3)
  16. type "150.00" into second window's txt_CLOx(0)
  17. type "6.300E+05" into second window's txt_CLOn(0)
  18. type "180.50" into second window's txt_CLOx(1)
  19. type "5.000E+04" into second window's txt_CLOn(1)
  20. type "150.00" into second window's txt_CLOx(3)
  21. click second window's txt_CLOx(2)
  22. click second window's cmd_CLO_OK "&Fit"
  23. click second window's cmd_CLO_OK "&OK"
)"},
      {"AResultsFileOpenedAnewShowsTheNamesItHolds",
       // A results file saved from the results view and opened in a program
       // started anew showed the loading and material names of the job in
       // memory ("???") beside the file's own numbers and subject.
       R"(road of seed 136, 7 steps:
  1. click chk_end_limit "Probabilistic"
  2. click Cmd_analysis_next "Next"
  3. click load_distr(1) { click second window's chk_distr(3) "Log-normal"; click second window's cmd_ok }
  4. menu mnu_calculate "&Run > &Calculate"
  5. type "Service load" into Loadt
  6. click cmd_MCS_opt(0) "O&K" [answer OK]
  7. menu second window's mnu_an_list "&Results > &Save to File...", file "results_1.psn"
)"},
      {"AResultsFileOpenedWhereItsJobIsOffersNoSummaryReport",
       // A results file saved and opened again in the program that made it
       // offered, after a Pf typed, the summary report of the job in memory
       // beside the file's results.
       R"(road of seed 5529237, 8 steps:
  1. click chk_end_limit "Probabilistic"
  2. click Cmd_analysis_next "&Next"
  3. click load_distr(1) { click second window's chk_distr(4) "Weibull"; type "0.5" into second window's txt_distr(1); click second window's chk_distr(2) "Normal"; click second window's cmd_ok }
  4. menu mnu_calculate "&Run > &Calculate"
  5. click cmd_MCS_opt(0) "O&K" [answer OK]
  6. menu second window's mnu_an_list "&Results > &Save to File...", file "results_1.psn"
  7. menu second window's mnu_an_show "&Results > &Open File...", file "results_1.psn" [answer OK]
  8. type "0.1" into second window's Res_probT(0)
)"},
      {"AResultsShownAgainAfterTheJobChangedOfferNoSummaryReport",
       // The endurance limit typed after a simulation, Show Last brought back
       // that simulation's results and offered the summary report of the job
       // changed since beside them.
       R"(road of seed 91707, 8 steps:
  1. click chk_end_limit "Probabilistic"
  2. click Cmd_analysis_next "Run"
  3. click load_distr(1) { click second window's chk_distr(3) "Log-normal"; click second window's chk_distr(5) "Exponential"; click second window's Distr_par(1); click second window's cmd_ok }
  4. menu mnu_calculate "&Run > &Calculate"
  5. click cmd_MCS_opt(0) "O&K" [answer OK]
  6. menu second window's mnu_back "&Back > to &Main menu"
  7. type "72.5" into SNset(0)
  8. menu mnu_MCSres_L "Resul&ts > Show &Last"
)"},
      {"AResultsBoxLeftAsShownKeepsItsValue",
       // The lower-tail box of the results view, entered and left by Enter
       // without typing, refused the life it showed (rounded beyond the
       // bound a typed life must keep) and put another one in its place.
       R"(road of seed 4840, 6 steps:
  1. click chk_end_limit "Probabilistic"
  2. click Cmd_analysis_next "Next"
  3. click dN_distr(0) { click second window's chk_distr(6) "Uniform"; click second window's chk_distr(5) "Exponential"; click second window's cmd_ok }
  4. menu mnu_calculate "&Run > &Calculate"
  5. click cmd_MCS_opt(0) "O&K" [answer OK]
  6. press "Enter" in second window's Res_probT(2)
)"},
      {"TypingWhileAJobOpensChangesNothing",
       // A value typed while Open let events through went into the job being
       // opened: the job on show was not the job of its file.
       R"(road of seed 5014, 2 steps:
  1. save the job as "job_1.sns"
  2. open the job "job_1.sns" (while it works, at its look 2 at the events: type "355" into SNtht(2))
)"},
      {"CalculateChosenWhileAJobOpensIsRefused",
       // Calculate chosen while Open let events through calculated the job
       // half read, and the job on show was not the job of its file.
       R"(road of seed 5020, 2 steps:
  1. save the job as "job_2.sns"
  2. open the job "job_2.sns" (while it works, at its look 1 at the events: menu mnu_calculate "&Run > &Calculate")
)"},
      {"DataServicesWhileABatchIsTakenAreRefused",
       // The data services opened and OK'd while the loading browser's
       // Select let events through said "File not found" (answered OK
       // then; refused now, they bring up nothing to answer).
       R"(road of seed 5241, 7 steps:
  1. click chk_spectrum "Spectrum"
  2. click Cmd_analysis_next "&Next"
  3. folder list to "alpha"
  4. click cmd_data_do "&OK"
  5. click cmd_data_do "&OK"
  6. type "2" into txt_Load_Db
  7. click Cmd_Load_Db_OK "&Select" (while it works, at its look 1 at the events: menu mnu_fatigue "&Analysis > &Material Data..."; click cmd_data_do "&OK")
)"},
      {"BatchTagGoesWithTheHistoryBatch",
       // The spectrum diagram kept the mean-stress tag of a history batch
       // taken before on show after a batch without a history was taken;
       // the job opened anew showed none.
       R"(road of seed 5233, 14 steps:
  1. click chk_history "History"
  2. click Cmd_analysis_next "&Next"
  3. folder list to "alpha"
  4. click cmd_data_do "&OK"
  5. click cmd_data_do "&OK"
  6. click Cmd_Load_Db_OK "&Select"
  7. menu mnu_target "&Analysis > Define &Problem..."
  8. click chk_spectrum "Spectrum"
  9. click cmd_analysis_done "&OK"
  10. menu mnu_US "&Settings > &Units > U&S"
  11. menu mnu_loading "&Analysis > &Loading Data..."
  12. click cmd_data_do "&OK"
  13. click Cmd_Load_Db_Next "&Next"
  14. click Cmd_Load_Db_OK "&Select"
)"},
      {"SnFrameScatterGivenInTheDatabaseEditorLeavesTheJobsTag",
       // Uniform scatter given through the S-N frame's tag while the
       // database editor was up tagged the job {U10}, a tag the saved job
       // did not keep: the dialog edits a working variable there, not the
       // job's endurance limit.
       R"(road of seed 424525, 9 steps:
  1. click chk_end_limit "Probabilistic"
  2. click Cmd_analysis_next "&Next"
  3. menu mnu_fatigue "&Analysis > &Material Data..."
  4. folder list to "alpha"
  5. click cmd_data_do "&OK"
  6. click chk_Edit_Dbase "Edit the Data-Base"
  7. click cmd_data_do "&OK"
  8. click Text6(2)
  9. click dN_distr(0) { click second window's chk_distr(2) "Normal"; click second window's Distr_par(1); click second window's chk_distr(6) "Uniform"; type "0.5" into second window's txt_distr(1); click second window's cmd_ok }
)"},
      {"BatchTagStaysWithTheLoadingAfterAnotherDatabaseIsRead",
       // A history batch's mean-stress tag went from the spectrum diagram
       // when another loading database was read, though the loading is still
       // the batch's: the job opened anew showed it.
       R"(road of seed 7478, 14 steps:
  1. click chk_history "History"
  2. click Cmd_analysis_next "&Next"
  3. folder list to "alpha"
  4. click cmd_data_do "&OK"
  5. click cmd_data_do "&OK"
  6. click Cmd_Load_Db_OK "&Select"
  7. save the job as "job_1.sns"
  8. open the job "job_1.sns"
  9. menu mnu_target "&Analysis > Define &Problem..."
  10. click chk_spectrum "Spectrum"
  11. click Cmd_analysis_next "&Next"
  12. folder list to "beta"
  13. click cmd_data_do "&OK"
  14. click SSmaxt(0)
)"},
      {"ADatabaseDistributionOfAnEarlierLayoutOpensWithItsBatchsLaw",
       // A log-normal law chosen over a database batch's Beta: the job cut to
       // the 32- and 34-record layouts, which do not keep the law, opens with
       // the batch's own Q and R, as those files have always opened.
       R"(road of seed 31435, 12 steps:
  1. open the job "old_34_weibull.sns"
  2. menu mnu_target "&Analysis > Define &Problem..."
  3. click chk_beta_distrib "Distribution"
  4. click cmd_analysis_done "&OK"
  5. menu mnu_loading "&Analysis > &Loading Data..."
  6. folder list to "beta"
  7. click cmd_data_do "&OK"
  8. click cmd_data_do "&OK"
  9. click Cmd_Load_Db_Next "&Next"
  10. click Cmd_Load_Db_Next "&Next"
  11. click Cmd_Load_Db_OK "&Select"
  12. right-click Pic_Distr, choose "&Log-Norm Distribution"
)"},
      {"ATypedDistributionOfAnEarlierLayoutOpensAsConstantAmplitude",
       // A typed-in distribution over the load level whose upper end lay
       // below the lower: cut to the earlier layouts it opens as constant
       // amplitude, whose input view raises the upper end to the lower.
       R"(road of seed 31744, 15 steps:
  1. click chk_beta_distrib "Distribution"
  2. click cmd_analysis_done "&OK"
  3. menu mnu_target "&Analysis > Define &Problem..."
  4. click chk_master "Master Curve"
  5. click cmd_analysis_done "&OK"
  6. menu mnu_loading "&Analysis > &Loading Data..."
  7. folder list to "alpha"
  8. click cmd_data_do "&OK"
  9. click cmd_data_do "&OK"
  10. click Cmd_Load_Db_Prev "&Previous"
  11. click Cmd_Load_Db_OK "&Select"
  12. folder list to "delta"
  13. click cmd_data_do "&OK"
  14. menu mnu_target "&Analysis > Define &Problem..."
  15. click Cmd_analysis_next "Next" [answer Yes]
)"},
      {"ARefusedKtShowsTheKtInUseOfAJobWhoseRangeEndsDiffer",
       // A job of 32 records holds Kt 2.5 beside the ends 3 of a Kt range it
       // does not use: a Kt refused gave back the upper end 3.0, which the
       // job opened anew did not show.
       R"(road of seed 41411, 2 steps:
  1. open the job "old_32_us.sns"
  2. type "25" into SCFt(0) [answer OK]
)"},
      {"AStrainHistoryReopensBesideAnEditedDatabaseWhoseSetTheJobDoesNotUse",
       // A job on a strain history with typed-in S-N data, beside a material
       // database edited and not saved: opened again in the program that
       // made it, no question of lost changes comes, and the strain question
       // is answered Yes (it was given the answer meant for the other).
       R"(road of seed 70042, 12 steps:
  1. menu mnu_fatigue "&Analysis > &Material Data..."
  2. click chk_Edit_Dbase "Edit the Data-Base"
  3. click cmd_data_do "&OK"
  4. type "2E+6" into Text4(3)
  5. menu mnu_target "&Analysis > Define &Problem..."
  6. click chk_history "History"
  7. click Cmd_analysis_next "&Next"
  8. folder list to "delta"
  9. click cmd_data_do "&OK"
  10. click cmd_data_do "&OK"
  11. type "2" into txt_Load_Db
  12. click Cmd_Load_Db_OK "&Select" [answer Yes]
)"},
      {"OpenWhileTheBatchReadIsShownIsRefused",
       // Open chosen while the history read by Select was being shown (the
       // browser already gone) opened the job, and Select then drew its
       // history over it: the job on show was not the job in memory.
       R"(road of seed 81488, 10 steps:
  1. save the job as "job_1.sns"
  2. open the job "job_1.sns"
  3. menu mnu_target "&Analysis > Define &Problem..."
  4. click chk_history "History"
  5. click cmd_analysis_done "&OK"
  6. menu mnu_loading "&Analysis > &Loading Data..."
  7. folder list to "alpha"
  8. click cmd_data_do "&OK"
  9. click cmd_data_do "&OK"
  10. click Cmd_Load_Db_OK "&Select" (while it works, at its look 2 at the events: open the job "job_1.sns")
)"},
      {"AScalingFactorWithMoreDigitsThanItsBoxShowsStaysAfterOpen",
       // A master curve's upper scaling factor typed as 1.23456: opened
       // anew, its box came up with "1.235" and took that back as 1.235, so
       // the master curve ran to another end than the job saved.
       R"(road of seed 90472, 12 steps:
  1. click chk_master "Master Curve"
  2. click chk_history "History"
  3. click cmd_analysis_done "&OK"
  4. menu mnu_fatigue "&Analysis > &Material Data..."
  5. click cmd_data_next "&Run"
  6. folder list to "beta"
  7. click cmd_data_do "&OK"
  8. click cmd_data_do "&OK"
  9. click Cmd_Load_Db_Next "&Next"
  10. click Cmd_Load_Db_OK "&Select"
  11. menu mnu_calculations "&Run > Check/Change &Input Data..."
  12. type "1.23456" into SHscalt(0)
)"},
      {"AMillimetreThicknessShowsInInchesAndTakesBackItsText",
       // A thickness of 1 mm showed as "0.0" in inches, and its box refused
       // its own text as a thickness of 0.
       R"(road of seed 1, 5 steps:
  1. click cmd_analysis_done "&OK"
  2. menu mnu_fatigue "&Analysis > &Material Data..."
  3. click cmd_data_next "&Next"
  4. type "1" into SNtht(0)
  5. menu mnu_US "&Settings > &Units > U&S"
)"},
      {"ALawChosenOverABatchStaysWhenTheBatchServesAnotherLoadingType",
       // A Weibull law chosen over a Beta distribution batch, the loading
       // type then changed to spectrum (the batch kept, waiting): opened
       // anew, the batch taken again brought back its own law, Q and R.
       R"(road of seed 20264519, 15 steps:
  1. click Cmd_analysis_next "Next"
  2. menu mnu_target "&Analysis > Define &Problem..."
  3. click chk_beta_distrib "Distribution"
  4. click cmd_analysis_done "&OK"
  5. menu mnu_loading "&Analysis > &Loading Data..."
  6. folder list to "beta"
  7. click cmd_data_do "&OK"
  8. click cmd_data_do "&OK"
  9. type "2" into txt_Load_Db
  10. click Cmd_Load_Db_Next "&Next"
  11. click Cmd_Load_Db_OK "&Select"
  12. right-click Pic_Distr, choose "&Weibull Distribution" [answer Yes]
  13. menu mnu_target "&Analysis > Define &Problem..."
  14. click chk_spectrum "Spectrum"
  15. click cmd_analysis_done "&OK"
)"},
      {"RetypedMeanStressNotchFactorOfADistributionKeepsItsTag",
       // A distribution opened anew with the mean-stress effect then
       // accounted: the summary tagged it "MSE(-)  ", as a distribution is
       // worked out without its mean stress, but retyping the notch factor
       // behind the tag turned the tag, and the report's line, to "MSE(+): ".
       R"(road of seed 20263690, 4 steps:
  1. open the job "old_36_weibull.sns"
  2. menu mnu_target "&Analysis > Define &Problem..."
  3. click chk_account "Account"
  4. click Cmd_analysis_next "Run"
)"},
      {"AHistoryTakenStaysTheLoadingAfterAnotherDatabaseIsRead",
       // A history batch taken from one folder, then another folder's
       // loading database read: the problem definition's Next found the
       // history gone with the selection and showed the job waiting for its
       // batch, though the loading was still the history taken, which the
       // job opened anew showed.
       R"(road of seed 20262639, 12 steps:
  1. click chk_history "History"
  2. click Cmd_analysis_next "&Next"
  3. folder list to "delta"
  4. click cmd_data_do "&OK"
  5. click cmd_data_do "&OK"
  6. click Cmd_Load_Db_OK "&Select"
  7. menu mnu_calculations "&Run > Check/Change &Input Data..."
  8. menu mnu_loading "&Analysis > &Loading Data..."
  9. folder list to "beta"
  10. click cmd_data_do "&OK"
  11. menu mnu_target "&Analysis > Define &Problem..."
  12. click Cmd_analysis_next "Next"
)"},
      {"ASpectrumShownAsItsDistributionReturnsWhenTheDatabaseIsReadAgain",
       // A block spectrum shown as its batch's distribution stayed so when
       // the loading database was read again, which gives up the selected
       // batch: the display could no longer be switched back (the popup
       // offered distribution laws), and the job opened anew showed the
       // spectrum.
       R"(road of seed 20265929, 13 steps:
  1. click chk_spectrum "Spectrum"
  2. click cmd_analysis_done "&OK"
  3. menu mnu_loading "&Analysis > &Loading Data..."
  4. folder list to "alpha"
  5. click cmd_data_do "&OK"
  6. click cmd_data_do "&OK"
  7. click Cmd_Load_Db_Next "&Next"
  8. click Cmd_Load_Db_OK "&Select"
  9. menu mnu_calculations "&Run > Check/Change &Input Data..."
  10. right-click Pic_Spectr, choose "Display Loading &Distribution"
  11. menu mnu_loading "&Analysis > &Loading Data..."
  12. click chk_Read_Dbase "Open the Data-Base"
  13. click cmd_data_do "&OK"
)"},
      {"TheCloseBoxDuringASimulationAsksBeforeItBrakesAndCancelLetsTheRunGoOn",
       // With the material database's edits unsaved, the close box clicked
       // while the simulation ran braked it first and asked after the run
       // had stopped: Cancel kept the program, but the run was lost. (Found
       // by the roads of seed 424603, their cell typed into the editor; here
       // the edit is left by the editor's Exit and the data services'
       // Cancel, so that real input holds it too, and the answers stand
       // where the questions come now, while the run goes.)
       R"(road of seed 0, 14 steps:
  1. menu mnu_fatigue "&Analysis > &Material Data..."
  2. folder list to "beta"
  3. click cmd_data_do "&OK"
  4. click chk_Edit_Dbase "Edit the Data-Base"
  5. click cmd_data_do "&OK"
  6. type "45" into Text3(0)
  7. click cmd_Fatigue_Db_Cancel " E&xit"
  8. click cmd_data_cancel "&Cancel"
  9. menu mnu_target "&Analysis > Define &Problem..."
  10. click chk_end_limit "Probabilistic"
  11. click Cmd_analysis_next "Run"
  12. click dN_distr(0) { click second window's chk_distr(4) "Weibull"; click second window's cmd_ok }
  13. menu mnu_calculate "&Run > &Calculate"
  14. click cmd_MCS_opt(0) "O&K" [answer OK] (while it works, at its look 1 at the events: close the main window [answer Cancel]; close the main window [answer Cancel])
)"},
      {"OpenChosenWhileSelectReadsAHistoryIsRefused",
       // Made by hand: File > Open chosen while the browser's Select read
       // the long history ran inside the read; the job's batch was not
       // taken (the read still held the browser) and the job opened as a
       // typed-in constant amplitude. Open is refused there now.
       R"(road of seed 0, 11 steps:
  1. click chk_history "History"
  2. click Cmd_analysis_next "&Next"
  3. folder list to "gamma"
  4. click cmd_data_do "&OK"
  5. click cmd_data_do "&OK"
  6. click Cmd_Load_Db_OK "&Select"
  7. click cmd_data_next "&Next"
  8. save the job as "job_1.sns"
  9. menu mnu_loading "&Analysis > &Loading Data..."
  10. click cmd_data_do "&OK"
  11. click Cmd_Load_Db_OK "&Select" (while it works, at its look 1 at the events: open the job "job_1.sns")
)"},
      {"ExitWhileOpenReadsAHistorySaysNothingOfTheBatchNotTaken",
       // Made by hand: Exit while Open read the job's history stopped the
       // read, and the program said the batch was not taken before it
       // ended, where the user had asked to stop.
       R"(road of seed 0, 9 steps:
  1. click chk_history "History"
  2. click Cmd_analysis_next "&Next"
  3. folder list to "gamma"
  4. click cmd_data_do "&OK"
  5. click cmd_data_do "&OK"
  6. click Cmd_Load_Db_OK "&Select"
  7. click cmd_data_next "&Next"
  8. save the job as "job_1.sns"
  9. open the job "job_1.sns" (while it works, at its look 1 at the events: menu mnu_start(2) "&File > E&xit")
)"},
      {"AProbabilisticSingleCaseAfterAMasterCurveShowsTheFactorItsRunsUse",
       // After a master curve over the history's load level (upper end 2),
       // the probabilistic single case showed "Scaling Factor  k = 1.0"
       // while its runs scaled the history by 2: typed as shown, the factor
       // halved the extremes and the lives.
       R"(road of seed 913604, 17 steps:
  1. click chk_history "History"
  2. click Cmd_analysis_next "&Next"
  3. menu mnu_target "&Analysis > Define &Problem..."
  4. click chk_master "Master Curve"
  5. click cmd_analysis_done "&OK"
  6. menu mnu_loading "&Analysis > &Loading Data..."
  7. folder list to "beta"
  8. click cmd_data_do "&OK"
  9. click cmd_data_do "&OK"
  10. click Cmd_Load_Db_Prev "&Previous"
  11. click Cmd_Load_Db_OK "&Select"
  12. click cmd_data_next "&Next"
  13. type "2" into SHscalt(0)
  14. menu mnu_target "&Analysis > Define &Problem..."
  15. click chk_single "Single Case"
  16. click chk_end_limit "Probabilistic"
  17. click cmd_analysis_done "&OK"
)"},
      {"AStrainDistributionKeepsItsQWhenYoungsModulusChanges",
       // Young's modulus of a strain loading changed after a Weibull was
       // chosen scaled the stresses but not the law's Q, held in stress:
       // the job showed Q = 226.304 and reopened with Q = 75.435.
       R"(road of seed 61215083, 8 steps:
  1. open the job "old_34_weibull.sns"
  2. right-click SSmax(0), choose "Loading in [µstr]"
  3. type "70000" into SNEt
  4. menu mnu_target "&Analysis > Define &Problem..."
  5. click chk_beta_distrib "Distribution"
  6. click cmd_analysis_done "&OK"
  7. right-click Pic_Distr, choose "&Weibull Distribution"
  8. type "210000" into SNEt
)"},
      {"AJobOnASetFromAFileWithoutItsPnShowsTheSetsPn",
       // The job on beta's Ti6Al4V (Pn 90 %), cut to the layouts before the
       // survival probability was kept, opened with Pn 50 %.
       R"(road of seed 7277, 6 steps:
  1. menu mnu_fatigue "&Analysis > &Material Data..."
  2. folder list to "beta"
  3. click cmd_data_do "&OK"
  4. click cmd_data_do "&OK"
  5. click Text4(1)
  6. click cmd_fatigue_Db_OK "&Select"
)"},
      {"AJobOnASetWhoseNameEndsWithABlankFindsItFromUnquotedTexts",
       // The job on alpha's "S235 " (Pn 97.5 %), its texts unquoted, lost
       // its set ("is S235 , not S235"); cut to the earlier layouts, it
       // opened with Pn 50 %.
       R"(road of seed 7149, 6 steps:
  1. menu mnu_fatigue "&Analysis > &Material Data..."
  2. folder list to "alpha"
  3. click cmd_data_do "&OK" [answer OK]
  4. click cmd_data_do "&OK"
  5. click Text2(1)
  6. click cmd_fatigue_Db_OK "&Select"
)"},
      {"AnEarlierJobOnASetOpensOnItWithTheSetsPn",
       // The hand-made job of 36 records on alpha's "S235 ", its name
       // unquoted without the blank, opened off its set.
       R"(road of seed 7110, 1 steps:
  1. open the job "old_36_on_a_set.sns" [answer OK]
)"},
      {"ASingleCaseAfterAMasterCurveOverTheHistorysFactorShowsTheFactorItUses",
       // The lower end 0.5 typed last stayed beside the single case's factor
       // 1.0: Calculate took the factor back to 0.5, and the job opened anew
       // showed the history halved while it calculated with 1.0.
       R"(road of seed 5529295, 12 steps:
  1. click chk_master "Master Curve"
  2. click chk_history "History"
  3. click Cmd_analysis_next "&Next"
  4. folder list to "alpha"
  5. click cmd_data_do "&OK"
  6. click cmd_data_do "&OK"
  7. click Cmd_Load_Db_OK "&Select"
  8. menu mnu_calculations "&Run > Check/Change &Input Data..."
  9. type "0.5" into SHscalt(1)
  10. menu mnu_target "&Analysis > Define &Problem..."
  11. click chk_single "Single Case"
  12. click cmd_analysis_done "&OK"
)"},
      {"AValueTypedInTheMaterialEditorAndLeftInHandIsStoredAsAMenuCommandClosesTheEditor",
       // The value typed into a cell, left by a click on the editor's
       // frame (which takes no focus), was dropped unjudged when the loading
       // data's command put the editor away.
       R"(road of seed 424505, 5 steps:
  1. menu mnu_fatigue "&Analysis > &Material Data..."
  2. click chk_Edit_Dbase "Edit the Data-Base"
  3. click cmd_data_do "&OK"
  4. type "510" into Text9(3)
  5. menu mnu_loading "&Analysis > &Loading Data..."
)"},
      {"AStrengthTypedAfterADeclinedDeletionIsJudged",
       // After the set's deletion declined, the Su cell left sent the focus
       // to Sy and showed its typed value neither stored nor refused.
       // (Found with "1E+39", which is now refused; a value that is taken
       // shows the same fault and leaves the deletion's question where it
       // stood.)
       R"(road of seed 423935117, 9 steps:
  1. menu mnu_fatigue "&Analysis > &Material Data..."
  2. folder list to "beta"
  3. click cmd_data_do "&OK"
  4. click chk_Edit_Dbase "Edit the Data-Base"
  5. click cmd_data_do "&OK"
  6. click Text2(1)
  7. click cmd_Fatigue_Db_Del "&Delete" [answer No]
  8. type "950" into Text9(1)
  9. click cmd_Fatigue_Db_Del "&Delete" [answer No]
)"},
      {"ExitAtACalculationsFirstLookAtTheEventsEndsItWithoutAQuestion",
       // Exit during the calculation of a spectrum over Su, at its first
       // look at the events: the calculation went on after Exit and asked
       // "Smax > Su. - Neglect?" of a program that was to end.
       R"(road of seed 1315136, 9 steps:
  1. open the job "old_32_us.sns"
  2. type "1" into Reliabt
  3. menu mnu_loading "&Analysis > &Loading Data..."
  4. folder list to "alpha"
  5. click cmd_data_do "&OK"
  6. click cmd_data_do "&OK"
  7. click Cmd_Load_Db_Next "&Next"
  8. click Cmd_Load_Db_OK "&Select"
  9. menu mnu_calculate "&Run > &Calculate" (while it works, at its look 1 at the events: menu mnu_start(2) "&File > E&xit"; close the main window)
)"},
      {"OpenWithAMaterialCellTypedInHandAsksWhetherItsChangeMayBeLost",
       // A value typed into the material database's editor and left in hand
       // is taken as Open begins: the database is changed, and Open asks
       // whether the change may be lost before it reads the job.
       R"(road of seed 1314774, 5 steps:
  1. menu mnu_fatigue "&Analysis > &Material Data..."
  2. click chk_Edit_Dbase "Edit the Data-Base"
  3. click cmd_data_do "&OK"
  4. type "360" into Text9(0)
  5. open the job "old_36_on_a_set.sns" [answer OK]
)"},
      {"AValueOnShowThatCalculateRefusesWithItsBoxsMessage",
       // A constant amplitude given by its minimum, then a master curve over
       // the load level: its lower end shows 100, a range whose minimum
       // implies a negative mean. Its box refuses it typed again, as
       // Calculate does with the box's own message: the value on show is
       // the value judged.
       R"(road of seed 1253026, 8 steps:
  1. click cmd_analysis_done "&OK"
  2. menu mnu_calculations "&Run > Check/Change &Input Data..."
  3. menu mnu_target "&Analysis > Define &Problem..."
  4. type "60" into SSmaxt(0)
  5. click chk_spectrum "Spectrum"
  6. click SSmean
  7. click chk_master "Master Curve"
  8. click cmd_analysis_done "&OK"
)"},
      {"AJobUnquotedOpensToTheNameTheProgramWrites",
       // The job just saved, with its texts unquoted as earlier programs
       // wrote them: it opens to the material name in double quotes, as the
       // program writes every name now.
       R"(road of seed 983378201, 2 steps:
  1. save the job as "job_1.sns"
  2. open the job "job_1_unquoted.sns"
)"},
      {"ASetNameBegunByAQuoteReopensAsTheJobFileKeepsIt",
       // A set whose name begins with a double quote, taken in the browser:
       // the job file keeps the name with ' for each ", and the job opened
       // anew shows that name, not the set's own.
       R"(road of seed 706423139, 5 steps:
  1. open the job "on_a_name_of_another_set.sns" [answer OK]
  2. menu mnu_fatigue "&Analysis > &Material Data..."
  3. click cmd_data_do "&OK"
  4. click Text2(2)
  5. click cmd_fatigue_Db_OK "&Select"
)"},
      {"ASetNameBegunByAQuoteIsShownAtSelectAsTheJobFileKeepsIt",
       // The older job on a quoted name, then a set whose name begins with a
       // double quote taken in the browser: Select shows the name as the
       // job's box and file keep it, with ' for each ", so that the job
       // saved reopens to the name that was on show.
       R"(road of seed 4768, 4 steps:
  1. open the job "on_a_quoted_name.sns"
  2. menu mnu_fatigue "&Analysis > &Material Data..."
  3. click cmd_data_do "&OK"
  4. click cmd_fatigue_Db_OK "&Select"
)"},
      {"ANotchFactorTypedAfterCalculateTakesAwayTheLifeOfTheOldOne",
       // Made by hand after the help's example of a history calculated: the
       // mean-stress notch factor typed and left after Calculate, the life of
       // the factor before stayed on show beside the job with the new one.
       R"(road of seed 0, 10 steps:
  1. click chk_history "History"
  2. click cmd_analysis_done "&OK"
  3. menu mnu_loading "&Analysis > &Loading Data..."
  4. folder list to "alpha"
  5. click cmd_data_do "&OK"
  6. click cmd_data_do "&OK"
  7. click Cmd_Load_Db_OK "&Select"
  8. click cmd_data_next
  9. menu mnu_calculate "&Run > &Calculate"
  10. type "1" into DBmset(2)
)"},
      {"ADistributionsLawChangedByItsBoxsPopupTakesAwayTheLifeOfTheOldOne",
       // A distribution taken from a batch and calculated, then its law changed
       // through the popup of its parameter box: the life of the old law
       // stayed on show.
       R"(road of seed 1230, 10 steps:
  1. click chk_beta_distrib "Distribution"
  2. click Cmd_analysis_next "&Next"
  3. menu mnu_loading "&Analysis > &Loading Data..."
  4. folder list to "alpha"
  5. click cmd_data_do "&OK"
  6. click cmd_data_do "&OK"
  7. click Cmd_Load_Db_Prev "&Previous"
  8. click Cmd_Load_Db_OK "&Select"
  9. menu mnu_calculate "&Run > &Calculate"
  10. type "-1" into DTt(0), choose "&Weibull Distribution" [answer Yes OK]
)"},
      {"ASpectrumsMeanStressTypedAfterRunTakesAwayTheReport",
       // The mean stress typed after Run: the life went but the summary report
       // of the old mean stress stayed offered.
       R"(road of seed 4016, 4 steps:
  1. click Cmd_analysis_next "&Next"
  2. menu mnu_fatigue "&Analysis > &Material Data..."
  3. click cmd_data_next "&Run"
  4. type "12.3456" into SSmeant
)"},
      {"AMeanStressTypedWhereTheJobGivesNoLifeTakesAwayTheReport",
       // As above, where the job as it stands gives no life at all: the report
       // of the old one stayed offered.
       R"(road of seed 7264, 15 steps:
  1. click Cmd_analysis_next "&Next"
  2. menu mnu_target "&Analysis > Define &Problem..."
  3. click chk_spectrum "Spectrum"
  4. click Cmd_analysis_next "&Next"
  5. folder list to "alpha"
  6. click cmd_data_do "&OK"
  7. click cmd_data_do "&OK"
  8. click Cmd_Load_Db_Next "&Next"
  9. click Cmd_Load_Db_OK "&Select"
  10. type "360" into SNtht(3)
  11. right-click Pic_Spectr, choose "Display Loading &Distribution"
  12. click DTmean
  13. menu mnu_fatigue "&Analysis > &Material Data..."
  14. click cmd_data_next "&Run"
  15. type "0" into SSmeant
)"},
      {"ALawChosenByThePopupAfterRunTakesAwayTheOldLawsLife",
       // An older job's Weibull calculated by Run, then another law chosen
       // through its parameter box's popup: the old law's life stayed on show.
       R"(road of seed 7257, 4 steps:
  1. open the job "old_36_weibull.sns"
  2. menu mnu_loading "&Analysis > &Loading Data..."
  3. click cmd_data_next "&Run"
  4. type "abc" into DTt(1), choose "&Beta Distribution" [answer OK]
)"},
      {"ADTypedAfterASimulationTakesAwayItsReferenceLife",
       // A simulation, back to the main window, then d typed: the reference life
       // of the runs with the old d stayed on the main window.
       R"(road of seed 2067, 7 steps:
  1. click chk_end_limit "Probabilistic"
  2. click Cmd_analysis_next "&Next"
  3. click load_distr(1) { click second window's chk_distr(3) "Log-normal"; type "2" into second window's txt_distr(2); click second window's chk_distr(4) "Weibull"; click second window's cmd_ok }
  4. menu mnu_calculate "&Run > &Calculate"
  5. click cmd_MCS_opt(0) "O&K" [answer OK]
  6. menu second window's mnu_back "&Back > to &Main menu"
  7. type "2" into DTFft
)"},
      {"AMeanStressNotchFactorTypedAfterASimulationTakesAwayItsReferenceLife",
       // A simulation, back to the main window, then the notch factor of the
       // mean-stress effect typed: the old runs' reference life stayed on show.
       R"(road of seed 2003, 7 steps:
  1. click chk_end_limit "Probabilistic"
  2. click Cmd_analysis_next "&Next"
  3. click dN_distr(0) { click second window's chk_distr(5) "Exponential"; click second window's chk_distr(6) "Uniform"; click second window's cmd_ok }
  4. menu mnu_calculate "&Run > &Calculate"
  5. click cmd_MCS_opt(0) "O&K" [answer OK]
  6. menu second window's mnu_back "&Back > to &Main menu"
  7. type "1.5" into DBmset(2)
)"},
      {"APnTypedAfterASimulationTakesAwayItsReferenceLife",
       // A simulation, back to the main window, then the survival probability
       // typed: the old runs' reference life stayed on show.
       R"(road of seed 1132, 8 steps:
  1. click chk_end_limit "Probabilistic"
  2. click cmd_analysis_done "&OK"
  3. menu mnu_calculations "&Run > Check/Change &Input Data..."
  4. click load_distr(1) { click second window's chk_distr(6) "Uniform"; click second window's chk_distr(4) "Weibull"; click second window's chk_distr(5) "Exponential"; click second window's cmd_ok }
  5. menu mnu_calculate "&Run > &Calculate"
  6. click cmd_MCS_opt(0) "O&K" [answer OK]
  7. menu second window's mnu_back "&Back > to &Main menu"
  8. type "10" into SNPnt [answer Yes]
)"},
      {"AReferenceLifeLeftOnTheMainWindowByAResultsFileOpenedGoesWithAChange",
       // A simulation, its results saved and opened again, back to the main
       // window, then the notch factor of the mean-stress effect typed: the
       // reference life of the first run stayed on show beside the new job.
       R"(road of seed 44741890, 9 steps:
  1. click chk_end_limit "Probabilistic"
  2. click Cmd_analysis_next "&Next"
  3. click load_distr(1) { click second window's Distr_Type(1); click second window's txt_distr(1); click second window's chk_distr(4) "Weibull"; click second window's cmd_ok }
  4. menu mnu_calculate "&Run > &Calculate"
  5. click cmd_MCS_opt(0) "O&K" [answer OK]
  6. menu second window's mnu_an_list "&Results > &Save to File...", file "results_1.psn"
  7. menu second window's mnu_an_show "&Results > &Open File...", file "results_1.psn" [answer OK]
  8. menu second window's mnu_back "&Back > to &Main menu"
  9. type "1" into DBmset(2)
)"},
      {"ASimulationRefusedForWantOfRandomVariablesLeavesTheLastResultsAsTheyWere",
       // A set taken from the material database took the endurance limit's
       // scatter away; the simulation then refused for want of random
       // variables had already written its header over the work file of the
       // last results, which Show Last still showed: a value typed into the
       // view's boxes was refused for a file of 0 runs, and a copy saved
       // carried the header of the job as it then stood.
       R"(road of seed 9049035, 20 steps:
  1. menu mnu_fatigue "&Analysis > &Material Data..."
  2. folder list to "beta"
  3. click cmd_data_do "&OK"
  4. menu mnu_target "&Analysis > Define &Problem..."
  5. click chk_end_limit "Probabilistic"
  6. click Cmd_analysis_next "Next"
  7. click dN_distr(0) { click second window's chk_distr(4) "Weibull"; click second window's cmd_ok }
  8. menu mnu_calculate "&Run > &Calculate"
  9. type "200" into No_simult
  10. click cmd_MCS_opt(0) "O&K" [answer OK]
  11. menu second window's mnu_back "&Back > to &Main menu"
  12. menu mnu_fatigue "&Analysis > &Material Data..."
  13. click cmd_data_do "&OK"
  14. click cmd_fatigue_Db_OK "&Select"
  15. menu mnu_calculate "&Run > &Calculate"
  16. click cmd_MCS_opt(0) "O&K" [answer OK]
  17. menu mnu_MCSres_L "Resul&ts > Show &Last"
  18. type "3E+4" into second window's Res_probT(2) [answer OK]
  19. type "1E+4" into second window's Res_probT(1) [answer OK OK]
  20. menu second window's mnu_an_list "&Results > &Save to File...", file "results_1.psn"
)"},
      {"AnOpenCalledOffByARefusedCellLeavesTheJobAsItWas",
       // Su = 0 typed into a cell of the material database's editor, then
       // File > Open: the cell's refusal keeps the user in the cell and the
       // Open is called off, which the check took for a job opened to other
       // values than its file holds.
       R"(road of seed 44741325, 5 steps:
  1. menu mnu_fatigue "&Analysis > &Material Data..."
  2. click chk_Edit_Dbase "Edit the Data-Base"
  3. click cmd_data_do "&OK"
  4. type "0" into Text9(4)
  5. open the job "on_a_quoted_name.sns" [answer OK]
)"},
      {"ASummaryPrintedOverTwoPagesShowsEveryLine",
       // A master curve's summary whose last point goes over to a second
       // page: the check read the form feed that begins the page's text as
       // part of the point's line.
       R"(road of seed 160055775, 13 steps:
  1. open the job "old_32_us.sns"
  2. menu mnu_loading "&Analysis > &Loading Data..."
  3. folder list to "alpha"
  4. click cmd_data_do "&OK"
  5. click cmd_data_do "&OK"
  6. click Cmd_Load_Db_Next "&Next"
  7. click Cmd_Load_Db_OK "&Select"
  8. menu mnu_target "&Analysis > Define &Problem..."
  9. click chk_master "Master Curve"
  10. click cmd_analysis_done "&OK"
  11. type "150" into SSmaxt(0)
  12. menu mnu_calculate "&Run > &Calculate" [answer No]
  13. print by mnu_pdoc "Resul&ts > Print Su&mmary > to  &Printer" to "print_1.pdf"
)"},
      {"AFrameBroughtUpAfterARunUnderAboutKeepsTheWindowWhenAboutCloses",
       // A Calculate beside the loading browser, About opened during it;
       // Material Data once it had ended, then About's OK: About gave back
       // the browser of Beta's batches over the data services on alpha.
       R"(road of seed 15200272, 13 steps:
  1. open the job "old_34_weibull.sns"
  2. menu mnu_loading "&Analysis > &Loading Data..."
  3. folder list to "beta"
  4. click cmd_data_do "&OK"
  5. click cmd_data_do "&OK"
  6. click Cmd_Load_Db_Prev "&Previous"
  7. click Cmd_Load_Db_Next "&Next"
  8. click Cmd_Load_Db_Next "&Next"
  9. type "3.5" into SNmt
  10. click Cmd_Load_Db_Prev "&Previous"
  11. menu mnu_calculate "&Run > &Calculate" (while it works, at its look 1 at the events: menu mnu_about "&Help > About DUVAK...")
  12. menu mnu_fatigue "&Analysis > &Material Data..."
  13. click cmd_about "&OK"
)"},
      {"AnotherFoldersDatabaseReadLeavesTheSpectrumDrawnAsItsBatch",
       // Another folder's loading database read gave up the selection of
       // the spectrum's batch, and the diagram drawn after it scaled the
       // batch's levels to the range typed, as no batch and not as the job
       // opened anew draws them.
       R"(road of seed 4402, 11 steps:
  1. click chk_spectrum "Spectrum"
  2. click Cmd_analysis_next "&Next"
  3. folder list to "alpha"
  4. click cmd_data_do "&OK"
  5. click cmd_data_do "&OK"
  6. click Cmd_Load_Db_Next "&Next"
  7. click Cmd_Load_Db_OK "&Select"
  8. folder list to "delta"
  9. click cmd_data_do "&OK"
  10. click cmd_data_next "&Run"
  11. type "100" into SSmaxt(0)
)"},
      {"AnMPrimeNeverTypedFollowsMTypedAndTypedBack",
       // m typed on a database set as 60, then as the 3.5 it was: m' had
       // followed m up to 60 and stayed there, a job other than the one
       // on show before the typo.
       R"(road of seed 0, 10 steps:
  1. click chk_constant "Constant"
  2. click Cmd_analysis_next "&Next"
  3. menu mnu_fatigue "&Analysis > &Material Data..."
  4. folder list to "alpha"
  5. click cmd_data_do "&OK"
  6. click cmd_data_do "&OK"
  7. click cmd_fatigue_Db_OK "&Select"
  8. menu mnu_calculate "&Run > &Calculate"
  9. type "60" into SNmt [answer Yes]
  10. type "3.5" into SNmt
)"},
      {"AFastRunThatTheRoutineRefusesStopsAsThePlainRunDoes",
       // A spectrum of beta's batch with ranges typed, a notch factor 3 and
       // a log-normal k: a run whose small level takes the large one's mean
       // beyond what its mean-stress factor allows stopped the plain
       // simulation, while the fast one took the equivalent without a word.
       R"(road of seed 4288, 15 steps:
  1. click chk_spectrum "Spectrum"
  2. click Cmd_analysis_next "&Next"
  3. folder list to "beta"
  4. click cmd_data_do "&OK"
  5. click cmd_data_do "&OK"
  6. click Cmd_Load_Db_OK "&Select"
  7. menu mnu_calculations "&Run > Check/Change &Input Data..."
  8. right-click Pic_Spectr, choose "Display Loading &Distribution"
  9. click DTmean
  10. menu mnu_target "&Analysis > Define &Problem..."
  11. click chk_end_limit "Probabilistic"
  12. click Cmd_analysis_next "Run"
  13. type "0" into SSmeant
  14. click cmd_MCS_opt(1) "&Cancel"
  15. click load_distr(1) { click second window's chk_distr(3) "Log-normal"; type "1.5" into second window's txt_distr(2); click second window's cmd_ok }
)"},
      {"ABrakedSimulationsReferenceLifeIsOfTheJobItRan",
       // Kt and the extension typed in the simulation options, then O&K and
       // Brake: the label shows the reference life of the braked job, as it
       // stands, beside the last results of the job before.
       R"(road of seed 471613585, 12 steps:
  1. click chk_end_limit "Probabilistic"
  2. click chk_local "Local Strs/Strn"
  3. click chk_ns_account "Account"
  4. click Cmd_analysis_next "Next"
  5. click load_distr(1) { click second window's chk_distr(5) "Exponential"; click second window's cmd_ok }
  6. menu mnu_calculate "&Run > &Calculate"
  7. click cmd_MCS_opt(0) "O&K" [answer OK]
  8. menu second window's mnu_back "&Back > to &Main menu"
  9. menu mnu_calculate "&Run > &Calculate"
  10. type "1" into SCFt(0)
  11. type "0.8" into ExtSNt(0)
  12. click cmd_MCS_opt(0) "O&K" (while it works, at its look 1 at the events: click cmd_MCS_opt(1) "&Brake")
)"},
      {"TheHistorysScalingFactorTypedBackAfterARefusalPutsItsBoxAway",
       // The history's scaling factor opened by a click on its caption, 0
       // refused, then its 1.0 typed back: the box is put away as leaving
       // it with any value taken does; the roads took its going for a trace.
       R"(road of seed 292883208, 12 steps:
  1. click chk_history "History"
  2. click cmd_analysis_done "&OK"
  3. menu mnu_loading "&Analysis > &Loading Data..."
  4. folder list to "beta"
  5. click cmd_data_do "&OK"
  6. click cmd_data_do "&OK"
  7. click Cmd_Load_Db_Next "&Next"
  8. click Cmd_Load_Db_OK "&Select"
  9. click cmd_data_next "&Next"
  10. click SHSmax
  11. type "0" into SHscalt(0) [answer OK]
  12. type "1.0" into SHscalt(0)
)"},
      {"AnOpenCalledOffByATextThatIsNoNumberOpensNothing",
       // "2,5" in a cell of the material database's editor, then Open: the
       // cell refuses the text, the user stays in it, and the Open is called
       // off; the roads took the job as it stood for the job opened.
       R"(road of seed 902433139, 5 steps:
  1. menu mnu_fatigue "&Analysis > &Material Data..."
  2. click chk_Edit_Dbase "Edit the Data-Base"
  3. click cmd_data_do "&OK"
  4. type "2,5" into Text8(4)
  5. open the job "on_a_set_of_pn_100.sns" [answer OK]
)"},
      {"APointCountTypedBackAndTurnedAwayKeepsThePoints",
       // The point count typed back down, its question whether to delete
       // the last point answered No: the count stays, as the user chose.
       R"(road of seed 902432614, 11 steps:
  1. menu mnu_fatigue "&Analysis > &Material Data..."
  2. click chk_Edit_Dbase "Edit the Data-Base"
  3. click cmd_data_do "&OK"
  4. click Text7(0)
  5. click cmd_fatigue_Db_Test "&Test Data"
  6. type "3" into second window's txt_points(0)
  7. type "1.200E+06" into second window's txt_CLOn(1)
  8. click second window's cmd_CLO_open "&Insert"
  9. type "210.00" into second window's txt_CLOx(1)
  10. type "5" into second window's txt_points(0)
  11. type "4" into second window's txt_points(0) [answer No]
)"},
      {"APointTypedBackAfterAFitLeavesTheCellsCommands",
       // After Fit, a point typed and typed back: the buttons stay the
       // cells' commands (Fit among them) that the typing brought up.
       R"(road of seed 902433633, 26 steps:
  1. menu mnu_fatigue "&Analysis > &Material Data..."
  2. folder list to "beta"
  3. click cmd_data_do "&OK"
  4. click chk_Edit_Dbase "Edit the Data-Base"
  5. click cmd_data_do "&OK"
  6. click Text2(3)
  7. click cmd_fatigue_Db_Test "&Test Data"
  8. type "235" into second window's txt_points(1)
  9. type "3" into second window's txt_points(0)
  10. type "150.00" into second window's txt_CLOx(2)
  11. type "6" into second window's txt_points(0)
  12. type "150.00" into second window's txt_CLOx(3)
  13. type "6.300E+05" into second window's txt_CLOn(5)
  14. type "6.300E+05" into second window's txt_CLOn(2)
  15. type "180.50" into second window's txt_CLOx(4)
  16. type "510" into second window's txt_points(2)
  17. type "6.300E+05" into second window's txt_CLOn(3)
  18. type "2.500E+05" into second window's txt_CLOn(1)
  19. type "1.200E+05" into second window's txt_CLOn(0)
  20. type "210.00" into second window's txt_CLOx(1)
  21. type "150.00" into second window's txt_CLOx(0)
  22. type "6.300E+05" into second window's txt_CLOn(4)
  23. type "120.00" into second window's txt_CLOx(5)
  24. click second window's cmd_CLO_OK "&Fit"
  25. type "210.00" into second window's txt_CLOx(5)
  26. type "120.00" into second window's txt_CLOx(5)
)"},
      {"AJobFileWhoseKtNoBoxTakesIsRefusedAtOpen",
       // A feature specimen's data under local stress, the notch
       // sensitivity accounted: the job holds Kt 1 and shows no Kt row. A
       // file holding Kt 0.6 opened to a life of one cycle with nothing on
       // show to tell why; Open now refuses a Kt that the Kt box refuses.
       R"(road of seed 550198958, 15 steps:
  1. click chk_local "Local Strs/Strn"
  2. click Cmd_analysis_next "&Next"
  3. menu mnu_target "&Analysis > Define &Problem..."
  4. click chk_spectrum "Spectrum"
  5. click chk_ns_account "Account"
  6. click Cmd_analysis_next "&Next"
  7. folder list to "beta"
  8. click cmd_data_do "&OK"
  9. click cmd_data_do "&OK"
  10. click Cmd_Load_Db_OK "&Select"
  11. menu mnu_fatigue "&Analysis > &Material Data..."
  12. folder list to "beta"
  13. click cmd_data_do "&OK"
  14. click cmd_data_do "&OK"
  15. click cmd_fatigue_Db_OK "&Select"
)"},
      {"ASpectrumShownAsADistributionFollowsTheUnits",
       // A spectrum's master curve shown as a distribution, the units
       // switched to US and back: the range box kept its ksi number, which
       // typed back became the range in MPa.
       R"(road of seed 761529872, 15 steps:
  1. click chk_spectrum "Spectrum"
  2. click chk_master "Master Curve"
  3. click Cmd_analysis_next "&Next"
  4. menu mnu_US "&Settings > &Units > U&S"
  5. folder list to "beta"
  6. click cmd_data_do "&OK"
  7. click cmd_data_do "&OK"
  8. click Cmd_Load_Db_OK "&Select"
  9. click cmd_data_next "&Next"
  10. right-click Pic_Spectr, choose "Display Loading &Distribution"
  11. click DTmean
  12. click DTrng(0)
  13. menu mnu_SI "&Settings > &Units > S&I"
  14. type "200" into DTSmaxt(0) [answer OK]
  15. type "21.75" into DTSmaxt(0)
)"},
      {"ASingleCaseMadeOfALoadLevelCurveTellsTheRangeItsBoxShows",
       // The upper end typed, a lower end above it refused and stored again
       // as it was, then Single Case: the box showed the upper end, the
       // report and the job file the lower end typed last.
       R"(road of seed 97879425, 9 steps:
  1. click chk_master "Master Curve"
  2. click Cmd_analysis_next "&Next"
  3. menu mnu_US "&Settings > &Units > U&S"
  4. type "60" into SSmaxt(0)
  5. type "90" into SSmaxt(1) [answer OK]
  6. click SSrng(1)
  7. menu mnu_target "&Analysis > Define &Problem..."
  8. click chk_single "Single Case"
  9. click cmd_analysis_done "&OK"
)"},
  };
  return roads;
}

}  // namespace roads
