#include "platform/qt/application_end.h"

#include <QCoreApplication>

#include "platform/qt/help_window.h"

// The help window goes with the program's windows.
void EndApplication() {
  CloseProgramHelp();
  QCoreApplication::exit(0);
}
