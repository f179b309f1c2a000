#pragma once

// Ends the application's event loop: the program's end, once its main
// window has unloaded. The loop ends as it is, without asking the windows
// to close: QCoreApplication::quit() first closes every window on show, and
// the main window, which is still on show while it unloads, would then run
// its unload a second time and ask its question again (answered Cancel,
// the quit is called off after the window has gone: a program without a
// window).
void EndApplication();
