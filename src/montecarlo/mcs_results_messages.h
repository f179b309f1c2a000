#pragma once

#include <string>

class Host;
struct ShellState;

// Messages of the simulation results file and its statistics.
inline constexpr const char* kMcsTitle = "MCS Simulation";
inline constexpr const char* kMcsSummaryTitle = "MCS Simulation Results";
inline constexpr const char* kInsufficientSimulationsText = " Insufficient Number of Simulations! ";

// A reliability pair the view has corrected, as it tells the user:
// "Data out-of-range!", "Input corrected. " and the reason, which names the
// value corrected and the bound it crossed ("(Tr > 2.401E+2)", BoundCrossed).
std::string OutOfRangeText(const std::string& reason);

// An information box with OK (title "MCS Simulation" unless given).
void InformMcs(Host& host, const std::string& text, const std::string& title = kMcsTitle);

// A results file that cannot be read or written: a beep (when the setting is
// on), then "Sorry, Can't <verb> the MCS-Results file!" with the path and the
// runtime's reason, exclamation icon, title "MCS Simulation".
void ReportMcsFileFailure(const ShellState& shell, Host& host, const std::string& verb, const std::string& path,
                          const std::string& reason);
