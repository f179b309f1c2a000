/*
 * Parses the text form of a road back into a Road. ReadRoad takes the seed from a "road of seed"
 * line and one step from each numbered line, and ignores every other line. StepReader moves a
 * cursor left to right through a step line. It matches fixed phrases to choose the act, then reads
 * optional suffixes, recursing for steps nested in braces or done during work. Any mismatch throws
 * invalid_argument, which ReadRoad rethrows with the line's number in front.
 */
#include "roads/road_text.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

namespace roads {

namespace {

// One step's line, read from left to right.
class StepReader {
 public:
  explicit StepReader(const std::string& line) : s_(line) {}

  Step ReadStep() {
    Step step;
    if (Word("click ")) {
      step.act = Act::kClick;
      ReadTarget(step);
      if (Word(" with the file ") || Word(" choosing the colour ")) step.text = Quoted();
    } else if (Word("scroll ")) {
      step.act = Act::kScroll;
      ReadTarget(step);
      Expect(" to ");
      step.text = Quoted();
    } else if (Word("type ")) {
      step.act = Act::kType;
      step.text = Quoted();
      Expect(" into ");
      ReadTarget(step);
    } else if (Word("right-click ")) {
      step.act = Act::kRightClick;
      ReadTarget(step);
    } else if (Word("menu ")) {
      step.act = Act::kMenu;
      ReadTarget(step);
      if (Word(", file ")) step.text = Quoted();
    } else if (Word("folder list to ")) {
      step.act = Act::kFolder;
      step.text = Quoted();
    } else if (Word("save the job as ")) {
      step.act = Act::kSaveJob;
      step.text = Quoted();
    } else if (Word("open the job ")) {
      step.act = Act::kOpenJob;
      step.text = Quoted();
    } else if (Word("print by ")) {
      step.act = Act::kPrint;
      ReadTarget(step);
      Expect(" to ");
      step.text = Quoted();
    } else if (Word("press ")) {
      step.act = Act::kKey;
      step.text = Quoted();
      Expect(" in ");
      ReadTarget(step);
    } else if (Word("move the pointer over ")) {
      step.act = Act::kMove;
      ReadTarget(step);
    } else if (Word("close the main window")) {
      step.act = Act::kCloseBox;
    } else if (Word("leave the box with the focus")) {
      step.act = Act::kLeave;
    } else {
      step.act = Act::kReport;
      if (Word("the results view's ")) step.window = Window::kSecond;
      Expect("summary report to ");
      step.text = Quoted();
    }
    // The suffixes are read in a fixed order: popup choice, answers, inner steps, steps during
    // work. Text in any other order is left over and rejected at the end.
    if (Word(", choose nothing")) step.popup = kNoChoice;
    else if (Word(", choose ")) step.popup = Quoted();
    if (Word(" [answer")) {
      while (Word(" ")) step.answers.push_back(Name());
      Expect("]");
    }
    if (Word(" { ")) {
      // Inner steps are separated by "; ", and each one is a full step that may carry its own
      // suffixes.
      do step.inner.push_back(ReadStep());
      while (Word("; "));
      Expect(" }");
    }
    if (Word(" (while it works, at its look ")) {
      step.duringAt = Number();
      Expect(" at the events: ");
      do step.during.push_back(ReadStep());
      while (Word("; "));
      Expect(")");
    }
    return step;
  }

  // ReadRoad uses this to reject text left after a complete step.
  bool AtEnd() const { return at_ == s_.size(); }
  void Fail(const std::string& expected) const {
    throw std::invalid_argument("expected " + expected + " at \"" + s_.substr(at_) + "\"");
  }

 private:
  bool Word(const std::string& w) {
    // The cursor moves only on a full match, so a failed Word leaves the position unchanged for
    // the next alternative.
    if (s_.compare(at_, w.size(), w) != 0) return false;
    at_ += w.size();
    return true;
  }
  void Expect(const std::string& w) {
    if (!Word(w)) Fail("\"" + w + "\"");
  }
  // A quoted text, in which a double quote is written twice.
  std::string Quoted() {
    Expect("\"");
    std::string text;
    for (;;) {
      const size_t end = s_.find('"', at_);
      if (end == std::string::npos) Fail("a closing quote");
      text += s_.substr(at_, end - at_);
      at_ = end + 1;
      // A quote followed by another quote is a literal quote: "a""b" reads as a"b and continues to
      // the closing quote after b.
      if (at_ >= s_.size() || s_[at_] != '"') return text;
      text += '"';
      ++at_;
    }
  }
  // A control's name, or a word of the answers.
  std::string Name() {
    const size_t from = at_;
    while (at_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[at_])) || s_[at_] == '_')) ++at_;
    if (at_ == from) Fail("a name");
    return s_.substr(from, at_ - from);
  }
  // A whole number of digits.
  int Number() {
    const size_t from = at_;
    while (at_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[at_]))) ++at_;
    // The limit of nine digits keeps stoi from overflowing int.
    if (at_ == from || at_ - from > 9) Fail("a number");
    return std::stoi(s_.substr(from, at_ - from));
  }
  // [second window's ]Name[(index)][ "caption"]
  void ReadTarget(Step& step) {
    if (Word("second window's ")) step.window = Window::kSecond;
    step.control = Name();
    if (Word("(")) {
      step.index = Number();
      Expect(")");
    }
    // A caption is read only when a space is directly followed by a quote; the space is skipped
    // and Quoted consumes the quote.
    if (s_.compare(at_, 2, " \"") == 0) {
      ++at_;
      step.caption = Quoted();
    }
  }

  // The reader holds a reference, so the line must outlive it; in ReadRoad the step string does.
  const std::string& s_;
  size_t at_ = 0;
};

// "  12. click ..." gives "click ...", other lines "".
std::string StepText(const std::string& line) {
  size_t at = line.find_first_not_of(' ');
  if (at == std::string::npos || !std::isdigit(static_cast<unsigned char>(line[at]))) return "";
  while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]))) ++at;
  // Leading digits without ". " after them mean the line is not a step: "  12. click X" gives
  // "click X", while "12 click" gives "".
  if (line.compare(at, 2, ". ") != 0) return "";
  return line.substr(at + 2);
}

}  // namespace

Road ReadRoad(const std::string& text) {
  Road road;
  std::istringstream in(text);
  std::string line;
  // The count includes every line, even skipped ones, so an error names the line's position in the
  // whole text.
  for (int number = 1; std::getline(in, line); ++number) {
    // A trailing carriage return is dropped so that text with CRLF line endings reads the same.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string seedWords = "road of seed ";
    if (line.rfind(seedWords, 0) == 0) {
      road.seed = std::stoull(line.substr(seedWords.size()));
      continue;
    }
    const std::string step = StepText(line);
    if (step.empty()) continue;
    try {
      StepReader reader(step);
      road.steps.push_back(reader.ReadStep());
      if (!reader.AtEnd()) reader.Fail("the end of the step");
    } catch (const std::invalid_argument& e) {
      throw std::invalid_argument("line " + std::to_string(number) + ": " + e.what());
    }
  }
  return road;
}

}  // namespace roads
