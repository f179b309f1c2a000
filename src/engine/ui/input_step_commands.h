#pragma once

// The commands that move the user between the views of the job.

class FormMain;

// "Check/Change &Input Data...": leaves the results and shows the input view,
// while the main view is idle (otherwise it only beeps).
void mnu_calculations_Click(FormMain& main);
// What that command does once let through: over the master-curve screen it
// only leaves that screen; otherwise it draws the input view anew. Open
// shows the job it read so whatever frame holds the main view, since the
// view of the job replaced must not stay on show.
void ShowInputView(FormMain& main);
// The input view drawn anew for the job in use: the results and working
// frames hidden, the data box, the S-N curve, the damage frame and the
// loading frame of the job's loading type (none for a history waiting for
// its batch). Open shows a job so, and the problem definition's OK so shows
// a job it leaves waiting for its batch.
void RebuildInputView(FormMain& main);
// The database browsers leave the window: the material database's, its
// box in hand stored first, and the loading database's, with the loading
// browser's previews.
void CloseDatabaseBrowsers(FormMain& main);
// "&Loading Data...": the data-service frame for the loading database.
void mnu_loading_Click(FormMain& main);
// "&Material Data...": the data-service frame for the fatigue database.
void mnu_fatigue_Click(FormMain& main);
