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

}  // namespace
