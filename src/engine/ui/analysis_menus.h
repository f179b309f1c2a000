#pragma once

// Menus and controls that follow the committed problem definition; the
// problem definition's OK and the re-application after a job file share them.

class FormMain;

// "&Material Data...", "&Loading Data...", "&Run", "&Save..." and "&Open
// File..." usable. "Show &Last" stays as it is: the last results stay in
// memory whatever the definition has become, and come back with the job as
// it was simulated (their report with them, SummaryReportOffered).
void EnableJobMenus(FormMain& main);

// The print items for a deterministic analysis, the simulation items and the
// sample-size controls for a probabilistic one. `resetSimulation` also clears
// the run count of a deterministic analysis.
void ShowMenusOfAnalysisKind(FormMain& main, bool resetSimulation);
