#pragma once

#include <string>

class Surface;
struct McsDiagramGeometry;
struct McsResultsHeader;
struct ProgramState;

// Texts of the windows that the header block prints: the plot's title, the
// caption of the side frame, and the job summary's label of the mean-stress
// notch factor (its value is the file's own).
struct McsHeaderTexts {
  std::string title;
  std::string sideCaption = "Input Data";
  std::string notchFactorLabel;
};

// The header block of the simulation results diagram, in the surfaces'
// upward scale of the geometry: on paper the boxes of the plot and of the
// side column with their titles on the top edges; on `side` the column of the
// loading, the material properties, the analysis options and the simulation,
// from the results file's header `h`: the simulated job's loading and
// material names as the file holds them (the results are not the job's in
// memory), with the current unit system and S-N extension cycles; and the
// job subject at the bottom. The file's loading is shown in its own units
// (a stress factor below 1 is a strain loading, shown in micro-strain); the
// job's loading units stay as they are.
void DrawMcsHeaderBlock(ProgramState& s, Surface& target, Surface& side, const McsDiagramGeometry& g,
                        const McsResultsHeader& h, const McsHeaderTexts& texts);
