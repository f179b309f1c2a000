#include "platform/qt/application_end.h"

#include <QCoreApplication>

void EndApplication() { QCoreApplication::exit(0); }
