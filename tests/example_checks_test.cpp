// The example is a design that passes: run as a whole, no page states OUT and every check of
// KUIHAN.KEK keeps its value within its limit. Variants made from it by text changes show that
// the same run does report a failing design.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <tuple>

#include "example_run.h"
#include "job_dir.h"
#include "run_job.h"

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

TEST(ExampleChecks, NoPageAndNoPileCheckIsOut) {
  const RunResult& r = example_run().result;
  ASSERT_EQ(r.exit_code, 0) << r.err;
  InExampleRun job;
  EXPECT_TRUE(page_outs().empty()) << listed(page_outs());
  EXPECT_TRUE(kek_outs().empty()) << listed(kek_outs());
}

// The numbers of a line, in order (the bytes of a CP932 character are never ASCII digits).
std::vector<double> numbers_in(const std::string& line) {
  static const std::regex number("[0-9]+(\\.[0-9]+)?");
  std::vector<double> out;
  for (std::sregex_iterator m(line.begin(), line.end(), number), end; m != end; ++m) {
    out.push_back(std::stod(m->str()));
  }
  return out;
}

// The placements of a page-data file in order: the template's name and its fields by number.
std::vector<std::pair<std::string, std::map<std::string, std::string>>> placements(
    const std::string& pdt) {
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> out;
  for (const std::string& line : lines_of(read_job_file(pdt))) {
    if (line.rfind("$0  ", 0) == 0 || line.rfind("$1  ", 0) == 0) {
      out.push_back({line.substr(4, line.find(' ', 4) - 4), {}});
    } else if (!out.empty() && line.size() > 4 &&
               std::isdigit(static_cast<unsigned char>(line[0]))) {
      out.back().second[line.substr(0, 2)] = line.substr(4);
    }
  }
  return out;
}

// The pile corrosion, read as the engineer reads it: the design-conditions listing states the loss
// of the diameter, "2 x 0.030 mm/年 x 50 年 = 3.00 mm" (as for the tie rod), the pile chapter the
// loss of the wall, t = 0.030 × 50 = 1.50 mm, and says that the diameter loses 2t. One allowance.
TEST(ExampleChecks, PileCorrosionIsOneAllowanceInBothChapters) {
  ASSERT_EQ(example_run().result.exit_code, 0);
  InExampleRun job;
  std::vector<double> listed_row;
  for (const auto& entry : fs::directory_iterator(".")) {
    if (entry.path().filename().string().rfind("SEKLST", 0) != 0) continue;
    for (const std::string& line : lines_of(read_job_file(entry.path().filename()))) {
      if (line.find("杭    材") != std::string::npos && line.find("mm/年") != std::string::npos) {
        listed_row = numbers_in(line);
      }
    }
  }
  ASSERT_EQ(listed_row.size(), 4u);  // 2, rate, years, amount
  std::map<std::string, std::string> chapter;
  for (const auto& [name, f] : placements("KUIH0000.PDT")) {
    if (name == "KU_FSK.PFM") chapter = f;
  }
  ASSERT_EQ(chapter.size(), 3u);
  const double years = std::stod(chapter.at("00"));
  const double rate = std::stod(chapter.at("01"));
  const double wall = std::stod(chapter.at("02"));
  EXPECT_DOUBLE_EQ(years, 50.0);
  EXPECT_DOUBLE_EQ(rate, 0.030);
  EXPECT_DOUBLE_EQ(wall, 1.50);  // 0.030 × 50
  EXPECT_DOUBLE_EQ(listed_row[0], 2.0);
  EXPECT_DOUBLE_EQ(listed_row[1], rate);
  EXPECT_DOUBLE_EQ(listed_row[2], years);
  EXPECT_DOUBLE_EQ(listed_row[3], 2.0 * wall);
  const std::string tpl = read_job_file("KU_FSK.PFM");
  EXPECT_NE(tpl.find("t = 腐食速度 x 耐用年数 = $02"), std::string::npos) << utf8(tpl);
  EXPECT_NE(tpl.find("外径の減少は 2t"), std::string::npos) << utf8(tpl);
}

// Pile 3 (φ1100, 10° batter) changes its section Lu = 12.00 m along the axis below the head
// +0.50: at 0.50 - 12.00 cos 10° = -11.318. The section table states that level, the embedment
// tables begin a row there, and each of their rows ends where the next begins (a row of length l
// along the pile ends l cos 10° deeper). The level under each table, EL = 0.50 - L cos θ, is
// where its last row ends; KUIHAN.KEK and the results chapter state the embedment's EL of pile 3.
TEST(ExampleChecks, BatteredPileLevelsAgreeBetweenTables) {
  ASSERT_EQ(example_run().result.exit_code, 0);
  InExampleRun job;
  const double joint = 0.50 - 12.00 * std::cos(10.0 * M_PI / 180.0);
  int connected = 0;
  for (const auto& [name, f] : placements("KUIH0000.PDT")) {
    if (name != "KU_RDMN2.PFM") continue;
    const double level = std::stod(f.at("01"));
    EXPECT_NEAR(level, f.at("00") == "P3" ? joint : -11.50, 0.0005) << f.at("00");
    ++connected;
  }
  EXPECT_EQ(connected, 6);                   // three piles, before and after corrosion
  std::vector<double> pile3_embedment_ends;  // normal, seismic
  for (const char* pdt : {"KUIH1011.PDT", "KUIH2011.PDT"}) {
    std::string pile;
    bool first = true;  // a pile's first row begins at its protrusion
    double bottom = 0.0;
    int rows_at_joint = 0;
    int closings = 0;
    for (const auto& [name, f] : placements(pdt)) {
      if (name == "KU_NEI1.PFM") {
        pile = f.at("99");
        first = true;
      }
      const bool battered = pile.find(" 3") != std::string::npos;
      const double c = battered ? std::cos(10.0 * M_PI / 180.0) : 1.0;
      if (name == "KU_NEI4.PFM" || name == "KU_TUGI.PFM") {
        const double el = std::stod(f.at("05"));
        EXPECT_NEAR(el, std::stod(f.at("01")) - std::stod(f.at("03")) * c, 0.0015)
            << pdt << " " << name << " " << utf8(pile);
        EXPECT_NEAR(el, bottom, 0.0015) << pdt << " " << name << " " << utf8(pile);
        if (battered && name == "KU_NEI4.PFM") pile3_embedment_ends.push_back(el);
        ++closings;
      }
      if (name != "KU_NEI2.PFM") continue;
      const double top = std::stod(f.at("01"));
      const double end = std::stod(f.at("02"));
      const double length = std::stod(f.at("03"));
      if (!first) {
        EXPECT_NEAR(top, bottom, 0.0015) << pdt << " " << utf8(pile);
      }
      EXPECT_NEAR(top - end, length * c, 0.0015) << pdt << " " << utf8(pile);
      if (battered && std::fabs(top - joint) < 0.0005) ++rows_at_joint;
      bottom = end;
      first = false;
    }
    EXPECT_GE(rows_at_joint, 1) << pdt;
    EXPECT_EQ(closings, 6) << pdt;  // embedment and section change of three piles
  }
  ASSERT_EQ(pile3_embedment_ends.size(), 2u);
  // KUIHAN.KEK: the fourth line after pile 3's stress label holds the two displacements, then the
  // two levels.
  const std::vector<std::string> kek = lines_of(read_job_file("KUIHAN.KEK"));
  std::size_t at = 0;
  while (at < kek.size() && kek[at] != "$ 杭の応力 第3杭") ++at;
  ASSERT_LT(at + 8, kek.size());
  const std::vector<double> ground = numbers(kek[at + 8]);
  ASSERT_EQ(ground.size(), 4u);
  EXPECT_NEAR(ground[2], pile3_embedment_ends[0], 0.0005);
  EXPECT_NEAR(ground[3], pile3_embedment_ends[1], 0.0005);
  std::map<std::string, std::string> result;
  for (const auto& [name, f] : placements("WBRM0000.PDT")) {
    if (name == "KKEKKA11.PFM" && f.at("99").find("第 3列") != std::string::npos) result = f;
  }
  ASSERT_FALSE(result.empty());
  EXPECT_NEAR(std::stod(result.at("06")), pile3_embedment_ends[0], 0.0005);
  EXPECT_NEAR(std::stod(result.at("07")), pile3_embedment_ends[1], 0.0005);
}

// Pages whose texts say what their values are. The pull-out shear of pile 3 (φ1100, ht 500 mm):
// τvt = Pt / (π·(D + ht)·ht) = 446.673e3 / (π·1600·500) = 0.178 → 0.18 N/mm² in the normal case,
// and the formula line substitutes exactly D + ht. The seismic earth pressure 10 m below the design
// sea bottom -7.50 stands at -17.50, where its values belong: Σγh = 109.640 + 6.0·10 = 169.640,
// c = 37.0 + 2.0·10 = 57.0 (the clay from -7.50 carried down by its γ' and its c gradient). The
// compression check of the results is a ratio and says so, not N/mm².
TEST(ExampleChecks, PagesStateWhatTheirValuesAre) {
  TempJobDir dir;
  copy_example_job();
  ASSERT_EQ(run_job().exit_code, 0);
  std::vector<double> pulled;
  for (const auto& [name, f] : placements("KUIH6000.PDT")) {
    if (name != "CW_KFK03.PFM") continue;
    const double pt = std::stod(f.at("01")), d = std::stod(f.at("02")), ht = std::stod(f.at("03"));
    EXPECT_DOUBLE_EQ(std::stod(f.at("04")),
                     std::round(pt * 1e3 / (M_PI * (d + ht) * ht) * 100.0) / 100.0);
    pulled.push_back(std::stod(f.at("04")));
  }
  ASSERT_EQ(pulled.size(), 2u);
  EXPECT_DOUBLE_EQ(pulled[0], 0.18);
  const std::string formula = read_job_file("CW_KFK03.PFM");
  EXPECT_NE(formula.find("π x ($02^^ + $03^^^) x $03^^^"), std::string::npos) << utf8(formula);
  EXPECT_NE(formula.find("π・(D + h$St$Z)・h$St$Z"), std::string::npos) << utf8(formula);

  std::vector<std::map<std::string, std::string>> band;
  for (const auto& [name, f] : placements("WBRM2001.PDT")) {
    if (name == "JS_TOK2.PFM") band.push_back(f);
  }
  ASSERT_EQ(band.size(), 1u);
  EXPECT_DOUBLE_EQ(std::stod(band[0].at("00")), -7.50 - 10.0);
  EXPECT_DOUBLE_EQ(std::stod(band[0].at("01")), 109.640 + 6.0 * 10.0);
  EXPECT_DOUBLE_EQ(std::stod(band[0].at("03")), 37.0 + 2.0 * 10.0);

  const std::string results = read_job_file("KKEKKA11.PFM");
  EXPECT_NE(results.find("軸方向力[圧縮]    ,$00,$01\n1011,1011,1011\n3,3,3\n"
                         "(σ$Sc$Z/σ$Sca$Z+σ$Sbc$Z/σ$Sba$Z),,"),
            std::string::npos)
      << utf8(results);
}

// Semi-infinite piles (KUIHAN.CAL item 9 method 2) print the rows of the average β down to its
// 1/β point. Pile 3 is battered 10°: a row of length l along the pile ends l·cos 10° below its
// top, and the last row ends 1/β along the pile from its top's row start.
TEST(ExampleChecks, BatteredPileAverageBetaRowsRunAlongTheAxis) {
  TempJobDir dir;
  copy_example_job();
  std::string cal = read_bytes("KUIHAN.CAL");
  const std::string item9 = "\r\n0 0 1 2 0.0 0.0 1 100.0 1\r\n";
  const std::size_t at = cal.find(item9);
  ASSERT_NE(at, std::string::npos);
  cal[at + 2] = '2';
  write_bytes("KUIHAN.CAL", cal);
  // The same method in the other inputs that state it.
  for (const auto& [file, from, to] :
       {std::tuple{"GOGAN.CAL", "\r\n2 0 2 1 0 1 0 0\r\n", "\r\n2 0 2 1 0 1 2 0\r\n"},
        std::tuple{"CAL_FILE.DAT", "\r\n0,2,2.00,0\r\n", "\r\n2,2,2.00,0\r\n"}}) {
    std::string text = read_bytes(file);
    const std::size_t line = text.find(from);
    ASSERT_NE(line, std::string::npos) << file;
    write_bytes(file, text.replace(line, std::string(from).size(), to));
  }
  ASSERT_EQ(run_job().exit_code, 0);
  const std::vector<std::string> sik = lines_of(read_job_file("KUIHAN.SIK"));
  const double c = std::cos(10.0 * M_PI / 180.0);
  int block = 0, checked = 0;
  for (std::size_t i = 0; i < sik.size(); ++i) {
    if (sik[i] != "$ 平均のβ") continue;
    const bool pile3 = block++ % 3 == 2;  // three piles a case
    const int rows = std::stoi(sik[i + 1]);
    double along = 0.0;
    for (int r = 0; r < rows; ++r) {
      std::istringstream row(sik[i + 2 + r]);
      double top, bottom, length;
      row >> top >> bottom >> length;
      EXPECT_NEAR(top - bottom, length * (pile3 ? c : 1.0), 0.002) << sik[i + 2 + r];
      along += length;
    }
    std::istringstream last(sik[i + 2 + rows]);
    double d_mm, beta;
    last >> d_mm >> beta;
    if (rows == 1) {
      EXPECT_NEAR(along, 1.0 / beta, 0.002);
    }
    if (pile3) ++checked;
  }
  EXPECT_EQ(checked, 2);  // the normal and the seismic case
}

// One text change of an input file.
struct Change {
  const char* file;
  const char* from;
  const char* to;
};

// One change of the design, made in every input that states it (the job states one design), and
// the page and KUIHAN.KEK check that must then show OUT.
struct Variant {
  const char* name;
  std::vector<Change> changes;
  const char* page;       // the page-data file that shows OUT
  const char* kek_label;  // the KUIHAN.KEK check out of its limit, or ""
};

class ExampleVariant : public testing::TestWithParam<Variant> {};

TEST_P(ExampleVariant, ShowsOut) {
  const Variant& v = GetParam();
  TempJobDir dir;
  copy_example_job();
  for (const Change& c : v.changes) {
    std::string text = read_bytes(c.file);
    const std::string from = c.from;
    ASSERT_NE(text.find(from), std::string::npos) << c.file << ": " << from;
    for (std::size_t at; (at = text.find(from)) != std::string::npos;)
      text.replace(at, from.size(), c.to);
    write_bytes(c.file, text);
  }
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
        Variant{"CopingFriction",
                {{"GOGAN.CAL", "2\r\n2 3\r\n0.5\r\n", "2\r\n2 3\r\n0.3\r\n"},
                 {"KUIHAN.CAL", "2\r\n2 3\r\n0.5\r\n", "2\r\n2 3\r\n0.3\r\n"},
                 {"CAL_FILE.DAT", "0,4,0.50", "0,4,0.30"}},
                "GOGN1101.PDT",
                ""},
        // Every pile head 0.50 m into the slab (the joint data the example had before): the
        // horizontal bearing stress 6M/(D·Le²) + S/(D·Le) grows about fourfold and exceeds
        // 0.3 σck = 7.2 N/mm² (10.8 seismic).
        Variant{
            "ShallowPileHeads",
            {{"KUIHAN.CAL", "12.00 1.00 0.50 0.005 0.50 0.005", "12.00 0.50 0.50 0.005 0.50 0.005"},
             {"CAL_FILE.DAT", "1,1,1.00,0.50,0.50", "1,1,0.50,0.50,0.50"}},
            "KUIH6000.PDT",
            "$ 水平支圧応力度"}),
    [](const testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

}  // namespace
