// A list of text lines (a memo's lines, a list's items) that tells its owner when code changes it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Strings {
 public:
  // How a change came about, so the owner can decide whether its change action runs.
  enum class Change { Set, Add, Put, Insert, Delete, Clear };

  int Count() const { return static_cast<int>(lines_.size()); }
  const std::string& operator[](int index) const;
  const std::vector<std::string>& Lines() const { return lines_; }

  void Add(std::string line);
  void Put(int index, std::string line);
  void Insert(int index, std::string line);
  void Delete(int index);
  void Clear();
  // Replaces every line at once (no change action unless `notify`).
  void Assign(std::vector<std::string> lines);
  int IndexOf(std::string_view line) const;

  // Every line followed by CR LF, as the platform joins them.
  std::string Text() const;
  // Splits on CR LF, LF or CR; a final line break adds no empty line.
  void SetText(std::string_view text);

  std::function<void(Change)> onChange;  // set by the owning control
  // Counts changes, so a viewer can tell in one comparison that the lines are as it last saw them.
  std::uint64_t Revision() const { return revision_; }

 private:
  void Changed(Change change);
  std::vector<std::string> lines_;
  std::uint64_t revision_ = 0;
};

std::vector<std::string> SplitLines(std::string_view text);

}  // namespace ui
