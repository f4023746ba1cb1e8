// The engine's folders form layers: a folder may include its own files and those of lower
// layers, never a higher or a sibling layer, and nothing of Qt, the windows or the command
// line. Reading the include lines keeps that true as files are added.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Lower numbers are lower layers. Files directly in engine/ (errors, progress, version) are
// the ground everybody stands on, below every folder.
const std::map<std::string, int>& layerOfFolder() {
  static const std::map<std::string, int> layers{
      {"", -1},         {"io", 0},       {"sequence", 0},
      {"texts", 0},     {"tasks", 0},    {"hybridisation", 1},
      {"primers", 1},   {"targets", 1},  {"enzymes", 1},
      {"documents", 1}, {"analysis", 2}, {"pcr", 3},
      {"prefs", 4},     {"design", 4},   {"dcaps", 4},
      {"display", 4},   {"session", 5},
  };
  return layers;
}

// "engine/pcr/amplicon.h" -> "pcr"; "engine/user_error.h" -> "".
std::string folderOf(const std::string& enginePath) {
  const std::string rest = enginePath.substr(std::string("engine/").size());
  const std::size_t slash = rest.find('/');
  return slash == std::string::npos ? "" : rest.substr(0, slash);
}

struct Include {
  std::string file;
  int line;
  std::string target;
};

std::vector<Include> includesOfEngine() {
  const fs::path root = fs::path(QUILLON_SOURCE_DIR);
  const std::regex includeLine(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  std::vector<Include> includes;
  for (const auto& entry : fs::recursive_directory_iterator(root / "engine")) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".h" && extension != ".cpp" && extension != ".in") continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
      std::smatch found;
      if (std::regex_search(text, found, includeLine)) {
        includes.push_back({fs::relative(entry.path(), root).generic_string(), number, found[1]});
      }
    }
  }
  return includes;
}

TEST(IncludeLayers, EngineStandsOnTheStandardLibraryAlone) {
  const std::regex foreign(R"(^(Q[A-Za-z]*|Qt[A-Za-z]*/.*|ui/.*|cli/.*|CLI/.*)$)");
  const std::vector<Include> includes = includesOfEngine();
  ASSERT_GT(includes.size(), 100u);
  for (const Include& include : includes) {
    EXPECT_FALSE(std::regex_match(include.target, foreign))
        << include.file << ":" << include.line << " includes " << include.target;
  }
}

TEST(IncludeLayers, NoFolderIncludesAHigherOrSiblingFolder) {
  for (const Include& include : includesOfEngine()) {
    if (!include.target.starts_with("engine/")) continue;
    const std::string from = folderOf(include.file);
    const std::string to = folderOf(include.target);
    if (from == to) continue;
    const auto fromLayer = layerOfFolder().find(from);
    const auto toLayer = layerOfFolder().find(to);
    ASSERT_NE(fromLayer, layerOfFolder().end()) << "engine/" << from << " has no layer yet";
    ASSERT_NE(toLayer, layerOfFolder().end()) << "engine/" << to << " has no layer yet";
    EXPECT_LT(toLayer->second, fromLayer->second)
        << include.file << ":" << include.line << " includes " << include.target;
  }
}

}  // namespace
