#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct FatigueDbState;

// The material database's batch box: why the batch number `typed` (the
// whole number nearest to the number typed; nothing where no Integer holds
// it) is refused, the text that follows "Sorry, Data Incorrect! ", naming
// the numbers the box takes; "" when the box jumps to it. Browsing, the
// batches held: "(Batch No. from 1 to 7)"; editing, also the one after the
// last (a new batch, up to the 20th), and only from a batch on show that
// holds a data set ("(the batch on show holds no data set)"), while the
// number of the batch on show keeps it where it is.
std::string FatigueBatchNumberRefusal(const FatigueDbState& st, bool browsing, std::optional<int16_t> typed);
