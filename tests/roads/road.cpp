#include "roads/road.h"

#include <sstream>

namespace roads {

std::string ElementName(const std::string& name, int index) {
  return index < 0 ? name : name + "(" + std::to_string(index) + ")";
}

namespace {

// A double quote within the text is written twice, as the reader takes it back.
std::string Quoted(const std::string& text) {
  std::string t = "\"";
  for (char c : text) t += c == '"' ? std::string(2, c) : std::string(1, c);
  return t + "\"";
}

std::string Target(const Step& s) {
  std::string t = (s.window == Window::kSecond ? "second window's " : "") + ElementName(s.control, s.index);
  if (!s.caption.empty()) t += " " + Quoted(s.caption);
  return t;
}

// The popup item chosen, or nothing chosen, after any step that brought up
// a popup: a right click, and also a refused distribution parameter, which
// opens the law menu. Its replay must choose the same again.
std::string Choice(const Step& s) {
  if (s.popup.empty()) return "";
  return s.popup == kNoChoice ? ", choose nothing" : ", choose " + Quoted(s.popup);
}

// The file or the colour that the dialog a click brings up is answered with.
std::string ClickAnswer(const Step& s) {
  if (s.text.empty()) return "";
  return (s.text[0] == '#' ? " choosing the colour " : " with the file ") + Quoted(s.text);
}

std::string Action(const Step& s) {
  switch (s.act) {
    case Act::kClick: return "click " + Target(s) + ClickAnswer(s);
    case Act::kType: return "type " + Quoted(s.text) + " into " + Target(s);
    case Act::kRightClick: return "right-click " + Target(s);
    case Act::kMenu: return "menu " + Target(s) + (s.text.empty() ? "" : ", file " + Quoted(s.text));
    case Act::kFolder: return "folder list to " + Quoted(s.text);
    case Act::kSaveJob: return "save the job as " + Quoted(s.text);
    case Act::kOpenJob: return "open the job " + Quoted(s.text);
    case Act::kLeave: return "leave the box with the focus";
    case Act::kScroll: return "scroll " + Target(s) + " to " + Quoted(s.text);
    case Act::kPrint: return "print by " + Target(s) + " to " + Quoted(s.text);
    case Act::kKey: return "press " + Quoted(s.text) + " in " + Target(s);
    case Act::kMove: return "move the pointer over " + Target(s);
    case Act::kCloseBox: return "close the main window";
    case Act::kReport:
      return std::string(s.window == Window::kSecond ? "the results view's " : "") + "summary report to " + Quoted(s.text);
  }
  return "?";
}

}  // namespace

std::string Describe(const Step& step) {
  std::string line = Action(step) + Choice(step);
  if (!step.answers.empty()) {
    line += " [answer";
    for (const std::string& a : step.answers) line += " " + a;
    line += "]";
  }
  if (!step.inner.empty()) {
    line += " { ";
    for (size_t i = 0; i < step.inner.size(); ++i) line += (i ? "; " : "") + Describe(step.inner[i]);
    line += " }";
  }
  if (!step.during.empty()) {
    line += " (while it works, at its look " + std::to_string(step.duringAt) + " at the events: ";
    for (size_t i = 0; i < step.during.size(); ++i) line += (i ? "; " : "") + Describe(step.during[i]);
    line += ")";
  }
  return line;
}

std::string Describe(const Road& road) {
  std::ostringstream os;
  os << "road of seed " << road.seed << ", " << road.steps.size() << " steps:\n";
  for (size_t i = 0; i < road.steps.size(); ++i) os << "  " << (i + 1) << ". " << Describe(road.steps[i]) << "\n";
  return os.str();
}

Step ClickStep(const std::string& control, int index, Window window) {
  Step s;
  s.act = Act::kClick;
  s.window = window;
  s.control = control;
  s.index = index;
  return s;
}

}  // namespace roads
