#include "roads/value_grids.h"

#include "program_state.h"

namespace roads {

namespace {

struct GridRow {
  const char* name;
  int index;  // -2: every element of the array
  ValueGrid grid;
};

// Refusals that every numeric box gives: texts that are not wholly a number
// (a word, a letter O for a zero, a decimal comma), and a number beyond what
// a Single holds.
#define NOT_A_NUMBER "abc", "25O", "2,5", "1E+39"

const GridRow kGrids[] = {
    // S-N curve (stresses as amplitudes, in the stress unit on show)
    {"SNset", 0, {{"40", "50", "60", "72.5", "80", "95", "63.4567"}, {"0", "-20", NOT_A_NUMBER}}},
    {"SNset", 1, {{"70", "90", "100", "120"}, {"0", NOT_A_NUMBER}}},
    {"SNNot", -1, {{"1E+6", "2E+6", "5E+6", "1E+7", "2345678"}, {"0", "-5", NOT_A_NUMBER}}},
    {"SNmt", -1, {{"3", "3.5", "4", "5", "6.5", "4.123456"}, {"0", "-3", NOT_A_NUMBER}}},
    {"SNPnt", -1, {{"50", "90", "97.5", "10"}, {"0", "100", "150", NOT_A_NUMBER}}},
    {"SNrt", -1, {{"-1", "0", "0.1", "-0.5"}, {"1", "5", NOT_A_NUMBER}}},
    {"SNEt", -1, {{"210000", "206000", "70000", "205987.6"}, {"0", NOT_A_NUMBER}}},
    // thickness t and k, Sy and Su; t also of a foil, which one decimal shows as 0
    {"SNtht", 0, {{"10", "25", "40", "60", "12.3456", "0.04"}, {"0", "-5", NOT_A_NUMBER}}},
    {"SNtht", 1, {{"0.1", "0.2", "0.25", "0.3"}, {"-1", "5", NOT_A_NUMBER}}},
    {"SNtht", 2, {{"235", "300", "355", "400"}, {"0", "5", NOT_A_NUMBER}}},
    {"SNtht", 3, {{"360", "500", "510", "700"}, {"0", "100", NOT_A_NUMBER}}},
    // extension: m' (the first box by its display, below)
    {"ExtSNt", 1, {{"3.5", "5", "6", "9"}, {"0", "-2", NOT_A_NUMBER}}},
    // component
    {"SCFt", -2, {{"1", "1.5", "2", "2.5", "3", "3.5", "1.23456"}, {"0", "0.5", "25", NOT_A_NUMBER}}},
    {"Reliabt", -1, {{"0.1", "0.2", "0.5", "1", "2"}, {"0", "-1", NOT_A_NUMBER}}},
    {"DBmset", 2, {{"1", "1.5", "2", "3"}, {"0", "0.5", NOT_A_NUMBER}}},
    {"DTFft", -1, {{"1", "0.5", "0.3", "2"}, {"0", "-1", NOT_A_NUMBER}}},
    // loading: constant amplitude and spectrum, history, distribution
    {"SSmaxt", 0, {{"40", "60", "80", "100", "120", "150", "87.6543"}, {"0", "-40", NOT_A_NUMBER}}},
    {"SSmaxt", 1, {{"30", "50", "60", "90"}, {"0", NOT_A_NUMBER}}},
    {"SSmeant", -1, {{"0", "20", "40", "-20", "12.3456"}, {NOT_A_NUMBER}}},
    {"SHscalt", 0, {{"0.5", "1", "1.5", "2", "-1", "1.23456"}, {"0", NOT_A_NUMBER}}},
    {"SHscalt", 1, {{"0.5", "1.5", "2.5"}, {"0", NOT_A_NUMBER}}},
    {"DTt", 0, {{"0.5", "2", "60", "100"}, {"0", "-1", NOT_A_NUMBER}}},
    {"DTt", 1, {{"1.5", "2", "2.5", "3", "2.34567"}, {"0", "-1", NOT_A_NUMBER}}},
    {"DTSmaxt", -2, {{"80", "100", "150", "200", "123.4567"}, {"0", NOT_A_NUMBER}}},
    {"DTmeant", -1, {{"0", "20", "40"}, {NOT_A_NUMBER}}},
    {"DTvolumet", -1, {{"1000", "5000", "10000", "100000"}, {"0", "-10", NOT_A_NUMBER}}},
    // simulation options and the random-variable dialog
    {"No_simult", -1, {{"100", "150", "200", "300"}, {"20", "50", NOT_A_NUMBER}}},
    {"txt_distr", 0, {{"0.05", "0.1", "0.2"}, {"0", "-0.1", NOT_A_NUMBER}}},
    {"txt_distr", 1, {{"0.5", "0.8", "0"}, {"-1", NOT_A_NUMBER}}},
    {"txt_distr", 2, {{"1.2", "1.5", "2"}, {"0.5", NOT_A_NUMBER}}},
    // the results view: the failure probability, the life at it and the lower tail's end
    {"Res_probT", 0, {{"0.01", "0.05", "0.1", "0.001"}, {"0", "1", NOT_A_NUMBER}}},
    {"Res_probT", 1, {{"1000", "1E+4", "3E+4", "1E+5", "1E+6"}, {"0", NOT_A_NUMBER}}},
    {"Res_probT", 2, {{"1000", "1E+4", "3E+4", "1E+5", "1E+6"}, {"0", NOT_A_NUMBER}}},
    // job texts
    {"Subjt", -1, {{"Shaft", "Bracket B2", "Wheel hub", "Shaft 5\" dia, shoulder", " Hub, rear "}, {}}},
    {"Loadt", -1, {{"Service load", "Test rig", "\"Rig\" load, 2", "Gusts "}, {}}},
    {"Materialt", -1, {{"Own steel", "Casting", " Steel, tempered", "Cast \"GJS\""}, {}}},
    // database browsers: the batch on show; the cells of the sets' values
    {"txt_Fatigue_Db", -1, {{"1", "2", "3"}, {"0", "25", "abc", "2x"}}},
    {"txt_Load_Db", -1, {{"1", "2", "3", "4"}, {"0", "30", "abc", "2x"}}},
    {"Text3", -2, {{"45", "60", "90"}, {"0", "-5", NOT_A_NUMBER}}},  // Se
    {"Text4", -2, {{"1E+6", "2E+6", "5E+6"}, {"0", NOT_A_NUMBER}}},  // No
    {"Text5", -2, {{"3", "4", "5.5"}, {"0", NOT_A_NUMBER}}},         // m
    {"Text6", -2, {{"-1", "0", "0.5"}, {"1", NOT_A_NUMBER}}},        // R
    {"Text8", -2, {{"50", "90"}, {"0", "100", NOT_A_NUMBER}}},       // Pn
    {"Text7", -2, {{"235", "355"}, {"5", NOT_A_NUMBER}}},            // Sy
    {"Text9", -2, {{"360", "510"}, {"0", NOT_A_NUMBER}}},            // Su
    // the test data editor: the points' stresses and lives as their cells
    // show them, the count of points, Sy, Su, R and the set's name
    {"txt_CLOx", -2, {{"120.00", "150.00", "180.50", "210.00", "250.00", "300.00"}, {NOT_A_NUMBER}}},
    {"txt_CLOn", -2, {{"5.000E+04", "1.200E+05", "2.500E+05", "6.300E+05", "1.200E+06", "3.000E+06"}, {"1E+10", NOT_A_NUMBER}}},
    {"txt_points", 0, {{"2", "3", "4", "5", "6", "8", "12"}, {"1", "0", "60", "abc"}}},
    {"txt_points", 1, {{"235", "355", "460"}, {"1E+39", "3O0"}}},
    {"txt_points", 2, {{"360", "510", "620"}, {"1E+39", "5,1"}}},
    {"txt_points", 3, {{"-1", "0", "0.1"}, {"1E+39", "abc"}}},
    {"txt_Name", -1, {{"Weld W1", "Bolt M12", "Lug_3"}, {}}},
};

const ValueGrid kExtensionRatio{{"0.5", "0.7", "0.8", "1"}, {"0", "1.5", NOT_A_NUMBER}};
const ValueGrid kExtensionCycles{{"1E+8", "5E+7", "2E+8"}, {"0", "100", NOT_A_NUMBER}};

}  // namespace

const ValueGrid* GridOf(const ProgramState& s, const std::string& name, int index) {
  if (name == "ExtSNt" && index == 0)
    return s.materialData.SNExtensionDisplay == 1 ? &kExtensionCycles : &kExtensionRatio;
  for (const GridRow& row : kGrids)
    if (name == row.name && (row.index == -2 || row.index == index)) return &row.grid;
  return nullptr;
}

}  // namespace roads
