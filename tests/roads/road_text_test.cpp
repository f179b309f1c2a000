// A road printed and read back is the same road: every kind of step, its
// answers and the steps inside the modal window it opens.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "roads/road_run.h"
#include "roads/road_text.h"

namespace roads {
namespace {

// Each seed's road is printed by Describe and read back by ReadRoad, and every step must compare
// equal; on a mismatch both the made step and the step read back are printed, so the lost or
// altered field shows.
TEST(RoadText, AGeneratedRoadReadsBackAsItWasMade) {
  // Long roads of a few seeds: between them every kind of step, answers,
  // popups and the random-variable dialog's inner steps.
  for (uint64_t seed : {3u, 17u, 29u}) {
    // Only the road is kept from MakeRoad's outcome; whether the road failed does not matter to
    // this test.
    const Road made = MakeRoad(seed, RoadLength{60, 60}).road;
    const Road read = ReadRoad(Describe(made));
    EXPECT_EQ(read.seed, made.seed);
    // ASSERT ends this test where the counts differ, because the loop below indexes read.steps by
    // made's size and would run past its end.
    ASSERT_EQ(read.steps.size(), made.steps.size()) << seed;
    for (size_t i = 0; i < made.steps.size(); ++i)
      EXPECT_TRUE(read.steps[i] == made.steps[i]) << Describe(made.steps[i]) << "\nread as\n" << Describe(read.steps[i]);
  }
}

TEST(RoadText, EveryKindOfStepReadsBack) {
  const std::string text =
      "road of seed 7, 22 steps:\n"
      "  1. click chk_beta_distrib \"Distribution\"\n"
      "  2. type \"150\" into DTSmaxt(1)\n"
      "  3. right-click Pic_Distr, choose \"Weibull\"\n"
      "  4. right-click Pic_Dam, choose nothing\n"
      "  5. menu mnu_loading \"&Analysis > &Loading Data...\"\n"
      "  6. folder list to \"beta\"\n"
      "  7. save the job as \"job_1.sns\" [answer Yes No]\n"
      "  8. open the job \"job_1.sns\"\n"
      "  9. leave the box with the focus\n"
      "  10. the results view's summary report to \"r.txt\"\n"
      "  11. click second window's dN_distr(2) \"{L}\" { type \"5\" into second window's Text1(0); click second window's "
      "cmd_ok \"OK\" }\n"
      "  12. type \"0\" into DTt(0), choose \"&Weibull Distribution\" [answer OK]\n"
      "  13. menu second window's mnu_an_list \"&Results > &Save to File...\", file \"results_1.psn\" [answer OK]\n"
      "  14. scroll second window's scroll_CLO to \"2\"\n"
      "  15. click second window's cmd_CLO_open \"O&pen\" with the file \"tests_1.sft\" [answer Yes]\n"
      "  16. press \"Down\" in SNtht(2)\n"
      "  17. print by second window's mnu_tobmp \"&Results > Print &Screen > to &File...\" to \"screen_1.bmp\" [answer OK]\n"
      "  18. click Graphics(1) choosing the colour \"#c0e0ff\"\n"
      "  19. type \" Shaft 5\"\" dia, shoulder \" into Subjt\n"
      "  20. move the pointer over second window's pic_diag\n"
      "  21. close the main window [answer Cancel]\n"
      "  22. menu mnu_calculate \"&Run > &Calculate\" (while it works, at its look 1 at the events: menu mnu_start(2) "
      "\"&File > E&xit\" [answer OK])\n";
  const Road road = ReadRoad(text);
  EXPECT_EQ(road.seed, 7u);
  ASSERT_EQ(road.steps.size(), 22u);
  std::string again;
  // Rebuilds each numbered line the way the text has it ("  N. " and then Describe of the step),
  // so any field the reader drops or reads differently breaks the comparison below.
  for (size_t i = 0; i < road.steps.size(); ++i) again += "  " + std::to_string(i + 1) + ". " + Describe(road.steps[i]) + "\n";
  EXPECT_EQ("road of seed 7, 22 steps:\n" + again, text);
  // Indexes are zero-based: steps[20] is line "21. close the main window [answer Cancel]".
  EXPECT_EQ(road.steps[20].act, Act::kCloseBox);
  EXPECT_EQ(road.steps[20].answers, std::vector<std::string>{"Cancel"});
  ASSERT_EQ(road.steps[21].during.size(), 1u);
  EXPECT_EQ(road.steps[21].during[0].control, "mnu_start");
  EXPECT_EQ(road.steps[21].during[0].index, 2);
  EXPECT_EQ(road.steps[17].text, "#c0e0ff");
  EXPECT_EQ(road.steps[19].act, Act::kMove);
  EXPECT_EQ(road.steps[19].control, "pic_diag");
  EXPECT_EQ(road.steps[12].text, "results_1.psn");
  EXPECT_EQ(road.steps[12].window, Window::kSecond);
  EXPECT_EQ(road.steps[15].act, Act::kKey);
  EXPECT_EQ(road.steps[15].text, "Down");
  EXPECT_EQ(road.steps[15].index, 2);
  EXPECT_EQ(road.steps[16].act, Act::kPrint);
  EXPECT_EQ(road.steps[16].window, Window::kSecond);
  EXPECT_EQ(road.steps[16].text, "screen_1.bmp");
  EXPECT_EQ(road.steps[18].text, " Shaft 5\" dia, shoulder ");
  EXPECT_EQ(road.steps[11].popup, "&Weibull Distribution");
  EXPECT_EQ(road.steps[6].answers, (std::vector<std::string>{"Yes", "No"}));
  ASSERT_EQ(road.steps[10].inner.size(), 2u);
  EXPECT_EQ(road.steps[10].inner[0].window, Window::kSecond);
  EXPECT_EQ(road.steps[1].index, 1);
  EXPECT_EQ(road.steps[13].act, Act::kScroll);
  EXPECT_EQ(road.steps[13].text, "2");
  EXPECT_EQ(road.steps[14].text, "tests_1.sft");
}

// Steps listed after "while it works" can hold answers, inner braces and several steps separated
// by "; ", and the whole road, heading included, must print back exactly as it was read.
TEST(RoadText, StepsDoneWhileTheWorkRunsReadBack) {
  const std::string text =
      "road of seed 9, 2 steps:\n"
      "  1. menu mnu_calculate \"&Run > &Calculate\" [answer OK] (while it works, at its look 2 at the events: open the "
      "job \"job_1.sns\" [answer No]; click second window's dN_distr(2) \"{L}\" { click second window's cmd_ok \"OK\" }; "
      "menu mnu_about \"&Help > &About...\")\n"
      "  2. click Cmd_Load_Db_OK \"&Select\" (while it works, at its look 1 at the events: click SNmt(3))\n";
  const Road road = ReadRoad(text);
  ASSERT_EQ(road.steps.size(), 2u);
  EXPECT_EQ(Describe(road), text);
  const Step& calculate = road.steps[0];
  EXPECT_EQ(calculate.answers, (std::vector<std::string>{"OK"}));
  EXPECT_EQ(calculate.duringAt, 2);
  ASSERT_EQ(calculate.during.size(), 3u);
  EXPECT_EQ(calculate.during[0].answers, (std::vector<std::string>{"No"}));
  EXPECT_EQ(calculate.during[1].inner.size(), 1u);
  EXPECT_EQ(road.steps[1].during[0].index, 3);
  // One during block has a look that is not a number and the other has no closing parenthesis;
  // each must throw rather than yield a partial step.
  for (const char* wrong : {"  1. menu A (while it works, at its look x at the events: click B)\n",
                            "  1. menu A (while it works, at its look 1 at the events: click B\n"})
    EXPECT_THROW(ReadRoad(wrong), std::invalid_argument) << wrong;
}

TEST(RoadText, ATextThatIsNoRoadIsRefusedWithItsLine) {
  for (const char* text : {"  1. click\n", "  1. type \"3 into SNmt\n", "  1. jump SNmt\n", "  1. click SNmt(x)\n",
                           "  1. click SNmt { click A\n"}) {
    try {
      ReadRoad(text);
      ADD_FAILURE() << text << " was read";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()).rfind("line 1: expected", 0), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace roads
