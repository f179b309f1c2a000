#pragma once

#include <string_view>

// The program's help as Markdown: help/help.md of the source tree, built
// into the program, so that the installed program needs no file beside it.
std::string_view ProgramHelpText();
