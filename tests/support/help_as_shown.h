#pragma once

// The program's help as its window lays it out (the Markdown of help.md,
// read by Qt as Help > Contents reads it), and the names it gives: texts in
// double quotes, buttons in bold and menu commands written "Menu > Command".
// Code (file names, figures, file contents, in backquotes or fenced) names
// nothing on the screen and is left out. A bold word or phrase that opens a
// paragraph or a list item is a heading of the help's own ("**Thickness**
// (the ...", "**Example 1, constant amplitude.**"), not a name, unless a
// sentence goes on from it ("**Open** reads ..."); bold in a table is its
// header.

#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace help_as_shown {

// A paragraph, list item, table cell or heading as the window shows it
// (lines joined by a blank), with for each byte whether it is bold or code.
struct Block {
  std::string text;
  std::vector<bool> bold, code;
  bool heading = false;
  bool inTable = false;
  std::string section;  // the heading of the part of the help it stands in ("## ...")
};

inline std::vector<Block> Blocks(std::string_view markdown) {
  QTextDocument doc;
  doc.setMarkdown(QString::fromUtf8(markdown.data(), static_cast<qsizetype>(markdown.size())));
  std::vector<Block> blocks;
  std::string section;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    Block block;
    const bool fenced = b.blockFormat().hasProperty(QTextFormat::BlockCodeFence);
    block.heading = b.blockFormat().headingLevel() > 0;
    block.inTable = QTextCursor(b).currentTable() != nullptr;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const std::string piece = f.text().toStdString();
      const QTextCharFormat format = f.charFormat();
      const bool code = fenced || format.fontFixedPitch() || format.fontFamilies().toStringList().contains("monospace");
      block.text += piece;
      block.bold.insert(block.bold.end(), piece.size(), format.fontWeight() >= QFont::Bold);
      block.code.insert(block.code.end(), piece.size(), code);
    }
    if (block.heading && b.blockFormat().headingLevel() <= 2) section = block.text;
    block.section = section;
    if (!block.text.empty()) blocks.push_back(std::move(block));
  }
  return blocks;
}

// The text of the part of the help under the heading `title` ("## title"),
// as the window shows it, its blocks joined by a blank.
inline std::string Section(const std::vector<Block>& blocks, std::string_view title) {
  std::string text;
  for (const Block& b : blocks)
    if (b.section == title && !b.heading) text += b.text + " ";
  return text;
}

// A name as the help gives it, with the words around it for a failure's text.
struct Name {
  std::string text;
  std::string context;
};

inline std::string Around(const Block& b, size_t from, size_t to) {
  const size_t begin = from > 40 ? from - 40 : 0;
  return b.text.substr(begin, std::min(b.text.size(), to + 40) - begin);
}

// Every text in double quotes outside code.
inline std::vector<Name> QuotedNames(const std::vector<Block>& blocks) {
  std::vector<Name> names;
  for (const Block& b : blocks) {
    size_t open = std::string::npos;
    for (size_t i = 0; i < b.text.size(); ++i) {
      if (b.text[i] != '"' || b.code[i]) continue;
      if (open == std::string::npos) {
        open = i;
        continue;
      }
      names.push_back({b.text.substr(open + 1, i - open - 1), Around(b, open, i)});
      open = std::string::npos;
    }
  }
  return names;
}

// Every run of bold text outside code and tables that is neither in double
// quotes (QuotedNames has it) nor one of the help's headings.
inline std::vector<Name> BoldNames(const std::vector<Block>& blocks) {
  std::vector<Name> names;
  for (const Block& b : blocks) {
    if (b.heading || b.inTable) continue;
    for (size_t i = 0; i < b.text.size();) {
      if (!b.bold[i] || b.code[i]) {
        ++i;
        continue;
      }
      size_t end = i;
      while (end < b.text.size() && b.bold[end] && !b.code[end]) ++end;
      std::string run = b.text.substr(i, end - i);
      const bool opens = b.text.find_first_not_of(' ') == i;
      const bool sentenceGoesOn =
          end + 1 < b.text.size() && b.text[end] == ' ' && std::islower(static_cast<unsigned char>(b.text[end + 1]));
      while (!run.empty() && run.back() == ' ') run.pop_back();
      if ((!opens || sentenceGoesOn) && !run.empty() && run.front() != '"') names.push_back({run, Around(b, i, end)});
      i = end;
    }
  }
  return names;
}

// Each place where the help writes a menu command, "Menu > Command" (or
// "Menu > Command > Item"): the block and the place of the " > "
struct MenuStep {
  const Block* block;
  size_t at;  // of the blank before '>'
};

// (outside code and outside a text in double quotes, such as a message).
inline std::vector<MenuStep> MenuSteps(const std::vector<Block>& blocks) {
  std::vector<MenuStep> steps;
  for (const Block& b : blocks) {
    bool quoted = false;
    for (size_t i = 0; i + 2 < b.text.size(); ++i) {
      if (b.code[i]) continue;
      if (b.text[i] == '"') quoted = !quoted;
      if (!quoted && b.text.compare(i, 3, " > ") == 0) steps.push_back({&b, i});
    }
  }
  return steps;
}

}  // namespace help_as_shown
