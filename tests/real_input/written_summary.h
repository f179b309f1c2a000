#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "real_input/real_user.h"
#include "shell/ui/main_menus.h"
#include "support/text_lines.h"

namespace real_input {

// The summary report that `command` writes "to  &File..." (the main
// window's, unless another is given), through the file dialog answered with
// `file`, line by line without the line ends.
inline std::vector<std::string> WrittenSummary(RealProgram& p, const std::filesystem::path& file,
                                               MenuItem* command = nullptr) {
  p.watchdog.Step("the summary report");
  p.user.AnswerFileDialog(file.string());
  p.user.Choose(command ? *command : p.main.menus().mnu_pfile);
  EXPECT_TRUE(p.user.AllAnswered());
  return FileLines(file);
}

}  // namespace real_input
