// The test point grid, the header boxes, the name box and the check of the set.

#include <cfloat>
#include <cmath>

#include "platform/runtime/blanks.h"
#include "platform/runtime/format.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/sng.h"
#include "platform/runtime/seq_text.h"
#include "platform/runtime/typed_number.h"
#include "platform/runtime/whole_numbers.h"
#include "program_state.h"
#include "shell/ui/control_utilities.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"
#include "shell/user_messages.h"
#include "testdata/test_data_checks.h"
#include "testdata/test_data_edit.h"
#include "testdata/test_data_entries.h"
#include "testdata/test_diagram_geometry.h"
#include "testdata/ui/test_data_captions.h"
#include "testdata/ui/test_data_editor_panel.h"

namespace {

constexpr int32_t kFocusColour = 4095;  // red 255, green 15
constexpr int32_t kTextColour = 0;
constexpr int32_t kCellColour = 0xFFFFFF;
constexpr int kRows = 10;
constexpr const char* kPointsTitle = "Number of Data Points";

// Why a cell refuses its text: one that is not wholly a number; "" for a
// number, and for an emptied cell, which is the point's value not given (0)
// that the grid shows empty.
std::string CellNoNumberReason(const std::string& text) {
  return TrimmedBlanks(text).empty() ? "" : NotANumberReason(text);
}

// A typed stress in display units, in MPa: "" when taken, else the reason
// of its refusal.
std::string StressFromText(const std::string& text, float factor, float& stress) {
  if (std::string reason = CellNoNumberReason(text); !reason.empty()) return reason;
  return TestStressEntry(text, factor, stress);
}

// A typed life, through single precision, rounded: "" when taken, else the
// reason of its refusal.
std::string LifeFromText(const std::string& text, int32_t& life) {
  if (std::string reason = CellNoNumberReason(text); !reason.empty()) return reason;
  return TestLifeEntry(text, life);
}

float& HeaderField(TestDataSet& s, int index) {
  return index == 1 ? s.TestSy : index == 2 ? s.TestSu : s.TestStressRatio;
}

}  // namespace

TextBox& TestDataEditorPanel::Cell(Column column, int row) const {
  return column == Column::Stress ? txt_CLOx(row) : txt_CLOn(row);
}

void TestDataEditorPanel::scroll_CLO_Change() {
  TestDataSet& s = set();
  const float f = state().unitSettings.StressUnitFactor;
  const int top = scroll_CLO.Value() + 1;
  for (int r = 0; r < kRows; ++r) {
    const int k = top + r;
    lbl_CLOn(r).SetCaption(NumberText(static_cast<int32_t>(k)));
    const bool inData = k <= kTestPointMax;
    txt_CLOx(r).SetText(inData ? TestStressCellText(s.TestStress[k], f) : "");
    txt_CLOn(r).SetText(inData ? TestLifeCellText(s.TestLife[k]) : "");
    const bool withinCount = static_cast<float>(r) < s.TestPointCount;
    for (TextBox* cell : {&txt_CLOx(r), &txt_CLOn(r)}) {
      cell->SetBackColor(withinCount ? kCellColour : kColourButtonFace);
      cell->SetLocked(!withinCount);
      cell->SetEnabled(withinCount);
      if (!withinCount) cell->SetText("");
    }
  }
  s.TestGridTop = static_cast<int16_t>(top);
}

void TestDataEditorPanel::CellClick() {
  EnableControl(cmd_CLO_Del);
  EnableControl(cmd_CLO_open);
  SetEditCaptions();
  state().fatigueDbState.FatigueDbModified = 1;
}

void TestDataEditorPanel::txt_CLOx_Click(int) { CellClick(); }
void TestDataEditorPanel::txt_CLOn_Click(int) { CellClick(); }

void TestDataEditorPanel::CellGotFocus(Column column, int row) {
  TestDataSet& s = set();
  if (s.TestPointCount < kTestPointMax) EnableControl(cmd_CLO_open);
  if (s.TestPointCount > 2) EnableControl(cmd_CLO_Del);
  Cell(column, row).SetForeColor(kFocusColour);
  s.TestCurrentPoint = static_cast<int16_t>(row + s.TestGridTop);
  s.TestDataModified = 1;
}

void TestDataEditorPanel::txt_CLOx_GotFocus(int index) { CellGotFocus(Column::Stress, index); }
void TestDataEditorPanel::txt_CLOn_GotFocus(int index) { CellGotFocus(Column::Life, index); }

void TestDataEditorPanel::CellKeyDown(Column column, int row, int keyCode) {
  const TestDataSet& s = set();
  if (keyCode == kKeyUp) {
    if (row >= 1) {
      Cell(column, row - 1).SetFocus();
      return;
    }
    CellLostFocus(column, row);
    if (scroll_CLO.Value() > 0) scroll_CLO.SetValue(scroll_CLO.Value() - 1);
    CellGotFocus(column, row);
  } else if (keyCode == kKeyDown) {
    if (row < kRows - 1 && static_cast<float>(row) < s.TestPointCount - 1) {
      Cell(column, row + 1).SetFocus();
      return;
    }
    CellLostFocus(column, row);
    if (scroll_CLO.Value() < scroll_CLO.Max()) scroll_CLO.SetValue(scroll_CLO.Value() + 1);
    CellGotFocus(column, row);
  }
}

void TestDataEditorPanel::txt_CLOx_KeyDown(int index, int keyCode, int) { CellKeyDown(Column::Stress, index, keyCode); }
void TestDataEditorPanel::txt_CLOn_KeyDown(int index, int keyCode, int) { CellKeyDown(Column::Life, index, keyCode); }

void TestDataEditorPanel::CellLostFocus(Column column, int row) {
  TestDataSet& s = set();
  TextBox& cell = Cell(column, row);
  const float f = state().unitSettings.StressUnitFactor;
  const int k = row + s.TestGridTop;
  if (k < 1 || k > kTestPointMax) return;
  cell.SetForeColor(kTextColour);
  const std::string typed = cell.Text();
  float stress = 0;
  int32_t life = 0;
  const std::string refusal =
      column == Column::Stress ? StressFromText(typed, f, stress) : LifeFromText(typed, life);
  if (!refusal.empty()) {
    // A text that is no number, or a value beyond its field: refused with
    // its reason; the point keeps its value, which the cell shows again.
    Message(DataIncorrectText(refusal), MsgButtons::OKOnly, MsgIcon::Critical, 1, typed);
    cell.SetText(column == Column::Stress ? TestStressCellText(s.TestStress[k], f) : TestLifeCellText(s.TestLife[k]));
    return;
  }
  // The cell shows the value taken, as every fill of the grid shows it.
  if (column == Column::Stress) {
    s.TestStress[k] = stress;
    cell.SetText(TestStressCellText(stress, f));
  } else {
    s.TestLife[k] = life;
    cell.SetText(TestLifeCellText(life));
  }
  s.TestDataModified = 1;
  CountValidTestPoints();
}

void TestDataEditorPanel::txt_CLOx_LostFocus(int index) { CellLostFocus(Column::Stress, index); }
void TestDataEditorPanel::txt_CLOn_LostFocus(int index) { CellLostFocus(Column::Life, index); }

void TestDataEditorPanel::CountValidTestPoints() {
  if (TestPointsComplete(set())) EnableControl(cmd_CLO_OK);
}

// Fit is offered as soon as the text typed into a cell or a strength box
// completes the set, before the box is left (which stores it): the user
// need not leave a box to reach Fit, and clicking Fit leaves it first.
void TestDataEditorPanel::OfferFitAsTyped(TextBox& box, const std::function<bool(TestDataSet&)>& store) {
  if (!box.HasFocus() || cmd_CLO_OK.Caption() != kCaptionFit) return;  // a refill by the program, not typing
  TestDataSet typed = set();
  if (store(typed) && TestPointsComplete(typed)) EnableControl(cmd_CLO_OK);
}

void TestDataEditorPanel::CellChange(Column column, int row) {
  TextBox& cell = Cell(column, row);
  const float f = state().unitSettings.StressUnitFactor;
  OfferFitAsTyped(cell, [&](TestDataSet& typed) {
    const int k = row + typed.TestGridTop;
    if (k < 1 || k > kTestPointMax) return false;
    return (column == Column::Stress ? StressFromText(cell.Text(), f, typed.TestStress[k])
                                     : LifeFromText(cell.Text(), typed.TestLife[k]))
        .empty();
  });
}

void TestDataEditorPanel::txt_CLOx_Change(int index) { CellChange(Column::Stress, index); }
void TestDataEditorPanel::txt_CLOn_Change(int index) { CellChange(Column::Life, index); }

void TestDataEditorPanel::txt_points_Change(int index) {
  if (index != 1 && index != 2) return;  // the count and R complete no set
  TextBox& box = txt_points(index);
  OfferFitAsTyped(box, [&](TestDataSet& typed) {
    if (!WholeTypedNumber(box.Text())) return false;
    return TestHeaderEntry(index, box.Text(), state().unitSettings.StressUnitFactor, HeaderField(typed, index))
        .empty();
  });
}

void TestDataEditorPanel::txt_Name_GotFocus() { txt_Name.SetForeColor(kFocusColour); }

void TestDataEditorPanel::txt_Name_KeyDown(int keyCode, int) {
  if (keyCode == kKeyUp) txt_points(2).SetFocus();
  else if (keyCode == kKeyDown) txt_points(0).SetFocus();
}

void TestDataEditorPanel::txt_Name_LostFocus() {
  TestDataSet& s = set();
  if (!txt_Name.Text().empty()) s.TestDataName = StorableText(txt_Name.Text());  // as the database's files keep it
  txt_Name.SetText(s.TestDataName);
  txt_Name.SetForeColor(kTextColour);
}

void TestDataEditorPanel::txt_points_GotFocus(int index) {
  txt_points(index).SetForeColor(kFocusColour);
  if (cmd_CLO_Del.Caption() == kCaptionDelete) {
    DisableControl(cmd_CLO_open);
    DisableControl(cmd_CLO_Del);
  }
}

void TestDataEditorPanel::txt_points_KeyDown(int index, int keyCode, int) {
  if (keyCode == kKeyUp) {
    if (index == 0) txt_Name.SetFocus();
    else txt_points(index - 1).SetFocus();
  } else if (keyCode == kKeyDown) {
    if (index <= 1) txt_points(index + 1).SetFocus();
    else txt_Name.SetFocus();
  }
}

// The typed count is checked as typed (beyond the Double range infinite, too
// small for it NaN); the count stored is the whole number nearest to it.
void TestDataEditorPanel::StoreCount(double typed) {
  TestDataSet& s = set();
  TextBox& box = txt_points(0);
  if (typed > kTestPointMax) {
    Message("Max. number of data points is 51!", MsgButtons::OKOnly, MsgIcon::Information, 1, kPointsTitle);
    box.SetText(NumberText(s.TestPointCount));
    return;
  }
  const double n = std::nearbyint(typed);  // halves to even: 2 .. 51 once the bounds are passed
  const bool tooFew = !(typed >= 2);
  if (!tooFew && n >= s.TestPointCount) {
    s.TestPointCount = Sng(n);
    SetScrollRange(false, true);
    scroll_CLO_Change();
    DisableControl(cmd_CLO_OK);
    return;
  }
  if (tooFew) {
    Message("Min. number of data points is 2!", MsgButtons::OKOnly, MsgIcon::Information, 1, kPointsTitle);
    box.SetText(NumberText(s.TestPointCount));
  } else {
    RaiseSecondWindow();
    BeepIfEnabled(state().shellState, host());
    const std::string question = "Delete the last " + StrDouble(s.TestPointCount - n) + " data points?";
    if (host().MsgBox(question, MsgButtons::YesNo, MsgIcon::Question, 1, kPointsTitle) == kAnswerYes)
      s.TestPointCount = Sng(n);
    box.SetText(NumberText(s.TestPointCount));
    SetScrollRange(false, true);
    scroll_CLO_Change();
  }
  const int row = s.TestPointCount <= 9 ? WholePointCount(s.TestPointCount) - 1 : kRows - 1;
  if (row >= 0) {
    txt_CLOx(row).SetFocus();
    CellGotFocus(Column::Stress, row);
  }
}

std::string TestDataEditorPanel::HeaderText(int index) const {
  const TestDataSet& s = set();
  const float f = state().unitSettings.StressUnitFactor;
  switch (index) {
    case 0: return NumberText(s.TestPointCount);
    case 1: return Format(s.TestSy * f, "###0.0");
    case 2: return Format(s.TestSu * f, "###0.0");
    default: return NumberText(s.TestStressRatio);
  }
}

void TestDataEditorPanel::txt_points_LostFocus(int index) {
  TestDataSet& s = set();
  TextBox& box = txt_points(index);
  // A text that is no number, or a header value that no Single holds, is
  // refused with its reason, and the box shows the value in use.
  std::string refusal = NotANumberReason(box.Text());
  if (refusal.empty() && index != 0)
    refusal = TestHeaderEntry(index, box.Text(), state().unitSettings.StressUnitFactor, HeaderField(s, index));
  if (!refusal.empty()) {
    Message(DataIncorrectText(refusal), MsgButtons::OKOnly, MsgIcon::Critical, 1,
            index == 0 ? kPointsTitle : box.Text());
    box.SetText(HeaderText(index));
    box.SetForeColor(kTextColour);
    return;
  }
  // The count takes a number beyond the Double range as the bound it passes.
  if (index == 0) StoreCount(BoxDouble(box.Text()));
  box.SetForeColor(kTextColour);
  if (s.TestSy > 0 && s.TestSu > 0) scroll_CLO_Change();
  state().fatigueDbState.FatigueDbModified = 1;
  // A strength may have completed the set: Fit is offered.
  if (index != 0 && cmd_CLO_OK.Caption() == kCaptionFit) CountValidTestPoints();
}

void TestDataEditorPanel::ReportFault(const std::string& text) {
  Message(text, MsgButtons::OKOnly, MsgIcon::Critical, 1, frm_diag.Caption());
}

bool TestDataEditorPanel::ValidateTestData() {
  using Field = TestDataFault::Field;
  const TestDataFault fault = FindTestDataFault(set());
  switch (fault.field) {
    case Field::YieldStrength:
      ReportFault("Sorry, value of Yield Strength is incorrect");
      txt_points(1).SetFocus();
      return true;
    case Field::UltimateStrength:
      ReportFault("Sorry, value of Ultimate Strength is incorrect");
      txt_points(2).SetFocus();
      return true;
    case Field::StressRatio:
      ReportFault("Sorry, value of Stress Ratio is incorrect");
      txt_points(3).SetFocus();
      return true;
    case Field::Point:
    case Field::None:
      break;
  }
  const std::string first = "Sorry, Data # " + NumberText(static_cast<int32_t>(fault.point)) + " is incorrect\r";
  if (fault.stress) ReportFault(first + "Stress must be greater than 0.");
  if (fault.life) ReportFault(first + "Life must be greater than 1 rev.");
  FocusFault(fault);
  return fault.field == Field::Point;
}

// Scrolls the checked points into view as the check goes down the grid, and
// puts the focus on the faulty cell.
void TestDataEditorPanel::FocusFault(const TestDataFault& fault) {
  const int i = fault.point;
  if (i < 1) return;
  if (i - 1 - scroll_CLO.Value() > kRows - 1) scroll_CLO.SetValue(i - kRows);
  if (fault.field != TestDataFault::Field::Point) return;
  if (i - 1 < scroll_CLO.Value()) scroll_CLO.SetValue(i - 1);  // a faulty point above the rows shown
  const int row = i - 1 - scroll_CLO.Value();
  Cell(fault.life ? Column::Life : Column::Stress, row).SetFocus();
}
