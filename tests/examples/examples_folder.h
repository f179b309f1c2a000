#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "loading/history_file.h"
#include "loading/loading_db_file.h"
#include "program_state.h"
#include "support/fake_host.h"

// The folder of the examples that come with the program.
inline const std::filesystem::path kExamples = std::filesystem::path(FLA_TESTS_DIR) / ".." / "examples";

// Points the data services at the examples' folder and reads its loading
// database, and the history of `historyBatch` where one is named. Call it
// under ASSERT_NO_FATAL_FAILURE: a database that does not read ends the test.
inline void ReadExamplesLoading(ProgramState& s, FakeHost& host, int historyBatch = 0) {
  s.fatigueDbState.DatabaseDir = kExamples.string();
  ASSERT_TRUE(ReadLoadingDatabase(s, host));
  if (historyBatch > 0) ReadHistoryFile(s, host, historyBatch);
}
