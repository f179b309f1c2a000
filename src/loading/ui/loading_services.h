#pragma once

#include <vector>

// Services of the loading subsystem that the engine, shell and material
// handlers call. Event handlers of the loading frames are members of
// LoadingFramesPanel and LoadingDbPanel.

class FormMain;
class Surface;

// The loading diagrams. `target` is the screen picture of the diagram
// (Pic_Spectr, Pic_Hist, Pic_Distr), the hidden print picture Printer2 or the
// printer, told apart by Surface::IsPrinter() / IsHiddenPicture(). On the
// screen the frame goes to the upper right quarter of the window and the
// labels and value boxes on the picture are placed and filled; on paper
// nothing is cleared, and the diagram gets a frame with its title and the
// captions that the screen shows in labels. Each draws the job's loading as
// it stands: its batch's row is SelectedBatchOf (row 0 once another loading
// database was read), and whether a spectrum has its batch's levels is
// LoadingLevelCount (selected_batch.h), as the calculation takes them.

// The block spectrum or constant amplitude as bars over the cycles of one
// block; sets SpectrumDescending and, for a loading without batch levels,
// the typed stress pair.
void DrawSpectrumDiagram(FormMain& main, Surface& target);
// The stress history of the loading's batch (HistoryPoints) times the
// scaling factor over the point number; sets LoadSmax and LoadSmin.
void DrawHistoryDiagram(FormMain& main, Surface& target);
// The density of the loading distribution over s = S / Smax, or for another
// loading type the batch's spectrum as bars; places a typed Weibull or
// log-normal on s (StressRangeTo, DistQ) from DistQInput and DistRInput.
void DrawDistributionDiagram(FormMain& main, Surface& target);

// The loading-database browser's previews of batch `batch`: grey axes, the
// curve in &HC000C0, no texts. The history preview plots `points` (the
// batch's history as read, element 0 being 0). None of them changes the
// loading in use.
void DrawSpectrumPreview(FormMain& main, int batch);
void DrawHistoryPreview(FormMain& main, int batch, const std::vector<float>& points);
void DrawDistributionPreview(FormMain& main, int batch);
