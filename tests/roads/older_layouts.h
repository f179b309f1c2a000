#pragma once

// Job files of the layouts that earlier programs wrote: the 32 records that
// job files have always held; 34 (the endurance limit's ends after them);
// and the layouts before the later headers ("Survival probability", "Notch
// factor wordings"); and files whose texts stand without double quotes, as
// earlier programs may have written them, with what that loses (an unquoted
// text ends at a comma and loses the blanks at its ends). Each such file
// opens to the values it holds, and saved twice it gives the same bytes.

#include <string>
#include <vector>

#include "roads/road_failure.h"

namespace roads {

class RoadRun;
class RoadUser;

struct EarlierLayout {
  const char* name;  // "cut to 32 records", ...
  int records;       // the records it holds (0: every record of the job)
  bool unquoted;     // its texts written without double quotes
};

// The earlier layouts, the oldest first.
const std::vector<EarlierLayout>& EarlierLayouts();

// `text` (a job file's bytes) cut to its first `records` records; "" where it
// holds fewer.
std::string CutToRecords(const std::string& text, int records);

// `text` with its texts unquoted: each text in double quotes written as an
// unquoted text keeps it, up to its first comma and without the blanks at
// its ends (which the reader would drop). Record 19, which the reader takes
// to its line end whether quoted or not, stays as it is.
std::string WithTextsUnquoted(const std::string& text);

// `text` in `layout`: cut, and its texts unquoted where the layout has them
// so; "" where it holds fewer records, or where the layout changes nothing of
// it (no record cut, no text unquoted).
std::string InLayout(const std::string& text, const EarlierLayout& layout);

// The names of job `file` in each earlier layout ("job_1.sns":
// "job_1_32.sns", ..., "job_1_32_unquoted.sns", "job_1_unquoted.sns"), the
// oldest first.
std::vector<std::string> EarlierLayoutFiles(const std::string& file);
// Writes them beside the job `file` of the road's folder `folder`, each made
// from its bytes (none where the layout changes nothing of it, InLayout).
void WriteEarlierLayoutFiles(const std::string& folder, const std::string& file);

// The hand-made job files of earlier layouts that every road's folder holds
// (road_folders.h), by name.
const std::vector<std::string>& HandMadeJobs();
// Writes them into the road's folder `folder`.
void WriteHandMadeJobs(const std::string& folder);

// Whether `file`, a job of the road's folder, is of an earlier layout: the
// records it holds (0: of the current layout).
int EarlierLayoutRecords(const std::string& bytes);

// `text` (a job file's bytes) with the material name (record 9) as Open
// makes it: a job found again on its set of the database of its folder
// (record 7), unless `setGone`, takes the set's name as the database holds
// it (a file that held it unquoted lost the blanks at its ends), and the
// program writes every name in double quotes where they can hold it.
std::string WithMaterialNameAsOpened(const std::string& text, bool setGone);

// The check "opened to its values" of a job file of an earlier layout just
// opened: the records it holds, as the program holds them now ("" where
// they are the same, else what differs).
std::string OpenedToItsValues(const std::string& fileBytes, const std::string& jobNow, bool setGone);

// The job `file` of the road's folder (the job the road saved at the end),
// in each earlier layout, opened in a program started anew from `made`
// (where it is on a database set, showing the set's values:
// set_shown_check.h), and saved twice: every failure found.
std::vector<Failure> CheckEarlierLayouts(RoadRun& run, RoadUser& made, const std::string& file);

}  // namespace roads
