#pragma once

// The texts that the program draws on its pictures (the diagrams' titles,
// axis labels and the side panels' rows), measured where their ink lies
// with the pictures' real fonts.

#include <QRect>
#include <string>
#include <vector>

#include "geometry/shown_texts.h"

class Control;
class Form;

// A text drawn on a picture on show, its ink in the picture widget's pixels.
struct DrawnText {
  Control* picture;
  std::string text;
  QRect ink;
};

// The texts drawn on the form's pictures on show, since each was last
// cleared (blank texts left out).
std::vector<DrawnText> DrawnTexts(const Form& form);

// Every drawn text that does not show whole: one that runs past its
// picture's edge or is clipped by the picture's containers, one under a
// control on the picture or lying over it inside the window's frames, one
// that runs into another text drawn there (the same text drawn again over
// itself aside), and a row that begins with ": " without the caption it
// continues standing right before it on its line.
std::vector<ShownFault> CutDrawnTexts(const Form& form);
