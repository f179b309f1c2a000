/*
 * Reads and writes the random data file, eight slots of six numbers each. The writer prints one
 * line per slot and saves it all in one go; the reader fills a staged copy of the table and copies
 * it back only when every slot has read and checked cleanly, so a failed read leaves the caller's
 * table as it was. Both report a failure through `message`.
 */
#include "montecarlo/random_data_file.h"

#include <cmath>

#include "montecarlo/log_normal_parameters.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/seq_reader.h"
#include "platform/runtime/seq_writer.h"

namespace {

std::string Failure(const char* verb, const std::string& path, const std::string& reason) {
  return std::string("Sorry, Can't ") + verb + " the Random Data file!\r" + path + "\r(" + reason + ")";
}

}  // namespace

bool WriteRandomDataFile(const RandomVariableTable& t, const std::string& path, std::string& message) {
  SeqWriter w;
  for (int k = 1; k <= kRandomVarMax; ++k) {
    w.PrintLine(t.RvType[k], t.RvCov[k], t.RvXmax[k], t.RvXmin[k], t.RvParA[k], t.RvParB[k]);
  }
  const SaveResult saved = w.Save(path);
  if (!saved) message = Failure("write", path, saved.errorText);
  return saved.ok;
}

bool WriteRandomDataFile(const RandomVariableTable& t, const std::string& path) {
  std::string message;
  return WriteRandomDataFile(t, path, message);
}

bool ReadRandomDataFile(RandomVariableTable& t, const std::string& path, std::string& message) {
  // Staging into a copy keeps the table whole on any failure, and it carries over the fields the
  // file does not hold.
  RandomVariableTable staged = t;
  try {
    SeqReader in = SeqReader::Open(path);
    for (int k = 1; k <= kRandomVarMax; ++k) {
      staged.RvType[k] = in.ReadInteger();
      for (float* v : {&staged.RvCov[k], &staged.RvXmax[k], &staged.RvXmin[k], &staged.RvParA[k],
                       &staged.RvParB[k]}) {
        *v = in.ReadSingle();
        // Turning a non-finite value into an overflow error sends it down the same path as any
        // other read error.
        if (!std::isfinite(*v)) throw RuntimeError(kErrOverflow);
      }
      // Only types -1 .. 5 are accepted.
      if (staged.RvType[k] < -1 || staged.RvType[k] > 5) {
        message = Failure("read", path, "unknown distribution type " + std::to_string(staged.RvType[k]) +
                                            " of variable " + std::to_string(k));
        return false;
      }
      // Recomputes a log-normal variable's A and B from its COV, so the file's A and B for it are
      // discarded.
      SettleLogNormalParameters(staged.RvType[k], staged.RvCov[k], staged.RvParA[k], staged.RvParB[k]);
    }
  } catch (const RuntimeError& e) {
    message = Failure("read", path, RuntimeErrorText(e.code()));
    return false;
  }
  // Reached only after all eight slots have passed.
  t = staged;
  return true;
}

// Same as the three-argument form, with the failure message thrown away.
bool ReadRandomDataFile(RandomVariableTable& t, const std::string& path) {
  std::string message;
  return ReadRandomDataFile(t, path, message);
}
