// The example is a design that passes: run as a whole, no page states OUT and every check of
// KUIHAN.KEK keeps its value within its limit. Variants made from it by text changes show that
// the same run does report a failing design.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "job_dir.h"

namespace {

namespace fs = std::filesystem;

struct Out {
  std::string file;
  std::string line;
};

// The OUT verdicts of the page data. The trial tables (WBRM0001.PDT) are left out: they list the
// members that were tried and rejected before the adopted one.
std::vector<Out> page_outs() {
  std::vector<Out> outs;
  for (const auto& entry : fs::directory_iterator(".")) {
    const std::string name = entry.path().filename();
    if (entry.path().extension() != ".PDT" || name == "WBRM0001.PDT") continue;
    for (const std::string& line : lines_of(read_job_file(name))) {
      if (!line.empty() && line[0] != '$' && line.find("OUT") != std::string::npos) {
        outs.push_back({name, utf8(line)});
      }
    }
  }
  return outs;
}

std::vector<double> numbers(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> out;
  for (double v; in >> v;) out.push_back(v);
  return out;
}

// The checks of KUIHAN.KEK whose value exceeds its limit. Each check line holds pairs of value and
// limit (normal case, then seismic case); the bearing lines count only in the case whose axial
// force they describe (the pull-out flags of the line "$ 軸力SW").
std::vector<Out> kek_outs() {
  static const char* const checks[] = {"$軸方向圧縮",      "$軸方向引っ張り",
                                       "$ 垂直支圧応力度", "$ 押抜き・引抜きせん断応力度",
                                       "$ 水平支圧応力度", "$ 水平方向押抜きせん断応力度"};
  const std::vector<std::string> kek = lines_of(read_job_file("KUIHAN.KEK"));
  std::vector<Out> outs;
  std::vector<double> pulled;
  bool friction = false;
  for (std::size_t k = 0; k + 1 < kek.size(); ++k) {
    const std::string& label = kek[k];
    if (label[0] != '$') continue;
    const std::vector<double> v = numbers(kek[k + 1]);
    std::vector<std::size_t> pairs;  // the first index of each pair that counts
    if (label == "$ 軸力SW") pulled = v;
    if (label == "$押し込み力" || label == "$引き抜き力") {
      const double pull = label == "$引き抜き力" ? 1.0 : 0.0;
      for (std::size_t c = 0; c < 2; ++c) {
        if (pulled.at(c) == pull) pairs.push_back(2 * c);
      }
    }
    for (const char* check : checks) {
      if (label == check) pairs = {0, 2};
    }
    // Negative skin friction: each pile's two lines of Ra and its margin.
    friction = friction || label == "$ 負の周辺摩擦";
    if (label == "$ 負の周辺摩擦") {
      for (std::size_t j = k + 1; j < kek.size() && kek[j][0] != '$'; ++j) {
        const std::vector<double> f = numbers(kek[j]);
        if (f.at(0) > f.at(1)) outs.push_back({"KUIHAN.KEK", utf8(label + " " + kek[j])});
      }
    }
    for (std::size_t p : pairs) {
      if (v.at(p) > v.at(p + 1)) outs.push_back({"KUIHAN.KEK", utf8(label + " " + kek[k + 1])});
    }
  }
  EXPECT_TRUE(friction);
  return outs;
}

std::string listed(const std::vector<Out>& outs) {
  std::string s;
  for (const Out& o : outs) s += o.file + ": " + o.line + "\n";
  return s;
}

RunResult run_job() {
  return run_command(source_dir() + "/scripts/run_job", {"."});
}

TEST(ExampleChecks, NoPageAndNoPileCheckIsOut) {
  TempJobDir dir;
  copy_example_job();
  const RunResult r = run_job();
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(page_outs().empty()) << listed(page_outs());
  EXPECT_TRUE(kek_outs().empty()) << listed(kek_outs());
}

// One text change of an input and the page and KUIHAN.KEK check that must then show OUT.
struct Variant {
  const char* name;
  const char* file;
  const char* from;
  const char* to;
  const char* page;       // the page-data file that shows OUT
  const char* kek_label;  // the KUIHAN.KEK check out of its limit, or ""
};

class ExampleVariant : public testing::TestWithParam<Variant> {};

TEST_P(ExampleVariant, ShowsOut) {
  const Variant& v = GetParam();
  TempJobDir dir;
  copy_example_job();
  std::string text = read_bytes(v.file);
  const std::string from = v.from;
  ASSERT_NE(text.find(from), std::string::npos) << from;
  for (std::size_t at; (at = text.find(from)) != std::string::npos;)
    text.replace(at, from.size(), v.to);
  write_bytes(v.file, text);
  const RunResult r = run_job();
  ASSERT_EQ(r.exit_code, 0) << r.err;
  bool page = false;
  for (const Out& o : page_outs()) page = page || o.file == v.page;
  EXPECT_TRUE(page) << listed(page_outs());
  if (std::string(v.kek_label).empty()) return;
  bool kek = false;
  for (const Out& o : kek_outs()) kek = kek || o.line.rfind(utf8(v.kek_label), 0) == 0;
  EXPECT_TRUE(kek) << listed(kek_outs());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ExampleVariant,
    testing::Values(
        // The coping on its base with μ 0.3 in place of 0.5: the normal case slides,
        // Fs = 49.482 · 0.3 / 15.532 = 0.955 < 1.2 (ΣV 48.0 of the 2.0 × 1.0 coping and the earth
        // pressure's V, ΣH of the earth pressure and the bollard pull 10.0).
        Variant{"CopingFriction", "GOGAN.CAL", "2\r\n2 3\r\n0.5\r\n", "2\r\n2 3\r\n0.3\r\n",
                "GOGN1101.PDT", ""},
        // Every pile head 0.50 m into the slab (the joint data the example had before): the
        // horizontal bearing stress 6M/(D·Le²) + S/(D·Le) grows about fourfold and exceeds
        // 0.3 σck = 7.2 N/mm² (10.8 seismic).
        Variant{"ShallowPileHeads", "KUIHAN.CAL", "12.00 1.00 0.50 0.005 0.50 0.005",
                "12.00 0.50 0.50 0.005 0.50 0.005", "KUIH6000.PDT", "$ 水平支圧応力度"}),
    [](const testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

}  // namespace
