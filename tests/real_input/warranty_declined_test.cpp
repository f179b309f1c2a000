// The warranty declined by real input: "Don't accept" pressed by the mouse
// ends the program at once, its main window gone, and it leaves the files of
// its folder (the settings file among them) as they were.

#include <gtest/gtest.h>

#include <QWidget>
#include <fstream>
#include <string>

#include "real_input/real_user.h"
#include "shell/ui/warranty_dialog.h"

namespace real_input {
namespace {

TEST(WarrantyDeclined, DontAcceptEndsTheProgramWithoutTouchingAFile) {
  Watchdog watchdog(60);
  ScopedCurrentFolder folder("warranty_declined");
  const std::string settings = " 2  255  65280  16711680  16777215  12632256  1  0 \r\n";
  std::ofstream(folder.path() / "Duvak.cfg", std::ios::binary) << settings;
  User user;
  ProgramState state;
  RealQtHost host;
  FormMain main{state, host};
  host.SetParentWindow(main.widget());
  int ends = 0;
  main.onProgramEnd = [&ends] { ++ends; };
  user.AnswerWindow([&] { user.Click(main.dialog().Dialog_CancelButton); });
  watchdog.Step("start-up, the warranty declined");
  main.Load();
  user.Wait(50);
  EXPECT_TRUE(user.AllAnswered()) << "the warranty dialog came up";
  EXPECT_FALSE(main.IsLoaded());
  EXPECT_FALSE(main.widget()->isVisible());
  EXPECT_FALSE(main.dialog().widget()->isVisible());
  EXPECT_EQ(state.shellState.WarrantyAccepted, 0);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(user.Messages().empty());
  EXPECT_EQ(folder.Read("Duvak.cfg"), settings);
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 1u) << "no file written beside the settings";
}

}  // namespace
}  // namespace real_input
