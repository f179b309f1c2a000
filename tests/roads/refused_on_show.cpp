/*
 * Tells whether a message shown on retyping a loading box is the refusal Calculate gives for that
 * very box: the box name must match and, for an indexed box, its index too; then the text must
 * match exactly and the title apart from leading and trailing spaces.
 */
#include "roads/refused_on_show.h"

#include "roads/road_user.h"

namespace roads {

namespace {

const char* BoxName(LoadingBox box) {
  switch (box) {
    case LoadingBox::SSmaxt: return "SSmaxt";
    case LoadingBox::SSmeant: return "SSmeant";
    case LoadingBox::DTt: return "DTt";
    case LoadingBox::DTSmaxt: return "DTSmaxt";
    case LoadingBox::DTmeant: return "DTmeant";
    case LoadingBox::DTvolumet: return "DTvolumet";
    case LoadingBox::SHscalt: return "SHscalt";
  }
  return "";
}

std::string Trimmed(const std::string& t) {
  const size_t first = t.find_first_not_of(' ');
  // Only spaces are stripped, so "  Error " gives "Error" and an all-space title gives "".
  return first == std::string::npos ? "" : t.substr(first, t.find_last_not_of(' ') - first + 1);
}

}  // namespace

bool RefusedAsCalculateRefuses(const std::optional<LoadingValueRefusal>& refusal, const std::string& name, int index,
                               const ShownMessage& m) {
  // An index below zero stands for a single box and passes any refusal index; index 2 against a
  // refusal at 3 fails.
  if (!refusal || name != BoxName(refusal->box) || (index >= 0 && index != refusal->index)) return false;
  return m.text == refusal->refusal.text && Trimmed(m.title) == Trimmed(refusal->refusal.title);
}

}  // namespace roads
