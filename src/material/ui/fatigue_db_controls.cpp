/*
 * Declares every control of the material-database frame as one constant table and hands it to the
 * shell through a single accessor. Each entry is a base definition (LabelDef, BoxDef, ButtonDef,
 * LineDef or Make) with its name, index, parent, left, top, width, height and caption, wrapped in
 * styling modifiers such as Font, Align, Tip, GridCell, MultiLine, Colours or SansSerif. Entries
 * that share a name and carry indexes 0 and up, such as Text2 to Text9, refer_pic, Line3 and
 * Label20, form control arrays that the panel looks up by those exact names. The grid has eight
 * rows of text boxes spaced 360 apart from top 1320, with the Text8 row above the Text7 row. Each
 * row has six columns spaced 1260 apart from left 2880, and the Line3 rules lie on the same tops.
 * Some controls share a place: Delete and Select both sit at 6060,4800, and txt_Fatigue_Db
 * overlays Label20(3). The panel shows only one control of each pair at a time.
 */
#include "material/ui/material_controls.h"
#include "shell/ui/control_rows.h"

namespace {
using namespace rows;

// The material-database frame: header, the grid of six data sets by eight
// fields, the reference box and the buttons.
constexpr ControlDef kFatigueDb[] = {
    TitleFont(FrameDef("frm_Fatigue_Dbase", "", 480, 6360, 3795, 495, "Material Database", false)),
    Font(LabelDef("Label20", 0, "frm_Fatigue_Dbase", 150, 840, 945, 330, "Batch No."), 9),
    Font(LabelDef("Label20", 1, "frm_Fatigue_Dbase", 2040, 840, 375, 330, ""), 9, true),
    Font(LabelDef("Label20", 2, "frm_Fatigue_Dbase", 1560, 840, 345, 330, "of"), 9),
    Font(LabelDef("Label20", 3, "frm_Fatigue_Dbase", 1200, 840, 375, 330, ""), 9.6f, true),
    Font(BoxDef("txt_Fatigue_Db", -1, "frm_Fatigue_Dbase", 1200, 840, 375, 255, "", false), 9),
    Font(Align(LabelDef("Lab1_fatigue_DB", -1, "frm_Fatigue_Dbase", 7680, 840, 2775, 360, "Description"), kAlignRight), 9),
    Font(BoxDef("Txt1_Fatigue_DB", -1, "frm_Fatigue_Dbase", 7920, 840, 2775, 255, "Description", false), 9),
    Font(LabelDef("Label22", -1, "frm_Fatigue_Dbase", 240, 1400, 2550, 285, "Material  or  SN-Class"), 8.4f),
    Tip(Font(LabelDef("Label23", -1, "frm_Fatigue_Dbase", 240, 1764, 1932, 336, "Endurance Limit  (Se)"), 8.4f),
        "Endurance limit is considered as the maximum stress"),
    Font(LabelDef("Label24", -1, "frm_Fatigue_Dbase", 240, 2100, 2652, 288, "at Number of Cycles  (No)"), 8.4f),
    Font(LabelDef("Label25", -1, "frm_Fatigue_Dbase", 240, 2820, 2175, 255, "Stress ratio  (r)"), 8.4f),
    Font(LabelDef("Label26", -1, "frm_Fatigue_Dbase", 240, 3560, 2085, 255, "Yield Strength  (Sy)"), 8.4f),
    Font(LabelDef("Label27", -1, "frm_Fatigue_Dbase", 240, 3920, 2085, 255, "Ultimate Strength  (Su)"), 8.4f),
    Font(LabelDef("Label29", -1, "frm_Fatigue_Dbase", 240, 2440, 2535, 285, "Exponent  (m)"), 8.4f),
    Font(LabelDef("Label30", -1, "frm_Fatigue_Dbase", 240, 3180, 2535, 285, "Survival Probability (Pn)  [%]"), 8.4f),
    Font(LabelDef("Label28", 0, "frm_Fatigue_Dbase", 2280, 1760, 615, 330, "[MPa]"), 8.4f),
    Font(LabelDef("Label28", 1, "frm_Fatigue_Dbase", 2280, 3560, 615, 255, "[MPa]"), 8.4f),
    Font(LabelDef("Label28", 2, "frm_Fatigue_Dbase", 2280, 3920, 615, 195, "[MPa]"), 8.4f),
    // Right-aligned: a tag wider than its place grows away from the unit label.
    Align(Font(LabelDef("dN_distr", 3, "frm_Fatigue_Dbase", 1800, 1760, 435, 216, "{--}"), 8.4f),  // chosen geometry
          kAlignRight),
    // The grid: six columns 1260 apart, room for a set name of twenty
    // characters (drawn a little condensed on the smallest screen).
    GridCell(Font(Align(BoxDef("Text2", 0, "frm_Fatigue_Dbase", 2880, 1320, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text2", 1, "frm_Fatigue_Dbase", 4140, 1320, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text2", 2, "frm_Fatigue_Dbase", 5400, 1320, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text2", 3, "frm_Fatigue_Dbase", 6660, 1320, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text2", 4, "frm_Fatigue_Dbase", 7920, 1320, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text2", 5, "frm_Fatigue_Dbase", 9180, 1320, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text3", 0, "frm_Fatigue_Dbase", 2880, 1680, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text3", 1, "frm_Fatigue_Dbase", 4140, 1680, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text3", 2, "frm_Fatigue_Dbase", 5400, 1680, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text3", 3, "frm_Fatigue_Dbase", 6660, 1680, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text3", 4, "frm_Fatigue_Dbase", 7920, 1680, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text3", 5, "frm_Fatigue_Dbase", 9180, 1680, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text4", 0, "frm_Fatigue_Dbase", 2880, 2040, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text4", 1, "frm_Fatigue_Dbase", 4140, 2040, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text4", 2, "frm_Fatigue_Dbase", 5400, 2040, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text4", 3, "frm_Fatigue_Dbase", 6660, 2040, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text4", 4, "frm_Fatigue_Dbase", 7920, 2040, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text4", 5, "frm_Fatigue_Dbase", 9180, 2040, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text5", 0, "frm_Fatigue_Dbase", 2880, 2400, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text5", 1, "frm_Fatigue_Dbase", 4140, 2400, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text5", 2, "frm_Fatigue_Dbase", 5400, 2400, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text5", 3, "frm_Fatigue_Dbase", 6660, 2400, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text5", 4, "frm_Fatigue_Dbase", 7920, 2400, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text5", 5, "frm_Fatigue_Dbase", 9180, 2400, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text6", 0, "frm_Fatigue_Dbase", 2880, 2760, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text6", 1, "frm_Fatigue_Dbase", 4140, 2760, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text6", 2, "frm_Fatigue_Dbase", 5400, 2760, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text6", 3, "frm_Fatigue_Dbase", 6660, 2760, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text6", 4, "frm_Fatigue_Dbase", 7920, 2760, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text6", 5, "frm_Fatigue_Dbase", 9180, 2760, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text8", 0, "frm_Fatigue_Dbase", 2880, 3120, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text8", 1, "frm_Fatigue_Dbase", 4140, 3120, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text8", 2, "frm_Fatigue_Dbase", 5400, 3120, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text8", 3, "frm_Fatigue_Dbase", 6660, 3120, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text8", 4, "frm_Fatigue_Dbase", 7920, 3120, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text8", 5, "frm_Fatigue_Dbase", 9180, 3120, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text7", 0, "frm_Fatigue_Dbase", 2880, 3480, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text7", 1, "frm_Fatigue_Dbase", 4140, 3480, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text7", 2, "frm_Fatigue_Dbase", 5400, 3480, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text7", 3, "frm_Fatigue_Dbase", 6660, 3480, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text7", 4, "frm_Fatigue_Dbase", 7920, 3480, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text7", 5, "frm_Fatigue_Dbase", 9180, 3480, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text9", 0, "frm_Fatigue_Dbase", 2880, 3840, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text9", 1, "frm_Fatigue_Dbase", 4140, 3840, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text9", 2, "frm_Fatigue_Dbase", 5400, 3840, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text9", 3, "frm_Fatigue_Dbase", 6660, 3840, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text9", 4, "frm_Fatigue_Dbase", 7920, 3840, 1275, 375, ""), kAlignCenter), 8.4f)),
    GridCell(Font(Align(BoxDef("Text9", 5, "frm_Fatigue_Dbase", 9180, 3840, 1275, 375, ""), kAlignCenter), 8.4f)),
    Make(ControlKind::PictureBox, "refer_pic", 0, "frm_Fatigue_Dbase", 3735, 1000, 180, 180, "", false),  // chosen
    Make(ControlKind::PictureBox, "refer_pic", 1, "frm_Fatigue_Dbase", 4995, 1000, 180, 180, "", false),  // chosen
    Make(ControlKind::PictureBox, "refer_pic", 2, "frm_Fatigue_Dbase", 6255, 1000, 180, 180, "", false),  // chosen
    Make(ControlKind::PictureBox, "refer_pic", 3, "frm_Fatigue_Dbase", 7515, 1000, 180, 180, "", false),  // chosen
    Make(ControlKind::PictureBox, "refer_pic", 4, "frm_Fatigue_Dbase", 8775, 1000, 180, 180, "", false),  // chosen
    Make(ControlKind::PictureBox, "refer_pic", 5, "frm_Fatigue_Dbase", 10035, 1000, 180, 180, "", false),  // chosen
    // The description and reference: several lines.
    MultiLine(Font(BoxDef("refer_txt", -1, "frm_Fatigue_Dbase", 2760, 360, 3615, 855, "References", false), 8.4f)),
    LineDef("Line6", -1, "frm_Fatigue_Dbase", 120, 1260, 10440, 1260),
    LineDef("Line7", -1, "frm_Fatigue_Dbase", 120, 4260, 10440, 4260),
    LineDef("Line3", 0, "frm_Fatigue_Dbase", 120, 1320, 10440, 1320),
    LineDef("Line3", 1, "frm_Fatigue_Dbase", 120, 1680, 10440, 1680),
    LineDef("Line3", 2, "frm_Fatigue_Dbase", 120, 2040, 10440, 2040),
    LineDef("Line3", 3, "frm_Fatigue_Dbase", 120, 2400, 10440, 2400),
    LineDef("Line3", 4, "frm_Fatigue_Dbase", 120, 2760, 10440, 2760),
    LineDef("Line3", 5, "frm_Fatigue_Dbase", 120, 3120, 10440, 3120),
    LineDef("Line3", 6, "frm_Fatigue_Dbase", 120, 3480, 10440, 3480),
    LineDef("Line3", 7, "frm_Fatigue_Dbase", 120, 3840, 10440, 3840),
    LineDef("Line3", 8, "frm_Fatigue_Dbase", 120, 4200, 10440, 4200),
    Colours(LineDef("Line5", 0, "frm_Fatigue_Dbase", 120, 1320, 120, 4200), 0x00808080),
    SansSerif(ButtonDef("cmd_Fatigue_Db_Prev", -1, "frm_Fatigue_Dbase", 2580, 4800, 975, 375, "&Previous"), 7.8f),
    SansSerif(ButtonDef("cmd_fatigue_Db_Next", -1, "frm_Fatigue_Dbase", 3780, 4800, 975, 375, "&Next"), 7.8f),
    SansSerif(ButtonDef("cmd_Fatigue_Db_Del", -1, "frm_Fatigue_Dbase", 6060, 4800, 975, 375, "&Delete"), 7.8f),
    SansSerif(ButtonDef("cmd_fatigue_Db_Test", -1, "frm_Fatigue_Dbase", 4980, 4800, 852, 372, "&Test Data"), 7.8f),
    Font(ButtonDef("cmd_fatigue_Db_OK", -1, "frm_Fatigue_Dbase", 6060, 4800, 975, 375, "&Select"), 8.4f, false, false,
         "Arial"),
    SansSerif(ButtonDef("cmd_Fatigue_Db_Cancel", -1, "frm_Fatigue_Dbase", 7260, 4800, 975, 375, "&Close"), 7.8f),
};
}  // namespace

// The span covers the whole table in declaration order. It stays valid for the life of the
// program, since kFatigueDb has static storage.
std::span<const ControlDef> FatigueDbControls() { return kFatigueDb; }
