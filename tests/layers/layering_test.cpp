// The layers the build keeps: computation files include only computations and the model's plain
// helpers, and only the Qt front end includes Qt.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Root for every relative name here. The build supplies it as a macro, and Relative strips it, so
// a file's name takes the same form as an include written from the source root, such as
// "archive/draw_table.h".
const fs::path kSource = ZANDORIA_SOURCE_DIR;

// The model's helpers a computation may use: they know nothing of windows.
const std::set<std::string> kPlainHelpers = {"ui/convert.h", "ui/strings.h", "ui/text_file.h"};

struct Include {
  int line;
  std::string target;
  bool quoted;
};

// A plain text scan, one line at a time, with no preprocessor: an include inside an #if block
// counts whatever its condition. A line commented out with // is skipped, since its first
// non-blank character is not '#'.
std::vector<Include> IncludesOf(std::istream& in) {
  std::vector<Include> includes;
  std::string line;
  // The count rises in the loop header, so lines left by continue are counted too and the reported
  // number matches the file.
  for (int n = 1; std::getline(in, line); ++n) {
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, 1, "#") != 0) continue;
    const auto word = line.find("include", start);
    if (word == std::string::npos) continue;
    const auto open = line.find_first_of("\"<", word);
    if (open == std::string::npos) continue;
    // The closing mark must pair with the opening one. For #include <QString> the marks stand at
    // offsets 9 and 17, so the target is the 7 characters from offset 10.
    const char close = line[open] == '"' ? '"' : '>';
    const auto end = line.find(close, open + 1);
    if (end == std::string::npos) continue;
    includes.push_back({n, line.substr(open + 1, end - open - 1), close == '"'});
  }
  return includes;
}

// The qtfront/ prefix counts in either form of include, while a leading capital Q counts only
// between angle brackets. Both tests look at the start of the target.
bool IsQt(const Include& include) {
  const std::string& t = include.target;
  return t.rfind("qtfront/", 0) == 0 || (!include.quoted && !t.empty() && t[0] == 'Q');
}

// What a file of `kind` may not include, as "file:line: include" rows.
std::vector<std::string> Faults(const std::string& name, std::istream& in, bool computation,
                                const std::set<std::string>& computationHeaders) {
  std::vector<std::string> faults;
  for (const Include& include : IncludesOf(in)) {
    bool fault = IsQt(include);
    // Angle-bracket includes of a computation face the Qt rule alone; quoted ones must also be in
    // one of the two allowed sets. Both rules feed one flag, so an include gives at most one row.
    if (computation && include.quoted) {
      fault = fault || (!computationHeaders.contains(include.target) && !kPlainHelpers.contains(include.target));
    }
    if (fault) faults.push_back(name + ":" + std::to_string(include.line) + ": " + include.target);
  }
  return faults;
}

// generic_string gives forward slashes on every platform, which the set lookups and the prefix
// tests rely on.
std::string Relative(const fs::path& path) { return fs::relative(path, kSource).generic_string(); }

// The computation files the build lists, with the header beside each source.
std::set<std::string> ComputationFiles() {
  std::set<std::string> files;
  std::ifstream list(ZANDORIA_COMPUTATION_LIST);
  std::string line;
  while (std::getline(list, line)) {
    if (line.empty()) continue;
    fs::path path(line);
    files.insert(Relative(path));
    // A header is added only if it exists beside its source. The path is copied first because
    // replace_extension changes the object it is called on.
    if (path.extension() == ".cpp" && fs::exists(fs::path(path).replace_extension(".h"))) {
      files.insert(Relative(fs::path(path).replace_extension(".h")));
    }
  }
  return files;
}

std::set<std::string> Headers(const std::set<std::string>& files) {
  std::set<std::string> headers;
  std::copy_if(files.begin(), files.end(), std::inserter(headers, headers.end()),
               [](const std::string& f) { return f.ends_with(".h"); });
  return headers;
}

std::string Rows(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

// Guards the next test: if the list could not be opened, ComputationFiles would return an empty
// set and a loop over it would find no faults. The number_stats.h entry also shows that sibling
// headers are picked up.
TEST(Layers, TheBuildListsTheComputations) {
  const std::set<std::string> files = ComputationFiles();
  for (const char* known : {"archive/archive_format.cpp", "statistics/number_stats.cpp", "statistics/number_stats.h",
                            "systems/sestine_catalogue.cpp", "documents/notepad_text.cpp"}) {
    EXPECT_TRUE(files.contains(known)) << known;
  }
}

TEST(Layers, ComputationsIncludeNoWindowAppOrQtHeader) {
  const std::set<std::string> files = ComputationFiles();
  const std::set<std::string> headers = Headers(files);
  std::vector<std::string> faults;
  for (const std::string& file : files) {
    std::ifstream in(kSource / file);
    // A listed file that can't be opened stops the test; otherwise it would read as a file with no
    // includes.
    ASSERT_TRUE(in) << file;
    const auto found = Faults(file, in, true, headers);
    faults.insert(faults.end(), found.begin(), found.end());
  }
  EXPECT_TRUE(faults.empty()) << Rows(faults);
}

TEST(Layers, OnlyTheQtFrontEndIncludesQt) {
  std::vector<std::string> faults;
  for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
    const std::string file = Relative(path);
    // The prefix must be at the start, so just the top-level qtfront and main folders are exempt.
    if (file.rfind("qtfront/", 0) == 0 || file.rfind("main/", 0) == 0) continue;
    std::ifstream in(path);
    const auto found = Faults(file, in, false, {});
    faults.insert(faults.end(), found.begin(), found.end());
  }
  EXPECT_TRUE(faults.empty()) << Rows(faults);
}

// The check itself: what it reports and what it lets through.
TEST(Layers, TheCheckReportsEachForbiddenInclude) {
  const std::set<std::string> headers = {"archive/draw_table.h", "statistics/number_stats.h"};
  std::istringstream computation(
      "#include <vector>\n"
      "#include \"archive/draw_table.h\"\n"
      "#include \"ui/convert.h\"\n"
      "#include \"statistics/delays_window.h\"\n"
      "  #  include \"app/app.h\"\n"
      "#include \"ui/ui.h\"\n"
      "#include <QString>\n");
  EXPECT_EQ(Faults("c.cpp", computation, true, headers),
            (std::vector<std::string>{"c.cpp:4: statistics/delays_window.h", "c.cpp:5: app/app.h", "c.cpp:6: ui/ui.h",
                                      "c.cpp:7: QString"}));
  std::istringstream window(
      "#include \"app/app.h\"\n"
      "#include \"qtfront/front_end.h\"\n"
      "#include <QtWidgets/QLabel>\n");
  // A window may include app/app.h, which the computation above may not; the empty header set is
  // not consulted when the flag is false.
  EXPECT_EQ(Faults("w.cpp", window, false, {}),
            (std::vector<std::string>{"w.cpp:2: qtfront/front_end.h", "w.cpp:3: QtWidgets/QLabel"}));
}

}  // namespace
