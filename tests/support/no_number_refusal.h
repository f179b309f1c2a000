#pragma once

// The checks that a number box refuses a text that is not wholly a number,
// or a number its bounds do not take: the message names the text or the
// bound crossed, and the box and the job keep the value they had.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/ui/text_box.h"
#include "program_state.h"
#include "support/fake_host.h"

// The refusal of a text that is no number, as the user reads it: the text
// typed without the blanks at its ends, in double quotes, after the words
// that begin the box's refusals (`stem`).
inline std::string NoNumberMessage(const std::string& typed, const std::string& stem = "Sorry, Data Incorrect! ") {
  const auto first = typed.find_first_not_of(" \t");
  const std::string trimmed =
      first == std::string::npos ? "" : typed.substr(first, typed.find_last_not_of(" \t") - first + 1);
  return stem + "(\"" + trimmed + "\" is not a number)";
}

// The records a number box may not change when it refuses a text: all of
// them but the shell's (the caption buffer, the state of the interface), the
// material database editor's (a refusal holds up its next step) and which
// popup menu is up (a distribution's parameter offers the laws).
inline ProgramState ValuesOf(const ProgramState& s) {
  ProgramState v = s;
  v.shellState = {};
  v.fatigueDbEditState = {};
  v.mcsDisplay.ResultsBoxBusy = 0;
  v.resultsDisplay.PopupContext = 0;
  return v;
}

// Types `text` into `box` (on show and enabled) and leaves it, as the user
// does: exactly one message, `message` with the box's own `title` and
// `icon`, and afterwards the box showing what it showed when the user
// entered it (or `restored`, the text its other refusals put back) and the
// program's values as they were.
inline void ExpectRefused(FakeHost& host, const ProgramState& state, TextBox& box, const std::string& text,
                          const std::string& message, const std::string& title,
                          std::optional<std::string> restored = std::nullopt, MsgIcon icon = MsgIcon::Critical) {
  SCOPED_TRACE(box.Name() + " given \"" + text + "\"");
  ASSERT_TRUE(box.IsShowing()) << "not on show";
  ASSERT_TRUE(box.IsEnabledInForm()) << "disabled";
  box.SetFocus();
  ASSERT_TRUE(box.HasFocus());
  const std::string shown = box.Text();
  const ProgramState before = ValuesOf(state);
  host.messages.clear();
  box.typeText(text);
  box.leave();
  ASSERT_EQ(host.messages.size(), 1u) << host.Transcript();
  EXPECT_EQ(host.messages[0].text, message);
  EXPECT_EQ(host.messages[0].title, title);
  EXPECT_EQ(host.messages[0].icon, icon);
  EXPECT_EQ(box.Text(), restored.value_or(shown));
  EXPECT_TRUE(ValuesOf(state) == before);
}

// The same for a text that is no number: the refusal names the text. `stem`
// begins the box's refusals.
inline void ExpectNoNumberRefused(FakeHost& host, const ProgramState& state, TextBox& box, const std::string& text,
                                  const std::string& title, std::optional<std::string> restored = std::nullopt,
                                  const std::string& stem = "Sorry, Data Incorrect! ") {
  ExpectRefused(host, state, box, text, NoNumberMessage(text, stem), title, restored);
}
