#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The numbers typed into the test data editor: a point's stress and life in
// the grid, the yield and ultimate strengths and the stress ratio R in the
// header boxes. Each takes the number its text reads (the editor refuses a
// text that is not wholly a number first, and takes an emptied cell as 0)
// when its field can hold it, and then returns ""; otherwise it returns the
// reason of the refusal, the text that follows "Sorry, Data Incorrect! ",
// naming the bound the number crossed, and leaves the value alone. A
// negative number is named by its magnitude ("|Sig|").

// A stress, typed in the unit on show (`factor` is the unit on show per
// MPa), held in MPa as a Single: "(Sig too big)" beyond the Single range (in
// the unit on show or in MPa), "(Sig too small)" for a number other than 0
// that a Single holds only as 0.
std::string TestStressEntry(std::string_view text, float factor, float& stress);

// A life in cycles: the number through a Single, rounded to a whole number
// (halves to even), held in 32 bits: "(N > 2147483647)" or
// "(N < -2147483648)" beyond them. A number too small for a Single rounds to
// 0, as 0.4 does.
std::string TestLifeEntry(std::string_view text, int32_t& life);

// What a point's cell of the grid shows of the value the point holds: a
// stress (MPa) in the unit on show (`factor` per MPa) through
// kStressCellMask, a life through kLifeCellMask; a value not given (0) as an
// empty cell, every other one, a negative one too. Every fill of a cell
// shows the point's value so (the scroll, the refill after a drawing or an
// insertion, a value taken), and a refusal shows the value held again.
inline constexpr const char* kStressCellMask = "###0.00";
inline constexpr const char* kLifeCellMask = "0.000E+##";
std::string TestStressCellText(float stress, float factor);
std::string TestLifeCellText(int32_t life);

// Header box 1 (Sy) and 2 (Su), typed in the unit on show and held in MPa,
// and box 3 (R), as typed; each a Single: "(Sy too big)", "(Su too small)",
// "(R too big)", ...
std::string TestHeaderEntry(int box, std::string_view text, float factor, float& value);
