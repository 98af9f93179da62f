// Text lines.
#include "ui/strings.h"

#include <stdexcept>

#include "ui/convert.h"

namespace ui {

namespace {
// Keeps a list of text lines in which each changing method edits lines_ and then calls Changed,
// which raises the revision before it runs onChange, so the callback sees both the new lines and
// the new revision. Methods that take an index check it first and throw before touching the list,
// so a rejected call neither counts nor notifies. SetText goes through SplitLines and Assign, so
// it reports one Set however many lines it brings.
void CheckIndex(int index, int count) {
  if (index < 0 || index >= count) {
    throw Error("List index out of bounds (" + std::to_string(index) + ")");
  }
}
}  // namespace

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\r' || text[i] == '\n') {
      out.emplace_back(text.substr(start, i - start));
      // Steps onto the LF of a CR LF pair so the two count as one break; otherwise "a\r\nb" would
      // gain an empty line in the middle.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  if (start < text.size()) out.emplace_back(text.substr(start));
  return out;
}

const std::string& Strings::operator[](int index) const {
  CheckIndex(index, Count());
  return lines_[static_cast<std::size_t>(index)];
}

void Strings::Changed(Change change) {
  ++revision_;
  if (onChange) onChange(change);
}

void Strings::Add(std::string line) {
  lines_.push_back(std::move(line));
  Changed(Change::Add);
}

void Strings::Put(int index, std::string line) {
  CheckIndex(index, Count());
  lines_[static_cast<std::size_t>(index)] = std::move(line);
  Changed(Change::Put);
}

void Strings::Insert(int index, std::string line) {
  // An index equal to Count() is valid here and appends: with 3 lines, 3 passes and 4 throws.
  if (index < 0 || index > Count()) CheckIndex(index, Count());
  lines_.insert(lines_.begin() + index, std::move(line));
  Changed(Change::Insert);
}

void Strings::Delete(int index) {
  CheckIndex(index, Count());
  lines_.erase(lines_.begin() + index);
  Changed(Change::Delete);
}

void Strings::Clear() {
  lines_.clear();
  Changed(Change::Clear);
}

void Strings::Assign(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  Changed(Change::Set);
}

int Strings::IndexOf(std::string_view line) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i] == line) return static_cast<int>(i);
  }
  return -1;
}

std::string Strings::Text() const {
  std::string out;
  for (const std::string& line : lines_) {
    out += line;
    out += "\r\n";
  }
  return out;
}

void Strings::SetText(std::string_view text) { Assign(SplitLines(text)); }

}  // namespace ui
