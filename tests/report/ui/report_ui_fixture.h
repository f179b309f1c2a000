#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/draw/printer_surface.h"
#include "program_state.h"
#include "report/report_jobs.h"
#include "shell/ui/form_main.h"
#include "support/fake_host.h"
#include "support/bitmap_tools.h"
#include "support/message_trace.h"
#include "support/scoped_folder.h"

// A fresh program with the constant-amplitude job of the report tests in its
// records, driven headless in a folder of its own. The printer writes PDF
// files named through the host's save dialog, as on a machine without a
// printer; the tests are skipped where a printer is installed.
class ReportUi : public ::testing::Test {
 protected:
  ReportUi() { PutConstantAmplitudeJob(state); }
  void SetUp() override {
    if (!main.Printer().DeviceName().empty()) GTEST_SKIP() << "a printer is installed";
  }

  std::string Path(const std::string& name) const { return (folder.path() / name).string(); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(folder.path() / name); }
  // Answers the next save dialogs (the command's own, or the PDF names).
  void Answer(std::initializer_list<std::string> names) {
    for (const std::string& n : names) host.saveAnswers.push_back(n.empty() ? n : Path(n));
  }
  std::size_t FileCount() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder.path()), {}));
  }

  ScopedCurrentFolder folder{"report_ui"};
  ProgramState state;
  FakeHost host;
  MessagesOnFailure trace{host};
  FormMain main{state, host};
};
