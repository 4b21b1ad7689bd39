// The include lines of src/ keep to the layers: a folder includes only its
// own layer and the layers beneath it. The table below is the one place
// that says which layer sits on which; a new folder must be entered there.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {
// A layer (a folder of src/, or one header and its source when that is a
// library of its own) and the layers directly beneath it; it may include
// every layer reachable downwards. "ui" stands for every ui/ sub-folder (the
// dialogs of a subsystem), "main" for the files at the top of src/.
struct TLayer {
  std::string_view Name;
  std::array<std::string_view, 4> Below;
};

constexpr std::array<TLayer, 18> kLayers{{
    {"common", {}},
    {"platform/atomic_file", {"common"}},
    {"surface", {"common", "platform/atomic_file"}},
    {"platform", {"surface"}},
    {"model/binding", {"surface"}},
    {"model", {"platform", "model/binding"}},
    {"barcodes/encoders", {"common"}},
    {"barcodes", {"model", "barcodes/encoders"}},
    {"elements", {"barcodes"}},
    {"data", {"model"}},
    {"print", {"data"}},
    {"print/preflight", {"print", "elements"}},
    {"session", {"data"}},
    {"editor", {"print", "elements"}},
    {"ui", {"editor", "elements", "session", "print/preflight"}},
    {"app", {"ui"}},
    {"cli", {"print/preflight", "session"}},
    {"main", {"app"}},
}};

const TLayer* FindLayer(std::string_view name) {
  for (const TLayer& layer : kLayers)
    if (layer.Name == name) return &layer;
  return nullptr;
}

// The layer of a file given relative to src/: the longest table entry that
// is the file (without its extension) or one of its folders.
std::optional<std::string> LayerOf(const fs::path& file) {
  if (!file.has_parent_path()) return "main";
  for (const fs::path& part : file.parent_path())
    if (part == "ui") return "ui";
  const std::string stem = fs::path(file).replace_extension().generic_string();
  std::optional<std::string> best;
  for (const TLayer& layer : kLayers) {
    const std::string name(layer.Name);
    const bool inside = stem == name || stem.starts_with(name + "/");
    if (inside && (!best || name.size() > best->size())) best = name;
  }
  return best;
}

bool Reaches(std::string_view from, std::string_view to, std::set<std::string_view>& seen) {
  if (from == to) return true;
  if (!seen.insert(from).second) return false;
  const TLayer* layer = FindLayer(from);
  if (!layer) return false;
  for (std::string_view below : layer->Below)
    if (!below.empty() && Reaches(below, to, seen)) return true;
  return false;
}

bool MayInclude(const std::string& fromLayer, const std::string& toLayer) {
  std::set<std::string_view> seen;
  return Reaches(fromLayer, toLayer, seen);
}

// The quoted path of an include line, or nothing.
std::optional<std::string> IncludedPath(std::string_view line) {
  constexpr std::string_view kBlanks = " \t";
  constexpr std::string_view kInclude = "include";
  size_t i = line.find_first_not_of(kBlanks);
  if (i == std::string_view::npos || line[i] != '#') return std::nullopt;
  i = line.find_first_not_of(kBlanks, i + 1);
  if (i == std::string_view::npos || line.substr(i, kInclude.size()) != kInclude) return std::nullopt;
  i = line.find_first_not_of(kBlanks, i + kInclude.size());
  if (i == std::string_view::npos || line[i] != '"') return std::nullopt;
  const size_t end = line.find('"', i + 1);
  if (end == std::string_view::npos) return std::nullopt;
  return std::string(line.substr(i + 1, end - i - 1));
}

// One line per include of `root` (a src/ folder) that crosses the layers
// the wrong way, or that comes from or goes to a folder of no layer.
std::vector<std::string> Violations(const fs::path& root) {
  std::vector<std::string> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const fs::path file = entry.path();
    if (!entry.is_regular_file() || (file.extension() != ".h" && file.extension() != ".cpp")) continue;
    const fs::path from = file.lexically_relative(root);
    const fs::path dir = from.parent_path();
    const std::string where = ("src" / from).generic_string();
    const std::optional<std::string> fromLayer = LayerOf(from);
    if (!fromLayer) {
      found.push_back(where + ": " + ("src" / dir).generic_string() + " is in no layer of the table");
      continue;
    }
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
      const std::optional<std::string> included = IncludedPath(line);
      if (!included) continue;
      // Paths are written from src/; a bare name is a neighbour in the same folder.
      const fs::path target = (fs::exists(root / *included) ? fs::path(*included) : dir / *included).lexically_normal();
      if (!fs::exists(root / target)) continue;  // not a header of the tree
      const std::optional<std::string> toLayer = LayerOf(target);
      if (!toLayer || !MayInclude(*fromLayer, *toLayer))
        found.push_back(where + ": includes " + *included + " (" + *fromLayer + " may not include " +
                        toLayer.value_or(("src" / target.parent_path()).generic_string()) + ")");
    }
  }
  return found;
}

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}
}  // namespace

TEST(Layering, EveryIncludeOfTheTreeKeepsToTheLayers) {
  const std::vector<std::string> violations = Violations(MARVIK_SOURCE_DIR);
  for (const std::string& v : violations) ADD_FAILURE() << v;
}

TEST(Layering, LayersIncludeOnlyWhatLiesBeneathThem) {
  struct Case {
    int Line;
    std::string From;
    std::string To;
    bool Allowed;
  };
  const std::vector<Case> cases{
      {__LINE__, "model/element.cpp", "surface/surface.h", true},
      {__LINE__, "model/element.cpp", "elements/text.h", false},
      {__LINE__, "surface/picture.cpp", "model/element.h", false},
      {__LINE__, "barcodes/encoders/qr/qr_blocks.cpp", "barcodes/encoders/common/reed_solomon.h", true},
      {__LINE__, "barcodes/encoders/linear/msi.cpp", "surface/color.h", false},
      {__LINE__, "barcodes/encoders/linear/msi.cpp", "common/arith.h", true},
      {__LINE__, "elements/polytext/poly_text.cpp", "barcodes/encoders/linear/gs1.h", true},
      {__LINE__, "surface/pdf_printer.cpp", "platform/atomic_file.h", true},
      {__LINE__, "surface/pdf_printer.cpp", "platform/ini_file.h", false},
      {__LINE__, "platform/atomic_file.cpp", "surface/color.h", false},
      {__LINE__, "print/print_job.cpp", "data/dm.h", true},
      {__LINE__, "print/print_job.cpp", "elements/text.h", false},
      {__LINE__, "data/dm.cpp", "print/print_job.h", false},
      {__LINE__, "editor/grid.cpp", "model/custom_lab.h", true},
      {__LINE__, "editor/grid.cpp", "app/main_window.h", false},
      {__LINE__, "elements/ui/text_dialog.cpp", "editor/float_edit.h", true},
      {__LINE__, "editor/grid.cpp", "elements/ui/text_dialog.h", false},
      {__LINE__, "app/main_window.cpp", "print/ui/preview.h", true},
      {__LINE__, "print/ui/preview.cpp", "app/main_window.h", false},
      {__LINE__, "cli/main.cpp", "session/session.h", true},
      {__LINE__, "cli/main.cpp", "editor/grid.h", false},
      {__LINE__, "main.cpp", "app/main_window.h", true},
      {__LINE__, "app/main_window.cpp", "main.cpp", false},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> from = LayerOf(c.From);
    const std::optional<std::string> to = LayerOf(c.To);
    ASSERT_TRUE(from && to) << "line " << c.Line;
    EXPECT_EQ(MayInclude(*from, *to), c.Allowed) << "line " << c.Line << ": " << c.From << " -> " << c.To;
  }
  EXPECT_FALSE(LayerOf("tools/convert.cpp")) << "a folder outside the table belongs to no layer";
}

TEST(Layering, WrongWayIncludesAndUnknownFoldersAreReported) {
  const fs::path root = fs::path(::testing::TempDir()) / "layering_fixture" / "src";
  fs::remove_all(root);
  WriteFile(root / "model/document.h", "#include \"surface/surface.h\"\n");
  WriteFile(root / "model/document.cpp", "#include \"document.h\"\n#include <vector>\n");
  WriteFile(root / "surface/surface.h", "#pragma once\n");
  WriteFile(root / "surface/painter.cpp", "  #  include \"model/document.h\"\n#include \"generated.h\"\n");
  WriteFile(root / "extras/tool.cpp", "#include \"surface/surface.h\"\n");
  std::vector<std::string> found = Violations(root);
  std::sort(found.begin(), found.end());
  ASSERT_EQ(found.size(), 2u) << ::testing::PrintToString(found);
  EXPECT_EQ(found[0], "src/extras/tool.cpp: src/extras is in no layer of the table");
  EXPECT_EQ(found[1], "src/surface/painter.cpp: includes model/document.h (surface may not include model)");
}
