// Custom method files (*.mtd): twelve sign lines, sixteen position codes and the trailer "tuo metodo".
#include "methods/method_file.h"

#include <system_error>

#include "ui/text_file.h"

namespace {

// A code line as the program writes it ("1".."7"), with the blanks and the sign the integer reading allows.
std::optional<int> ParseCode(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  // One plus sign is dropped, and only after the blanks: "  +5" reads as 5, while "+ 5" is refused
  // at its inner blank.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // Three characters at most keep the value below 1000, so it can't overflow: "007" reads as 7,
  // "0007" is refused.
  if (text.empty() || text.size() > 3) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < kFirstPositionCode || value > kLastPositionCode) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string> MethodFileLines(const CustomMethod& method) {
  std::vector<std::string> lines(method.signs.begin(), method.signs.end());
  for (int code : method.PositionCodes) lines.push_back(std::to_string(code));
  lines.emplace_back(kMethodFileTrailer);
  return lines;
}

std::optional<CustomMethod> ParseMethodFile(const std::vector<std::string>& lines) {
  // The size is tested first, so that index 28, the trailer, exists when it is compared.
  if (lines.size() < static_cast<std::size_t>(kMethodFileLines) || lines[28] != kMethodFileTrailer) {
    return std::nullopt;
  }
  CustomMethod method;
  for (std::size_t i = 0; i < 12; ++i) method.signs[i] = lines[i];
  for (std::size_t k = 0; k < 16; ++k) {
    // Code k stands at index 12 + k, so the codes take indexes 12 to 27, between the signs and the
    // trailer.
    const auto code = ParseCode(lines[12 + k]);
    if (!code) return std::nullopt;
    method.PositionCodes[k] = *code;
  }
  return method;
}

bool IsAcceptableMethodName(std::string_view name) {
  // The two dots are refused anywhere in the name, so "a..b" fails while "a.b" passes.
  return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

std::optional<std::filesystem::path> MethodFilePath(const std::filesystem::path& documentsFolder,
                                                    std::string_view name) {
  if (!IsAcceptableMethodName(name)) return std::nullopt;
  // The extension is appended to the text rather than replaced through the path, so a name with a
  // dot keeps all its parts.
  return documentsFolder / (std::string(name) + ".mtd");
}

std::string SaveMethodFile(const std::filesystem::path& documentsFolder, std::string_view name,
                           const CustomMethod& method) {
  const auto path = MethodFilePath(documentsFolder, name);
  // A refused name returns before the folder is created, so the disk is left untouched.
  if (!path) return kRefusedMethodName;
  std::error_code error;
  // A folder that already exists is no error here, and a failure comes back as text instead of an
  // exception.
  std::filesystem::create_directories(documentsFolder, error);
  if (error) return error.message();
  return ui::WriteTextLines(*path, MethodFileLines(method));
}

std::optional<CustomMethod> ReadMethodFile(const std::filesystem::path& path) {
  const auto lines = ui::ReadTextLines(path);
  if (!lines) return std::nullopt;
  return ParseMethodFile(*lines);
}
