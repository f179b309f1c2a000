/*
 * Checks that SeqReader reads back, item by item and in order, what SeqWriter writes, whether from
 * a file opened with Open or from text given to FromText. An item ends at a comma or at any line
 * end (CR, LF or CR LF), and blanks around it are dropped. Quoted texts keep their commas. Each
 * typed read checks its range and fails with an error code caught by ErrorCodeOf. Open is also
 * checked for the error codes it gives for missing paths, folders and named pipes, and for
 * decoding file bytes from Windows-1252.
 */
#include "platform/runtime/seq_reader.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>

#include "platform/runtime/runtime_error.h"
#include "platform/runtime/seq_writer.h"
#include "support/error_code.h"

namespace fs = std::filesystem;

// The written line is read back with the same typed reads, in the same order as the values were
// printed.
TEST(SeqReader, SettingsLineWrittenAndReadBack) {
  const fs::path path = fs::temp_directory_path() / "seq_reader_settings_test.cfg";
  SeqWriter w;
  w.PrintLine(1.0f, int32_t{8454143}, int32_t{8454016}, int32_t{16777215}, int32_t{16777088}, int32_t{16777088},
              int16_t{0}, int16_t{0});
  ASSERT_TRUE(w.Save(path.string()));
  {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // In print form each number gets a blank for its sign in front and a blank after it, so two
    // blanks stand between numbers and one blank stands before the CR LF.
    EXPECT_EQ(bytes, " 1  8454143  8454016  16777215  16777088  16777088  0  0 \r\n");
  }
  SeqReader r = SeqReader::Open(path.string());
  EXPECT_EQ(r.ReadSingle(), 1.0f);
  EXPECT_EQ(r.ReadLong(), 8454143);
  EXPECT_EQ(r.ReadLong(), 8454016);
  EXPECT_EQ(r.ReadLong(), 16777215);
  EXPECT_EQ(r.ReadLong(), 16777088);
  EXPECT_EQ(r.ReadLong(), 16777088);
  EXPECT_EQ(r.ReadInteger(), 0);
  EXPECT_EQ(r.ReadInteger(), 0);
  // Eof is already true when only the final line end is left, and a read after that fails instead
  // of giving 0.
  EXPECT_TRUE(r.Eof());
  EXPECT_EQ(ErrorCodeOf([&] { r.ReadInteger(); }), kErrInputPastEnd);
  fs::remove(path);
}

TEST(SeqReader, ItemsInOrderWhateverTheLineBreaks) {
  // The empty CR LF line gives no number, because number reads skip blanks and line ends. -6.5E+2
  // works out as -6.5 × 100 = -650.
  SeqReader r = SeqReader::FromText("1,2\r\n\r\n  3\n4\r5 , -6.5E+2");
  for (double expected : {1.0, 2.0, 3.0, 4.0, 5.0, -650.0}) EXPECT_EQ(r.ReadNumber(), expected);
  EXPECT_TRUE(r.Eof());
}

TEST(SeqReader, TextItemsEndAtCommasAndLineEnds) {
  // A text loses its trailing blanks ("Kt = " becomes "Kt =") but keeps blanks inside it ("c d").
  // The CR after "Name" ends that item, and then 3 is read as a number.
  SeqReader r = SeqReader::FromText("Name\r 3 Steel  \r\nA\rB\r  Kt = \r\n\"a, b\" ,  c d ,\r\n\r\n\"\"\r\nlast");
  // Each text and whether it stood in double quotes.
  const std::pair<const char*, bool> texts[] = {{"Name", false}, {"Steel", false}, {"A", false}, {"B", false},
                                                {"Kt =", false}, {"a, b", true},   {"c d", false},
                                                {"", false},  // after the trailing comma, up to the line end
                                                {"", false},  // the empty line
                                                {"", true},   // an empty quoted item
                                                {"last", false}};
  for (const auto& [text, quoted] : texts) {
    EXPECT_EQ(r.ReadString(), text);
    EXPECT_EQ(r.LastStringQuoted(), quoted) << text;
    // The 3 that follows "Name" is a number item, so it must be read here to keep the texts that
    // come after it in step.
    if (std::string(text) == "Name") {
      EXPECT_EQ(r.ReadInteger(), 3);
    }
  }
  EXPECT_TRUE(r.Eof());
  EXPECT_EQ(ErrorCodeOf([&] { r.ReadString(); }), kErrInputPastEnd);
}

TEST(SeqReader, TestDataFileLayoutReadsBack) {
  SeqWriter w;
  w.WriteLine("Steel, rotating bending");
  w.WriteLine("*** TEST DATA ***");
  w.WriteLine(3.0f, 300.0f, 500.0f, -1.0f);
  w.WriteLine();
  w.WriteLine("h2");
  w.WriteLine(250.5f, int32_t{100000}, int16_t{1});
  // FromText parses the writer's bytes straight from memory, so no temporary file is needed.
  SeqReader r = SeqReader::FromText(w.Bytes());
  EXPECT_EQ(r.ReadString(), "Steel, rotating bending");
  EXPECT_EQ(r.ReadString(), "*** TEST DATA ***");
  EXPECT_EQ(r.ReadSingle(), 3.0f);
  EXPECT_EQ(r.ReadSingle(), 300.0f);
  EXPECT_EQ(r.ReadSingle(), 500.0f);
  EXPECT_EQ(r.ReadSingle(), -1.0f);
  // The line written by WriteLine() with no items reads back as one empty text.
  EXPECT_EQ(r.ReadString(), "");
  EXPECT_EQ(r.ReadString(), "h2");
  EXPECT_EQ(r.ReadSingle(), 250.5f);
  EXPECT_EQ(r.ReadLong(), 100000);
  EXPECT_EQ(r.ReadInteger(), 1);
  EXPECT_TRUE(r.Eof());
}

TEST(SeqReader, NumbersReadBackToTheDigitsWritten) {
  SeqWriter w;
  const float singles[] = {0.5f, -0.25f, 1e30f, 1e-5f, 1.0f / 25.4f, 123456789.0f, 3.4028235e38f, 1.17549435e-38f};
  const double doubles[] = {0.1, 1.0 / 3.0, -1e-300, 6.02214076e23};
  for (float s : singles) w.Print(s);
  for (double d : doubles) w.PrintLine(d);
  SeqReader r = SeqReader::FromText(w.Bytes());
  // a Single keeps its 7 significant digits (the last binary digits may differ)
  for (float s : singles) EXPECT_NEAR(r.ReadSingle(), s, std::abs(s) * 5e-7);
  // A Double printed to 15 significant digits stays within a relative error of 1e-14.
  for (double d : doubles) EXPECT_NEAR(r.ReadDouble(), d, std::abs(d) * 1e-14);
}

TEST(SeqReader, MalformedAndOutOfRangeNumbersAreErrors) {
  // Bad syntax gives a type mismatch, 1e400 overflows the Double range, and text that has no item
  // at all, even if it holds blanks and line ends, gives input past end.
  const struct { const char* text; int code; } cases[] = {
      {"abc", kErrTypeMismatch}, {"1.2.3", kErrTypeMismatch}, {"12x", kErrTypeMismatch}, {"inf", kErrTypeMismatch},
      {"--1", kErrTypeMismatch}, {"1e400", kErrOverflow},     {"", kErrInputPastEnd},    {" \r\n \r\n", kErrInputPastEnd},
  };
  for (const auto& c : cases) {
    SeqReader r = SeqReader::FromText(c.text);
    EXPECT_EQ(ErrorCodeOf([&] { r.ReadNumber(); }), c.code) << c.text;
  }
  // Typed reads check their own range. 32767.5 rounds past the Integer maximum, and 1e39 is beyond
  // the Single range.
  const struct { const char* text; int code; } typed[] = {{"32767.5", kErrOverflow}, {"1e39", kErrOverflow}};
  SeqReader a = SeqReader::FromText(typed[0].text);
  EXPECT_EQ(ErrorCodeOf([&] { a.ReadInteger(); }), typed[0].code);
  SeqReader b = SeqReader::FromText(typed[1].text);
  EXPECT_EQ(ErrorCodeOf([&] { b.ReadSingle(); }), typed[1].code);
  SeqReader c = SeqReader::FromText("2.5 3.5 2147483648");
  // Rounding goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. 2147483648 is one more than
  // the largest Long.
  EXPECT_EQ(c.ReadInteger(), 2);
  EXPECT_EQ(c.ReadInteger(), 4);
  EXPECT_EQ(ErrorCodeOf([&] { c.ReadLong(); }), kErrOverflow);
  SeqReader d = SeqReader::FromText(",,7");
  EXPECT_EQ(d.ReadNumber(), 0.0);  // an empty item between commas
  EXPECT_EQ(d.ReadNumber(), 0.0);
  EXPECT_EQ(d.ReadNumber(), 7.0);
}

TEST(SeqReader, WholeLinesAndLineEnds) {
  SeqReader r = SeqReader::FromText("first, line \r\nsecond\rthird\n\r\nlast");
  // A line read keeps its commas and trailing blanks. In "third\n\r\n" the LF ends "third" and the
  // CR LF then ends an empty line.
  EXPECT_EQ(r.LineInput(), "first, line ");
  EXPECT_EQ(r.LineInput(), "second");
  EXPECT_EQ(r.LineInput(), "third");
  EXPECT_EQ(r.LineInput(), "");
  EXPECT_EQ(r.LineInput(), "last");
  EXPECT_TRUE(r.Eof());
  EXPECT_EQ(ErrorCodeOf([&] { r.LineInput(); }), kErrInputPastEnd);
}

TEST(SeqReader, OpeningFailures) {
  const fs::path dir = fs::temp_directory_path();
  // A missing file, a missing folder and a folder in place of a file each give their own error
  // code.
  EXPECT_EQ(ErrorCodeOf([&] { SeqReader::Open((dir / "no_such_file_here.dat").string()); }), kErrFileNotFound);
  EXPECT_EQ(ErrorCodeOf([&] { SeqReader::Open((dir / "no_such_folder_here" / "x.dat").string()); }), kErrPathNotFound);
  EXPECT_EQ(ErrorCodeOf([&] { SeqReader::Open(dir.string()); }), kErrPathFileAccess);
}

// A named pipe in place of a file (say "Duvak.cfg") is refused at once: opening
// it must not wait for a writer, or start-up would hang. A helper thread opens
// the pipe's writing end after a while; the refusal has to come before that.
TEST(SeqReader, NamedPipeIsRefusedWithoutWaiting) {
  // The process id in the name keeps test runs apart, and removing the path first clears any pipe
  // left over from an earlier run.
  const fs::path pipe = fs::temp_directory_path() / ("seq_reader_fifo_" + std::to_string(getpid()));
  fs::remove(pipe);
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::atomic<bool> writerCame{false};
  std::thread writer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    writerCame = true;
    // O_NONBLOCK keeps this open call from blocking the thread if no reader is waiting.
    const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);  // frees a reader that waits
    if (fd >= 0) ::close(fd);
  });
  EXPECT_EQ(ErrorCodeOf([&] { SeqReader::Open(pipe.string()); }), kErrPathFileAccess);
  // The flag is set before the writer opens the pipe, so an Open that had waited for the writer
  // would see it as true.
  EXPECT_FALSE(writerCame) << "opening waited for a writer";
  writer.join();
  fs::remove(pipe);
}

TEST(SeqReader, FilesAreDecodedFromWindows1252) {
  const fs::path path = fs::temp_directory_path() / "seq_reader_cp1252_test.txt";
  // Bytes 0x96 and 0xB5 are Windows-1252, and they must come back as an en dash and a micro sign
  // in UTF-8.
  std::ofstream(path, std::ios::binary) << "{\x96}\r\n\xB5m\r\n";
  SeqReader r = SeqReader::Open(path.string());
  EXPECT_EQ(r.ReadString(), "{\u2013}");
  EXPECT_EQ(r.ReadString(), "\u00B5m");
  fs::remove(path);
}
