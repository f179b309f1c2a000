/*
 * These tests cover a drawing surface that paints into a QImage whose pixel size it takes from a
 * callback. Picture supplies that callback from a settable size and counts the surface's change
 * notifications. Each test draws with Line, Circle, PSet or Print, then reads the result back:
 * through Point in the surface's own scale units, or through Picture::Pixel in raw pixels. Until
 * Scale is called, units are twips at 15 a pixel, so 100 x 80 pixels is 1500 x 1200. A reversed
 * scale turns y upwards.
 */
#include "platform/qt/image_surface.h"

#include "platform/qt/colour_conversion.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QSize>
#include <cmath>
#include <numbers>

namespace {

// Colours are in the surface's blue-green-red order, with red in the lowest byte, which is what
// BgrFromColour returns.
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kGreen = 0x00FF00;
constexpr int32_t kBlue = 0xFF0000;

// A picture of a settable pixel size, as a widget would report it.
struct Picture {
  // The lambda reads this on each query, so assigning a new size resizes the surface the next time
  // it is used.
  QSize size{100, 80};
  int changes = 0;
  // This is declared after size and changes so that both exist before the surface is built and the
  // constructor registers its listener.
  ImageSurface surface{[this] { return size; }};
  Picture() { surface.SetChangeListener([this] { ++changes; }); }
  int32_t Pixel(int x, int y) const {
    const QImage& image = surface.image();
    // Pixels off the image read -1, the same as Point off the surface.
    return image.valid(x, y) ? BgrFromColour(QColor(image.pixel(x, y))) : -1;
  }
};

TEST(ImageSurface, FreshSurfaceIsTwipsFromTopLeftWithDefaults) {
  Picture pic;
  EXPECT_DOUBLE_EQ(pic.surface.Width(), 1500);
  EXPECT_DOUBLE_EQ(pic.surface.Height(), 1200);
  EXPECT_DOUBLE_EQ(pic.surface.ScaleWidth(), 1500);
  EXPECT_DOUBLE_EQ(pic.surface.ScaleLeft(), 0);
  EXPECT_EQ(pic.surface.ForeColor(), 0);
  EXPECT_EQ(pic.surface.BackColor(), kWhite);
  EXPECT_EQ(pic.surface.DrawWidth(), 1);
  EXPECT_EQ(pic.surface.FillStyle(), Surface::kFillTransparent);
  EXPECT_FALSE(pic.surface.IsPrinter());
  EXPECT_FALSE(pic.surface.IsHiddenPicture());
  EXPECT_EQ(pic.surface.Point(10, 10), kWhite);
  EXPECT_EQ(pic.surface.Point(-15, 10), -1);
  // Pixels run from 0 to 99, or 0 to 1499 in twips: -15 is one pixel left of the edge, and 1500 is
  // just past the last pixel.
  EXPECT_EQ(pic.surface.Point(1500, 10), -1);
}

TEST(ImageSurface, LineBoxAndFilledBoxReadBackWithPoint) {
  Picture pic;
  Surface& s = pic.surface;
  // One unit to a pixel, so coordinates name pixels directly; 10.5 and 5.5 fall in pixel (10, 5).
  s.Scale(0, 0, 100, 80);  // one unit a pixel
  s.Line(10, 5, 60, 5, kRed);
  EXPECT_EQ(s.Point(10.5, 5.5), kRed);
  EXPECT_EQ(s.Point(35, 5), kRed);
  EXPECT_EQ(s.Point(35, 6), kWhite);
  // Line leaves the pen at its end point.
  EXPECT_DOUBLE_EQ(s.CurrentX(), 60);
  EXPECT_DOUBLE_EQ(s.CurrentY(), 5);

  s.Line(20, 20, 40, 30, kBlue, Surface::kBox);  // outline only
  EXPECT_EQ(s.Point(20, 20), kBlue);
  EXPECT_EQ(s.Point(40, 30), kBlue);
  EXPECT_EQ(s.Point(30, 20), kBlue);
  EXPECT_EQ(s.Point(40, 25), kBlue);
  EXPECT_EQ(s.Point(30, 25), kWhite);

  s.SetFillStyle(Surface::kFillSolid);
  s.SetFillColor(kGreen);
  s.Line(50, 20, 70, 30, kBlue, Surface::kBox);  // outline with fill colour inside
  EXPECT_EQ(s.Point(50, 25), kBlue);
  EXPECT_EQ(s.Point(60, 25), kGreen);

  // Both corners are inside: columns 75 to 80 are red and 81 is not.
  s.Line(75, 40, 80, 45, kRed, Surface::kFilledBox);  // filled with the line colour, both corners
  EXPECT_EQ(s.Point(75, 40), kRed);
  EXPECT_EQ(s.Point(80, 45), kRed);
  EXPECT_EQ(s.Point(77, 42), kRed);
  EXPECT_EQ(s.Point(81, 42), kWhite);
  EXPECT_EQ(s.Point(77, 46), kWhite);

  s.SetForeColor(kGreen);
  s.SetCurrentX(5);
  s.SetCurrentY(70);
  s.LineTo(5, 60);  // from the pen, in the fore colour
  EXPECT_EQ(s.Point(5, 65), kGreen);
  s.LineTo(15, 50, kRed, Surface::kFilledBox);
  EXPECT_EQ(s.Point(10, 55), kRed);
  EXPECT_GT(pic.changes, 0);
}

TEST(ImageSurface, ScaleWithYUpwardsPutsOriginBottomLeft) {
  Picture pic;
  Surface& s = pic.surface;
  // Scale takes left, top, right, bottom. At 12.5 units a pixel in both directions, unit (1, 1)
  // lands in the bottom row 79, and (999, 999) lands in column 99 of row 0.
  s.Scale(0, 1000, 1000, 0);
  EXPECT_DOUBLE_EQ(s.ScaleTop(), 1000);
  EXPECT_DOUBLE_EQ(s.ScaleHeight(), -1000);
  s.PSet(1, 1, kRed);
  EXPECT_EQ(pic.Pixel(0, 79), kRed);
  EXPECT_EQ(s.Point(1, 1), kRed);
  s.PSet(999, 999, kBlue);
  EXPECT_EQ(pic.Pixel(99, 0), kBlue);
  // Shifting the origin moves what (0, 0) means.
  s.SetScaleLeft(s.ScaleLeft() - 500);
  // Now ScaleLeft is -500 and ScaleTop is 500, so (-499, -499) is 1 unit from the left and 999
  // below the top, which is pixel (0, 79) again.
  s.SetScaleTop(s.ScaleTop() - 500);
  s.PSet(-499, -499, kGreen);
  EXPECT_EQ(pic.Pixel(0, 79), kGreen);
}

TEST(ImageSurface, DrawWidthAndCircle) {
  Picture pic;
  Surface& s = pic.surface;
  s.Scale(0, 0, 100, 80);
  // A width of 5 centred on y = 40 covers 38 to 42 and leaves 44 clear.
  s.SetDrawWidth(5);
  s.Line(10, 40, 90, 40, kBlue);
  EXPECT_EQ(s.Point(50, 38), kBlue);
  EXPECT_EQ(s.Point(50, 42), kBlue);
  EXPECT_EQ(s.Point(50, 44), kWhite);
  s.SetDrawWidth(1);
  s.Cls();
  // Cls also returns the pen to the origin.
  EXPECT_DOUBLE_EQ(s.CurrentX(), 0);
  s.SetFillStyle(Surface::kFillSolid);
  s.SetFillColor(kGreen);
  s.Circle(50, 40, 20, kRed);
  EXPECT_EQ(s.Point(50, 40), kGreen);
  EXPECT_EQ(s.Point(50, 60), kRed);
  EXPECT_EQ(s.Point(5, 5), kWhite);
  EXPECT_DOUBLE_EQ(s.CurrentX(), 50);
  // A flat ellipse: the radius is the horizontal half axis.
  s.Cls();
  s.SetFillStyle(Surface::kFillTransparent);
  // With aspect 0.25 the vertical half axis is 7.5 units, so (50, 33) lies just inside the outline
  // and stays white under a transparent fill.
  s.Circle(50, 40, 30, kRed, 0, 0, 0.25);
  EXPECT_EQ(s.Point(20, 40), kRed);
  EXPECT_EQ(s.Point(50, 33), kWhite);
}

TEST(ImageSurface, ArcsAndPies) {
  Picture pic;
  Surface& s = pic.surface;
  s.Scale(0, 0, 100, 80);
  // Angles are radians counted counter-clockwise on the screen, so the arc lies above and to the
  // right of the centre even though y grows downwards.
  s.Circle(50, 40, 20, kRed, 0, std::numbers::pi / 2);  // the upper right quarter, counter-clockwise
  const auto redIn = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += pic.Pixel(x, y) == kRed;
    return n;
  };
  EXPECT_GT(redIn(51, 15, 75, 39), 20);
  EXPECT_EQ(redIn(25, 15, 49, 39), 0);
  EXPECT_EQ(redIn(25, 41, 75, 65), 0);
  s.Cls();
  s.SetFillStyle(Surface::kFillSolid);
  s.SetFillColor(kGreen);
  // Negative angles also draw a radius to each end of the arc and let the fill close the pie. Here
  // that is the upper right quarter: (58, 33) is inside it and (42, 47) is outside.
  s.Circle(50, 40, 20, kRed, -0.0001, -std::numbers::pi / 2);  // a pie with both radii, filled
  EXPECT_EQ(s.Point(58, 33), kGreen);
  EXPECT_EQ(s.Point(42, 47), kWhite);
  EXPECT_EQ(s.Point(50, 30), kRed);  // the radius to 90 degrees
}

TEST(ImageSurface, DashedAndDottedLinesHaveGaps) {
  Picture pic;
  Surface& s = pic.surface;
  s.Scale(0, 0, 100, 80);
  // Counts the black pixels, colour 0, in row y.
  const auto count = [&](int y) {
    int on = 0;
    for (int x = 0; x < 100; ++x) on += pic.Pixel(x, y) == 0;
    return on;
  };
  s.Line(0, 10, 99, 10, 0);
  s.SetDrawStyle(Surface::kDash);
  s.Line(0, 20, 99, 20, 0);
  s.SetDrawStyle(Surface::kDot);
  s.Line(0, 30, 99, 30, 0);
  // A solid line covers nearly the whole row, dashes cover 60 to 90 of the 100 pixels, and dots
  // cover 35 to 65.
  EXPECT_GE(count(10), 99);
  EXPECT_GT(count(20), 60);
  EXPECT_LT(count(20), 90);
  EXPECT_GT(count(30), 35);
  EXPECT_LT(count(30), 65);
}

TEST(ImageSurface, FollowsTheSizeSourceAndKeepsTheDrawing) {
  Picture pic;
  Surface& s = pic.surface;
  // 150 twips at 15 a pixel is pixel 10.
  s.PSet(150, 150, kRed);  // twips: pixel (10, 10)
  pic.size = QSize(200, 50);
  // 200 pixels times 15 is 3000 twips; the pixel drawn earlier survives the resize.
  EXPECT_DOUBLE_EQ(s.Width(), 3000);
  EXPECT_EQ(s.Point(150, 150), kRed);
  EXPECT_EQ(pic.surface.image().size(), QSize(200, 50));
  EXPECT_EQ(s.Point(2000, 150), kWhite);
  pic.size = QSize(0, 0);  // hidden before it was ever shown: nothing to draw on
  s.Line(0, 0, 100, 100);
  // Drawing on an empty image is accepted and leaves nothing to read.
  EXPECT_EQ(s.Point(0, 0), -1);
}

TEST(ImageSurface, PrintMovesThePen) {
  Picture pic;
  Surface& s = pic.surface;
  s.SetFontName("Arial");
  s.SetFontSize(10);
  s.SetCurrentX(100);
  s.SetCurrentY(200);
  const double w = s.TextWidth("Stress");
  const double h = s.TextHeight("Stress");
  EXPECT_GT(w, 300);
  EXPECT_GT(h, 150);
  // With true the pen stays on the line and only advances by the text width. A plain Print returns
  // x to 0 and moves down one text height.
  s.Print("Stress", true);
  EXPECT_NEAR(s.CurrentX(), 100 + w, 1e-9);
  EXPECT_DOUBLE_EQ(s.CurrentY(), 200);
  s.Print("x");
  EXPECT_DOUBLE_EQ(s.CurrentX(), 0);
  EXPECT_NEAR(s.CurrentY(), 200 + h, 1e-9);

  // With y upwards the next line is lower on the surface: the height is negative.
  s.Scale(0, 1200, 1500, 0);
  // TextHeight takes the sign of the scale's height.
  EXPECT_NEAR(s.TextHeight("x"), -h, 1e-9);
  s.SetCurrentY(600);
  s.Print("x");
  EXPECT_NEAR(s.CurrentY(), 600 - h, 1e-9);
}

TEST(ImageSurface, PrintedTextIsDarkBelowThePen) {
  Picture pic;
  Surface& s = pic.surface;
  s.Scale(0, 0, 100, 80);
  s.SetFontSize(12);
  s.SetCurrentX(10);
  s.SetCurrentY(10);
  s.Print("MMMM", true);
  int dark = 0;
  for (int y = 10; y < 30; ++y)
    for (int x = 10; x < 40; ++x) dark += (pic.Pixel(x, y) & 0xFF) < 0x80;
  EXPECT_GT(dark, 20);
  // Row 5 is above the pen, and the text is drawn below it.
  for (int x = 0; x < 100; ++x) EXPECT_EQ(pic.Pixel(x, 5), kWhite);
}

// Where each printed text puts its ink, as the image shows it: the box of
// its pixels darker than the background, for texts of several fonts and
// sizes at pens scaled either way; a clear forgets them.
TEST(ImageSurface, PrintedInkIsWhereTheTextIsDrawn) {
  struct Case {
    const char* text;
    const char* font;
    double size;
    bool bold, upwards;
  };
  const Case cases[] = {{"Loading: Weibull  Distr.", "Arial", 10, true, false},
                        {"gyp: Kt = 3.0", "Microsoft Sans Serif", 9, false, true},
                        {"1E+5", "Arial", 14, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Picture pic;
    pic.size = QSize(300, 60);
    Surface& s = pic.surface;
    // 4500 x 900 over 300 x 60 pixels is 15 units a pixel either way; pen y 750 then falls in row
    // 10, as 150 does downwards.
    if (c.upwards) s.Scale(0, 900, 4500, 0);
    s.SetFontName(c.font);
    s.SetFontSize(c.size);
    s.SetFontBold(c.bold);
    s.SetCurrentX(300);
    s.SetCurrentY(c.upwards ? 750 : 150);
    s.Print(c.text);
    QRect dark;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 300; ++x)
        if ((pic.Pixel(x, y) & 0xFF) < 0xC0) dark |= QRect(x, y, 1, 1);
    // Each Print records one ink rectangle.
    ASSERT_EQ(pic.surface.PrintedInk().size(), 1u);
    const QRectF ink = pic.surface.PrintedInk()[0];
    // QRect's right and bottom name the last dark pixel, hence the +1 against the ink's outer
    // edges; one pixel of slack either way.
    EXPECT_NEAR(ink.left(), dark.left(), 1.0);
    EXPECT_NEAR(ink.right(), dark.right() + 1, 1.0);
    EXPECT_NEAR(ink.top(), dark.top(), 1.0);
    EXPECT_NEAR(ink.bottom(), dark.bottom() + 1, 1.0);
    s.Cls();
    EXPECT_TRUE(pic.surface.PrintedInk().empty());
  }
}

TEST(ImageSurface, BackColorClearsThePicture) {
  Picture pic;
  pic.surface.PSet(150, 150, kRed);
  // Setting the back colour repaints the whole picture, so the red pixel is gone.
  pic.surface.SetBackColor(kBlue);
  EXPECT_EQ(pic.surface.Point(150, 150), kBlue);
  EXPECT_EQ(pic.surface.BackColor(), kBlue);
  const int32_t buttonFace = static_cast<int32_t>(0x8000000Fu);  // a system colour
  pic.surface.SetBackColor(buttonFace);
  EXPECT_EQ(pic.surface.BackColor(), buttonFace);
  // BackColor keeps the value as given, while the painted pixels take the colour that value
  // resolves to.
  EXPECT_EQ(pic.surface.Point(150, 150), 0xF0F0F0);
}

}  // namespace
