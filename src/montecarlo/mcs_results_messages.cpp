/*
 * Builds the texts and boxes that tell the user about the simulation results: corrected
 * reliability inputs, notices, and results files that cannot be read or written.
 */
#include "montecarlo/mcs_results_messages.h"

#include "platform/host.h"
#include "shell/user_messages.h"

std::string OutOfRangeText(const std::string& reason) { return "Data out-of-range!\rInput corrected. " + reason; }

void InformMcs(Host& host, const std::string& text, const std::string& title) {
  host.MsgBox(text, MsgButtons::OKOnly, MsgIcon::Information, 1, title);
}

void ReportMcsFileFailure(const ShellState& shell, Host& host, const std::string& verb, const std::string& path,
                          const std::string& reason) {
  // The path and the runtime's reason each start a line of their own after a CR.
  AlertBox(shell, host, "Sorry, Can't " + verb + " the MCS-Results file!\r" + path + "\r(" + reason + ")",
           MsgButtons::OKOnly, MsgIcon::Exclamation, 1, kMcsTitle);
}
