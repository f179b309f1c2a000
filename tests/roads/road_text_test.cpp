// A road printed and read back is the same road: every kind of step, its
// answers and the steps inside the modal window it opens.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "roads/road_run.h"
#include "roads/road_text.h"

namespace roads {
namespace {

TEST(RoadText, AGeneratedRoadReadsBackAsItWasMade) {
  // Long roads of a few seeds: between them every kind of step, answers,
  // popups and the random-variable dialog's inner steps.
  for (uint64_t seed : {3u, 17u, 29u}) {
    const Road made = MakeRoad(seed, RoadLength{60, 60}).road;
    const Road read = ReadRoad(Describe(made));
    EXPECT_EQ(read.seed, made.seed);
    ASSERT_EQ(read.steps.size(), made.steps.size()) << seed;
    for (size_t i = 0; i < made.steps.size(); ++i)
      EXPECT_TRUE(read.steps[i] == made.steps[i]) << Describe(made.steps[i]) << "\nread as\n" << Describe(read.steps[i]);
  }
}

TEST(RoadText, EveryKindOfStepReadsBack) {
  const std::string text =
      "road of seed 7, 14 steps:\n"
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
      "  14. type \" Shaft 5\"\" dia, shoulder \" into Subjt\n";
  const Road road = ReadRoad(text);
  EXPECT_EQ(road.seed, 7u);
  ASSERT_EQ(road.steps.size(), 14u);
  std::string again;
  for (size_t i = 0; i < road.steps.size(); ++i) again += "  " + std::to_string(i + 1) + ". " + Describe(road.steps[i]) + "\n";
  EXPECT_EQ("road of seed 7, 14 steps:\n" + again, text);
  EXPECT_EQ(road.steps[12].text, "results_1.psn");
  EXPECT_EQ(road.steps[12].window, Window::kSecond);
  EXPECT_EQ(road.steps[13].text, " Shaft 5\" dia, shoulder ");
  EXPECT_EQ(road.steps[11].popup, "&Weibull Distribution");
  EXPECT_EQ(road.steps[6].answers, (std::vector<std::string>{"Yes", "No"}));
  ASSERT_EQ(road.steps[10].inner.size(), 2u);
  EXPECT_EQ(road.steps[10].inner[0].window, Window::kSecond);
  EXPECT_EQ(road.steps[1].index, 1);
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
