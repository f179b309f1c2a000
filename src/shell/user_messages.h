#pragma once

#include <string>
#include <string_view>

#include "platform/host.h"
#include "platform/runtime/blanks.h"
#include "platform/runtime/typed_number.h"
#include "shell/shell_state.h"

// The alert rule that every subsystem's messages follow. Header-only, so
// that any core library may show a message without linking the shell.

// Every refusal, error and question of the program is preceded by a beep
// while the beep setting is on.
inline void BeepIfEnabled(const ShellState& shell, Host& host) {
  if (shell.BeepEnabled == 1) host.Beep();
}

// Beeps (when the beep setting is on), then shows the message box and returns
// the answer.
inline int AlertBox(const ShellState& shell, Host& host, const std::string& text, MsgButtons buttons, MsgIcon icon,
                    int defaultButton, const std::string& title) {
  BeepIfEnabled(shell, host);
  return host.MsgBox(text, buttons, icon, defaultButton, title);
}

// A refused value as its box tells the user: the message, its icon and title.
struct InputRefusal {
  std::string text;
  MsgIcon icon = MsgIcon::Critical;
  std::string title;
};

// The refusal of data that cannot be taken, alone or followed by its reason.
inline constexpr const char* kDataIncorrect = "Sorry, Data Incorrect!";
// The text of a refused input: "Sorry, Data Incorrect! " followed by the reason.
inline std::string DataIncorrectText(const std::string& reason) { return std::string(kDataIncorrect) + " " + reason; }

// The reason of a value refused at a bound its box does not take: the
// reason `beyond` of a value past the bound ("(m < 1)", "(k > 1)") where `v`
// lies past it, and where `v` stands at the bound itself the same reason with
// its comparison taking the bound in ("(m <= 1)", "(k >= 1)"), so that the
// reason holds for the value typed. Every box names its bounds through it.
inline std::string BoundCrossed(double v, double bound, const std::string& beyond) {
  const auto sign = beyond.find_first_of("<>");
  if (v != bound || sign == std::string::npos || beyond.compare(sign + 1, 1, "=") == 0) return beyond;
  return beyond.substr(0, sign + 1) + "=" + beyond.substr(sign + 1);
}

// Why a box refuses a typed text that is not wholly a number (blanks at its
// ends aside, WholeTypedNumber), naming the text: ("25O" is not a number);
// "" when the text is a number, which the box then judges by its own rules.
// Every box that takes a number asks this first, and refuses such a text
// with DataIncorrectText of it, keeping the value it had.
inline std::string NotANumberReason(std::string_view text) {
  if (WholeTypedNumber(text)) return "";
  return "(\"" + std::string(TrimmedBlanks(text)) + "\" is not a number)";
}
// The message of that refusal: "Sorry, Data Incorrect! ("25O" is not a number)".
inline std::string NotANumberText(std::string_view text) { return DataIncorrectText(NotANumberReason(text)); }
