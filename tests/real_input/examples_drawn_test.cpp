// The examples' loadings drawn, by real input: the master curve of the
// examples' Weibull distribution in cycles, its points at the lives the
// calculation gives; and the examples' block spectrum drawn at its levels'
// stresses, in the loading diagram and, shown as a distribution, in the
// damage bars. What is drawn is measured in the pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "diagrams/ui/result_frames_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "platform/draw/surface.h"
#include "platform/runtime/format.h"
#include "real_input/loading_batch_road.h"
#include "real_input/real_user.h"
#include "real_input/users_folders.h"
#include "real_input/written_summary.h"
#include "shell/ui/main_menus.h"

namespace real_input {
namespace {

namespace fs = std::filesystem;

// The user's folders, with a copy of the examples among them.
struct ExamplesFolder : UsersFolders {
  ExamplesFolder() { fs::copy(fs::path(FLA_TESTS_DIR) / ".." / "examples", root.path() / "examples"); }
};

// The problem definition's options clicked, Next, and batch `batch` of the
// examples' loading database taken.
void TakeExamplesBatch(RealProgram& p, const ExamplesFolder& f, std::initializer_list<OptionButton*> options,
                       int batch) {
  for (OptionButton* o : options) p.user.Click(*o);
  p.user.Click(p.main.problemDefinition().Cmd_analysis_next);
  if (!p.main.dataService().frm_data_serv.IsShowing()) p.user.Choose(p.main.menus().mnu_loading);
  ASSERT_NO_FATAL_FAILURE(ToUsersFolder(p, f, "examples"));
  ASSERT_NO_FATAL_FAILURE(ReadAndBrowseTheLoadingDatabase(p));
  ASSERT_NO_FATAL_FAILURE(TakeTheBrowsedBatch(p, batch));
  ASSERT_TRUE(p.user.Messages().empty()) << p.user.Messages()[0].text;
}

// A box typed and left by a click on the picture that holds it.
void TypeOn(RealProgram& p, TextBox& box, const std::string& text, Control& beside) {
  p.user.Retype(box, text);
  p.user.Click(beside);
}

// The pixels of a picture, a pixel (15 twips) at a time in the picture's
// own scale (twips, y upwards from its lower edge), where `wanted` holds.
struct Pixel {
  double x, y;
};
std::vector<Pixel> PixelsWhere(PictureBox& pic, const std::function<bool(int32_t)>& wanted) {
  Surface& s = pic.surface();
  std::vector<Pixel> found;
  for (double y = 7.5; y < pic.Height(); y += 15)
    for (double x = 7.5; x < pic.Width(); x += 15)
      if (wanted(s.Point(x, y))) found.push_back({x, y});
  return found;
}

// The master curve over Se (40 to 80 MPa) of the examples' Weibull (batch
// 2, of 100,000 cycles a block): its life axis in cycles, its points each
// at its life in cycles on the red curve, and the same lives in the summary
// report.
TEST(ExamplesDrawn, TheMasterCurveOfTheExamplesDistributionIsDrawnInCycles) {
  ExamplesFolder folder;
  RealProgram p("examples_master_curve", {}, 120, folder.root.path());
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  p.watchdog.Step("the examples' Weibull for a master curve over Se");
  ASSERT_NO_FATAL_FAILURE(TakeExamplesBatch(p, folder, {&pd.chk_master, &pd.chk_end_limit, &pd.chk_beta_distrib}, 2));
  ASSERT_EQ(p.main.loadingFrames().frm_Distr.Caption(), "Loading: Weibull Distribution");
  SnFramePanel& sn = p.main.snInputs();
  TypeOn(p, sn.SNset(1), "80", sn.Pic_SN);
  TypeOn(p, sn.SNset(0), "40", sn.Pic_SN);
  p.watchdog.Step("Calculate");
  p.user.Choose(p.main.menus().mnu_calculate);
  ASSERT_TRUE(p.user.Messages().empty()) << p.user.Messages()[0].text;
  ResultFramesPanel& rf = p.main.results();
  ASSERT_TRUE(rf.frm_master.IsShowing());
  EXPECT_EQ(Plain(QString::fromStdString(rf.Lifelab(0).Caption())), "Fatigue life  [cyc] ");
  EXPECT_EQ(p.state.resultsDisplay.LifeUnitFactor, 100000.0f) << "the batch's cycles per block";

  // Every point with a finite life must lie on the red curve: at x, its
  // life in cycles on the life axis; at y, its Se on the parameter axis.
  // The scales are taken from the curve's ends: the rightmost red pixel is
  // the longest life's point, and the lowest and highest red pixels are the
  // lowest and highest Se's.
  const LifeResults& lr = p.state.lifeResults;
  const std::vector<Pixel> red = PixelsWhere(rf.pic_master, [](int32_t c) { return c == 0x0000FF; });
  ASSERT_GT(red.size(), 50u) << "the curve is drawn";
  const double XL = 0.1 * rf.pic_master.Width(), XR = 0.9 * rf.pic_master.Width();
  auto byX = [](const Pixel& a, const Pixel& b) { return a.x < b.x; };
  auto byY = [](const Pixel& a, const Pixel& b) { return a.y < b.y; };
  const double right = std::max_element(red.begin(), red.end(), byX)->x;
  const auto [low, high] = std::minmax_element(red.begin(), red.end(), byY);
  double longest = 0, seLow = 1e30, seHigh = -1e30;
  for (int k = 1; k <= 21; ++k) {
    if (!(lr.MasterLife[k] < 1e29f)) continue;
    longest = std::max(longest, static_cast<double>(lr.MasterLife[k]) * 100000);
    seLow = std::min(seLow, static_cast<double>(lr.MasterParam[k]));
    seHigh = std::max(seHigh, static_cast<double>(lr.MasterParam[k]));
  }
  ASSERT_GT(longest, 0);
  ASSERT_GT(seHigh, seLow);
  // The axis ends beyond the longest life by less than half of it (rounded
  // up to a tenth, then to a whole number, of its power of ten).
  const double axisEnd = longest * (XR - XL) / (right - XL);
  EXPECT_GT(axisEnd, longest);
  EXPECT_LT(axisEnd, 1.5 * longest);
  int points = 0;
  for (int k = 1; k <= 21; ++k) {
    if (!(lr.MasterLife[k] < 1e29f)) continue;
    SCOPED_TRACE(k);
    ++points;
    const double x = XL + static_cast<double>(lr.MasterLife[k]) * 100000 / axisEnd * (XR - XL);
    const double y = low->y + (lr.MasterParam[k] - seLow) / (seHigh - seLow) * (high->y - low->y);
    const bool onTheCurve = std::any_of(red.begin(), red.end(), [&](const Pixel& r) {
      return std::fabs(r.x - x) <= 45 && std::fabs(r.y - y) <= 45;  // within 3 pixels
    });
    EXPECT_TRUE(onTheCurve) << lr.MasterLife[k] * 100000.0 << " cycles at Se " << lr.MasterParam[k];
  }
  EXPECT_GE(points, 10);

  // The summary report's master-curve table gives the same lives in cycles.
  const std::vector<std::string> lines = WrittenSummary(p, p.folder.path() / "weibull_master.txt");
  for (int k = 1; k <= 21; ++k) {
    if (!(lr.MasterLife[k] < 1e29f)) continue;
    const std::string life = Format(static_cast<float>(100000.0 * lr.MasterLife[k]), "0.0##0E+##");
    const bool reported = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.size() >= life.size() && l.compare(l.size() - life.size(), life.size(), life) == 0;
    });
    EXPECT_TRUE(reported) << "point " << k << ": " << life;
  }
}

// The height of the bar that stands over x on the base line y0 of a
// picture: from y0 up, a pixel at a time, as long as the bar's colours go
// on; 0 where none stands there.
double BarHeight(PictureBox& pic, double x, double y0, const std::function<bool(int32_t)>& bar) {
  Surface& s = pic.surface();
  double y = y0 + 22.5;  // above the base line and the bar's lower edge
  if (!bar(s.Point(x, y))) return 0;
  while (y < pic.Height() && bar(s.Point(x, y))) y += 15;
  return y - y0;  // to the first pixel above the bar
}

// The examples' spectrum (batch 1: levels 1, 0.85, ... 0.15 of 240 MPa in
// a block of 200,000 cycles) taken: its loading diagram shows each level at
// its stress; calculated and shown as a distribution from the diagram's
// menu, the spectrum's bars and the damage bars spread over the stresses
// from 0 to 240 MPa.
TEST(ExamplesDrawn, TheExamplesSpectrumIsDrawnAtItsLevelsStresses) {
  ExamplesFolder folder;
  RealProgram p("examples_spectrum", {}, 120, folder.root.path());
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  p.watchdog.Step("the examples' spectrum");
  ASSERT_NO_FATAL_FAILURE(TakeExamplesBatch(p, folder, {&pd.chk_spectrum}, 1));
  LoadingFramesPanel& lf = p.main.loadingFrames();
  ASSERT_TRUE(lf.Pic_Spectr.IsShowing());

  // The three widest levels (6 to 8: 84, 60 and 36 MPa over 15,000, 50,000
  // and 130,000 cycles), measured at their middles: the upper stress
  // reaches 1 / 1.22 of the plot's height.
  const int32_t fill = p.state.colourSettings.InvalidFieldColour;
  auto spectrumBar = [fill](int32_t c) { return c == fill || c == 0x800080; };
  const double W = lf.Pic_Spectr.Width(), H = lf.Pic_Spectr.Height();
  const double x0 = 0.1 * W, x1 = 0.9 * W, y0 = 0.15 * H, y1 = 0.9 * H;
  const struct {
    double from, to, level;
  } widest[] = {{5000, 20000, 0.35}, {20000, 70000, 0.25}, {70000, 200000, 0.15}};
  for (const auto& l : widest) {
    SCOPED_TRACE(l.level);
    const double x = x0 + (x1 - x0) / 1.05 * (l.from + l.to) / 2 / 200000;
    EXPECT_NEAR(BarHeight(lf.Pic_Spectr, x, y0, spectrumBar), l.level * (y1 - y0) / 1.22, 45) << "within 3 pixels";
  }

  p.watchdog.Step("Calculate, then Display Loading Distribution");
  p.user.Choose(p.main.menus().mnu_calculate);
  ASSERT_TRUE(p.user.Messages().empty()) << p.user.Messages()[0].text;
  ResultFramesPanel& rf = p.main.results();
  ASSERT_TRUE(rf.Pic_Dam.IsShowing());
  p.user.AnswerPopup("Display Loading Distribution");
  p.user.Click(lf.Pic_Spectr, Qt::RightButton);
  ASSERT_TRUE(p.user.AllAnswered());
  ASSERT_TRUE(lf.Pic_Distr.IsShowing());
  ASSERT_TRUE(rf.Pic_Dam.IsShowing());

  // The damage bars (outlined &H404080, filled &H80C0FF) from 0 (the lowest
  // level's bar begins one class of 36 MPa below it) to the highest level's
  // 240 MPa at the plot's right end, 0.1 to 0.9 of the picture's width.
  const std::vector<Pixel> damage =
      PixelsWhere(rf.Pic_Dam, [](int32_t c) { return c == 0x404080 || c == 0x80C0FF; });
  ASSERT_FALSE(damage.empty());
  auto byX = [](const Pixel& a, const Pixel& b) { return a.x < b.x; };
  const auto [left, right] = std::minmax_element(damage.begin(), damage.end(), byX);
  const double dw = rf.Pic_Dam.Width();
  EXPECT_NEAR(left->x, 0.1 * dw, 30);
  EXPECT_NEAR(right->x, 0.9 * dw, 30);

  // The spectrum as a distribution: bars as high as their levels' cycles
  // over the stresses, a stress of 240 MPa 0.8 / 1.05 of the picture's width
  // right of the axis at 0.1 of it. The bars of the levels of 4,000 cycles
  // and more (down from 108 MPa, 0.45 of 240) stand a pixel high at least.
  const std::vector<Pixel> bars = PixelsWhere(lf.Pic_Distr, [](int32_t c) { return c == 0x800080; });
  ASSERT_FALSE(bars.empty());
  const auto [first, last] = std::minmax_element(bars.begin(), bars.end(), byX);
  const double pw = lf.Pic_Distr.Width(), xk = 0.8 * pw / 1.05;
  EXPECT_NEAR(first->x, 0.1 * pw, 30);
  EXPECT_GT(last->x, 0.1 * pw + 0.45 * xk - 30);
  EXPECT_LT(last->x, 0.1 * pw + xk + 30);
}

}  // namespace
}  // namespace real_input
