/*
 * Reads the loading database through the form, handing the reader a callback that re-shows the
 * spectrum over its distribution.
 */
#include "loading/ui/loading_services.h"

#include "diagrams/ui/result_frames_panel.h"
#include "loading/loading_db_file.h"
#include "shell/ui/form_main.h"

void ReadLoadingDatabase(FormMain& main) {
  ReadLoadingDatabase(main.state(), main.host(), [&main] { main.results().ShowSpectrumOverItsDistribution(); });
}
