#pragma once

// Holds the user's real input back, before Qt acts on it, where the form's
// input gate (Form::inputGate) refuses it: a press never gives a refused
// control the focus, a key never types into it, a wheel never turns its list.
// Mouse input is judged where Qt delivers it to a window, keys where they
// reach a widget. Menus (judged by MenuItem itself), message boxes, dialogs
// and every window that is not a form pass.
//
// Installed once on the application by the first form that is made.
void InstallInputGateFilter();
