// A form's afterHandlers runs once a command has been handled whole: after
// the outermost handler, whatever it set off in other controls, menus or
// forms; never between the handlers of one command.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/form.h"
#include "support/fake_host.h"

namespace {

class HandlerScopeTest : public ::testing::Test {
 protected:
  FakeHost host;
  Form form{host};
  Form other{host};
  std::vector<std::string> log;

  void SetUp() override {
    form.afterHandlers = [this] { log.push_back("after"); };
    other.afterHandlers = [this] { log.push_back("after other"); };
  }
};

TEST_F(HandlerScopeTest, RunsOnceAfterTheOutermostHandlerOfEachCommand) {
  auto& box = form.Add<TextBox>("box");
  auto& button = form.Add<CommandButton>("button");
  auto& far = other.Add<CommandButton>("far");
  MenuItem& menu = form.AddMenu("menu", "&Menu");
  box.onLostFocus = [&] { log.push_back("lost"); };
  box.onChange = [&] { log.push_back("change"); };
  far.onClick = [&] { log.push_back("far"); };
  // A click that clicks on in another form and types into a box, which
  // keeps the focus.
  int typed = 0;
  button.onClick = [&] {
    log.push_back("click");
    far.click();
    box.typeText(std::to_string(++typed));
  };
  menu.onClick = [&] {
    log.push_back("menu");
    button.click();
  };
  const struct {
    const char* command;
    std::function<void()> give;
    std::vector<std::string> expected;
  } commands[] = {
      {"a button clicked", [&] { button.click(); }, {"click", "far", "change", "after"}},
      {"a menu command", [&] { menu.click(); }, {"menu", "lost", "click", "far", "change", "after"}},
      {"a box left", [&] {
         box.SetFocus();
         box.leave();
       },
       {"lost", "after"}},
      {"a key in a box", [&] { box.keyDown('A', 0); }, {"after"}},
      {"a click in the other form", [&] { far.click(); }, {"far", "after other"}},
  };
  for (const auto& c : commands) {
    log.clear();
    c.give();
    EXPECT_EQ(log, c.expected) << c.command;
  }
  // A box typed into takes the focus and every key as one command.
  log.clear();
  button.SetFocus();
  log.clear();
  box.typeText("23");
  EXPECT_EQ(log, (std::vector<std::string>{"change", "after"}));
}

TEST_F(HandlerScopeTest, WhatAfterHandlersSetsOffIsNested) {
  auto& button = form.Add<CommandButton>("button");
  auto& second = form.Add<CommandButton>("second");
  button.onClick = [&] { log.push_back("click"); };
  second.onClick = [&] { log.push_back("second"); };
  form.afterHandlers = [&] {
    log.push_back("after");
    second.click();  // a control of the form acted on by the check itself
  };
  button.click();
  EXPECT_EQ(log, (std::vector<std::string>{"click", "after", "second"}));
}

// A pointer moved over a control, a button let go or a key released there,
// or a double click, is a command only where a handler takes it: the
// control's own, or for an element of a control array the array's. Where
// none does, no check runs.
TEST_F(HandlerScopeTest, AnEventThatNoHandlerTakesRunsNoCheck) {
  const ControlDef rows[] = {
      {.name = "SNSe", .index = 0, .kind = ControlKind::Label, .width = 600, .height = 300, .caption = "Se"},
      {.name = "SNSe", .index = 1, .kind = ControlKind::Label, .top = 400, .width = 600, .height = 300},
      {.name = "cell", .index = 0, .kind = ControlKind::TextBox, .top = 800, .width = 600, .height = 300},
      {.name = "plain", .kind = ControlKind::Label, .top = 1200, .width = 600, .height = 300},
  };
  form.Build(rows);
  auto& labels = form.array<Label>("SNSe");
  auto& cells = form.array<TextBox>("cell");
  Label& plain = form.label("plain");
  labels.onClick = [&](int i) { log.push_back("click " + std::to_string(i)); };
  cells.onChange = [&](int i) { log.push_back("change " + std::to_string(i)); };
  const struct {
    const char* event;
    std::function<void()> give;
  } unhandled[] = {
      {"a move over an element", [&] { labels(1).mouseMove(0, 0, 10, 10); }},
      {"a button let go over an element", [&] { labels(0).mouseUp(kLeftButton, 0, 10, 10); }},
      {"a double click on an element", [&] { labels(0).dblClick(); }},
      {"a key released in an element", [&] { cells(0).keyUp('A'); }},
      {"a move over a control", [&] { plain.mouseMove(0, 0, 10, 10); }},
  };
  for (const auto& e : unhandled) {
    log.clear();
    e.give();
    EXPECT_EQ(log, std::vector<std::string>{}) << e.event;
  }
  // Given handlers, the same events are commands.
  labels.onMouseMove = [&](int i, int, int, float, float) { log.push_back("move " + std::to_string(i)); };
  cells.onKeyUp = [&](int i, int, int) { log.push_back("key up " + std::to_string(i)); };
  log.clear();
  labels(1).mouseMove(0, 0, 10, 10);
  cells(0).keyUp('A');
  labels(0).click();
  EXPECT_EQ(log, (std::vector<std::string>{"move 1", "after", "key up 0", "after", "click 0", "after"}));
}

}  // namespace
