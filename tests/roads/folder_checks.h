#pragma once

// The folders of the databases, checked after every step: the folder the
// data services show is the folder they act on; a database in memory is
// that of the folder it carries (the one it was read from or saved to),
// and Browse offers it only where the list shows that folder; a history in
// use is the history file of its batch's folder.

#include "roads/road_failure.h"

namespace roads {

class RoadUser;

MaybeFailure FolderFault(RoadUser& user);

}  // namespace roads
