#pragma once

// Job files of the layouts that earlier programs wrote: the 32 records that
// job files have always held; 34 (the endurance limit's ends after them);
// and the layouts before the later headers ("Survival probability", "Notch
// factor wordings"). Each such file opens to the values it holds, and saved
// twice it gives the same bytes.

#include <string>
#include <vector>

#include "roads/road_failure.h"

namespace roads {

class RoadRun;
class RoadUser;

struct EarlierLayout {
  const char* name;  // "32 records", ...
  int records;       // the records it holds
};

// The earlier layouts, the oldest first.
const std::vector<EarlierLayout>& EarlierLayouts();

// `text` (a job file's bytes) cut to its first `records` records; "" where it
// holds fewer.
std::string CutToRecords(const std::string& text, int records);

// The names of job `file` cut to each earlier layout ("job_1.sns":
// "job_1_32.sns", ...), the oldest first.
std::vector<std::string> EarlierLayoutFiles(const std::string& file);
// Writes them beside the job `file` of the road's folder `folder`, each cut
// from its bytes (none where it holds no more records than the layout).
void WriteEarlierLayoutFiles(const std::string& folder, const std::string& file);

// The hand-made job files of earlier layouts that every road's folder holds
// (road_folders.h), by name.
const std::vector<std::string>& HandMadeJobs();
// Writes them into the road's folder `folder`.
void WriteHandMadeJobs(const std::string& folder);

// Whether `file`, a job of the road's folder, is of an earlier layout: the
// records it holds (0: of the current layout).
int EarlierLayoutRecords(const std::string& bytes);

// The check "opened to its values" of a job file of an earlier layout just
// opened: the records it holds, as the program holds them now ("" where
// they are the same, else what differs).
std::string OpenedToItsValues(const std::string& fileBytes, const std::string& jobNow, bool setGone);

// The job `file` of the road's folder (the job the road saved at the end),
// cut to each earlier layout, opened in a program started anew from
// `made`, and saved twice: every failure found.
std::vector<Failure> CheckEarlierLayouts(RoadRun& run, RoadUser& made, const std::string& file);

}  // namespace roads
