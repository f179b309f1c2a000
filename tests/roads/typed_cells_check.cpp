/*
 * Scans each row in kRows across every set column of the material database panel. TypedCellInHand
 * reports whether the focused, showing cell holds a text that no rule has settled. TypedCellFault
 * fails on the first unsettled cell other than that one, naming its column and noting whether the
 * editor is gone or the program ended.
 */
#include "roads/typed_cells_check.h"

#include "material/fatigue_db_records.h"
#include "material/ui/fatigue_db_panel.h"
#include "roads/road_user.h"
#include "shell/ui/form_main.h"

namespace roads {

namespace {

// These are the eight rows whose cells are checked; rows not listed here are never examined.
constexpr FdbRow kRows[] = {FdbRow::Name, FdbRow::Se, FdbRow::No, FdbRow::M,
                            FdbRow::R,    FdbRow::Pn, FdbRow::Sy, FdbRow::Su};

bool InHand(const TextBox& cell) { return cell.HasFocus() && cell.IsShowing(); }

}  // namespace

bool TypedCellInHand(FormMain& main) {
  const FatigueDbPanel& db = main.fatigueDb();
  for (FdbRow row : kRows)
    for (int column = 0; column < kFdbMaxSets; ++column)
      if (InHand(db.Cell(row, column)) && !db.CellSettled(row, column)) return true;
  return false;
}

MaybeFailure TypedCellFault(RoadUser& user) {
  const FatigueDbPanel& db = user.Main().fatigueDb();
  for (FdbRow row : kRows)
    for (int column = 0; column < kFdbMaxSets; ++column) {
      const TextBox& cell = db.Cell(row, column);
      // The cell in hand may still hold unjudged text, so only settled cells and that cell are
      // skipped.
      if (InHand(cell) || db.CellSettled(row, column)) continue;
      return Failure{"typed cell",
                     cell.Name() + "(" + std::to_string(column) + ") of the material database shows \"" + cell.Text() +
                         "\", typed and neither taken nor refused" + (cell.IsShowing() ? "" : ", the editor gone") +
                         (user.ProgramEnded() ? ", the program ended" : ""),
                     0};
    }
  return std::nullopt;
}

}  // namespace roads
