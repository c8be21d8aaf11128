/*
 * Compares the embedment results with the loads held in GAIRYOK.DAT and ends the run at the first
 * disagreement. Both entry points load the GAIRYOK.DAT blocks first, return at once when there are
 * none, and then read the embedment file record by record. A compared number travels together with
 * its place in the input, so that a failing comparison can quote both sources. Counts are compared
 * before the lists they describe, because the loops that follow index both lists with one number.
 * Records without a counterpart are still read, since the readers work by position in the file.
 */
#include "neire_belongs.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/frame.h"
#include "common/readers.h"
#include "doatsu_sik_readers.h"
#include "gairyok_dat.h"
#include "neire_records.h"
#include "neire_sik.h"

namespace {

// Used both to open the file and to name it as the source in the messages.
constexpr char kGairyok[] = "GAIRYOK.DAT";
// Both files state these values to 0.001.
constexpr double kHalfUnit = 0.0005 + 1e-9;

// A value as one file states it.
struct Said {
  // Counts and flags are carried here too. An int is held exactly by a double, which is why
  // whole() can compare with != and needs no tolerance.
  double value;
  InputPlace where;
};

// The embedment file's values against those of the file they restate.
class Comparison {
 public:
  explicit Comparison(std::string neire_file) : file_(std::move(neire_file)) {}
  // Two values printed to 0.001 are either equal or at least 0.001 apart, so half a unit separates
  // the cases: 12.345 against 12.346 ends the run, while the tiny error of reading the same
  // decimal twice does not.
  void real(const Said& neire, const Said& other) const {
    if (std::fabs(neire.value - other.value) > kHalfUnit) differs(neire, other, false);
  }
  void whole(const Said& neire, const Said& other) const {
    if (neire.value != other.value) differs(neire, other, true);
  }
  // A rounding rule: 0 is rule A, any other value rule B.
  void rule(const Said& neire, const Said& other) const {
    // Compares which rule is meant and not the number: 1 against 2 agrees, 0 against 1 differs.
    if ((neire.value != 0.0) != (other.value != 0.0)) differs(neire, other, true);
  }
  const std::string& file() const { return file_; }

 private:
  // Does not return, so code after a comparison may rely on the two values having agreed. The
  // loops over layers and forces and the indexing in block_of depend on this.
  [[noreturn]] void differs(const Said& neire, const Said& other, bool whole) const {
    const auto stated = [whole](const Said& s) {
      // Counts and flags are shown without decimals, measured values with the three decimals the
      // files carry.
      return input_place_line(
          s.where, "は " + (whole ? format("%.0f", s.value) : format("%.3f", s.value)) + " です");
    };
    fatal("(ERROR)-根入れ計算の結果(" + file_ +
          ")は, この土圧とは別の荷重で計算されています. この GAIRYOK.DAT で根入れ計算をやり直し"
          "てください.\n" +
          stated(neire) + "\n" + stated(other));
  }
  std::string file_;
};

// The block of case c, which GAIRYOK.DAT must hold when the embedment results hold the case.
const GairyokBlock& block_of(const Comparison& cmp, const std::vector<GairyokBlock>& blocks,
                             int c) {
  // A missing block is reported as a difference in the number of cases. With c = 1 and one block
  // it compares 2 with 1; c + 1 exceeds the size whenever this branch is taken, so the call cannot
  // return and the index below is within range.
  if (static_cast<std::size_t>(c) >= blocks.size()) {
    cmp.whole({c + 1.0, {cmp.file(), 0, "ケース数"}},
              {static_cast<double>(blocks.size()), {kGairyok, 0, "ケース数"}});
  }
  return blocks[static_cast<std::size_t>(c)];
}

// Compares one end of a layer with the same end of a segment. The end is 0 for the top and 1 for
// the bottom, and it also indexes the segment's force, arm and moment arrays, so no other value
// may be passed.
void compare_point(const Comparison& cmp, const PressurePoint& p, const std::string& item,
                   const BeamSegment& s, int end, const std::string& g_item) {
  const std::string side = end == 0 ? " 上端の" : " 下端の";
  // The five values of a point come from one line of the embedment file, hence the single p.line.
  const auto n = [&](double v, const char* what) {
    return Said{v, {cmp.file(), p.line, item + " " + what}};
  };
  const auto g = [&](double v, int line, const char* what) {
    return Said{v, {kGairyok, line, g_item + side + what}};
  };
  // Level and intensity are quoted from the segment's own line, the three values below from its
  // triangle line, so that the message points to where GAIRYOK.DAT really states them.
  cmp.real(n(p.level, "標高"), g(end == 0 ? s.top_level : s.bottom_level, s.line, "標高"));
  cmp.real(n(p.intensity, "荷重強度"), g(end == 0 ? s.v_top : s.v_bottom, s.line, "荷重強度"));
  cmp.real(n(p.force, "荷重"), g(s.force[end], s.triangle_line, "三角形の荷重"));
  cmp.real(n(p.arm, "アーム長"), g(s.arm[end], s.triangle_line, "三角形のアーム長"));
  cmp.real(n(p.moment, "モーメント"), g(s.moment[end], s.triangle_line, "三角形のモーメント"));
}

// The loads of the simple beam: the net segments above the virtual sea bottom and their sums.
void compare_beam(const Comparison& cmp, const LayeredPressure& beam, const std::string& block,
                  const GairyokBlock& g, int c) {
  const std::string g_block =
      std::string(load_case_name(c)) + " 地盤反力計算用曲げモーメントデータ";
  // Must come before the loop over the layers. Once the counts agree, beam.layers has at least
  // g.beam.size() entries, because the reader stores layer_count layers plus a possible extra one.
  // That extra layer has no segment to match and is left out.
  cmp.whole(
      {static_cast<double>(beam.layer_count), {cmp.file(), beam.head_line, block + " 層数"}},
      {static_cast<double>(g.beam.size()), {kGairyok, g.beam_count_line, g_block + " 区間数"}});
  // The sums share one line in either file, so the places differ in the item name alone.
  const auto sum = [&](double n, const char* n_item, double v, const char* g_item) {
    cmp.real({n, {cmp.file(), beam.sums_line, block + " " + n_item}},
             {v, {kGairyok, g.sums_line, std::string(load_case_name(c)) + " " + g_item}});
  };
  // The sums are compared before the layers, so loads that differ in total are reported by their
  // sum and not by the first layer that deviates.
  sum(beam.total_force_a, "土圧・水圧の合力", g.net_force, "土圧・水圧の合力");
  sum(beam.total_force_b, "全外力の合力", g.total_force, "全外力の合力");
  sum(beam.total_moment_a, "土圧・水圧のモーメント", g.net_moment, "土圧・水圧のモーメント");
  sum(beam.total_moment_b, "全外力のモーメント", g.total_moment, "全外力のモーメント");
  for (std::size_t j = 0; j < g.beam.size(); ++j) {
    const PressureLayer& l = beam.layers[j];
    const BeamSegment& s = g.beam[j];
    const std::string item = block + " 層" + std::to_string(j + 1);
    const std::string g_item = g_block + " 区間" + std::to_string(j + 1);
    cmp.whole(
        {static_cast<double>(l.layer_kind), {cmp.file(), l.line, item + " 荷重のある三角形の数"}},
        {static_cast<double>(s.triangles), {kGairyok, s.triangle_line, g_item + " 三角形の数"}});
    compare_point(cmp, l.top, item + " 上端", s, 0, g_item);
    compare_point(cmp, l.bottom, item + " 下端", s, 1, g_item);
  }
}

void compare_bottom(const Comparison& cmp, const p_ksktm& n, const std::string& block,
                    const p_ksktm& g, int c) {
  const std::string g_block = std::string(load_case_name(c)) + " 仮想海底面データ";
  cmp.whole({static_cast<double>(n.ksktm_flag), {cmp.file(), n.flag_line, block + " フラグ"}},
            {static_cast<double>(g.ksktm_flag), {kGairyok, g.flag_line, g_block + " フラグ"}});
  cmp.real({n.bottom_level, {cmp.file(), n.flag_line, block + " 標高"}},
           {g.bottom_level, {kGairyok, g.flag_line, g_block + " 仮想海底面の標高"}});
  // Values and names are parallel lists: entry i of one belongs to entry i of the other. A
  // reordering must be made in both, or the message names the wrong quantity.
  const double p_ksktm::*const values[] = {&p_ksktm::level_a, &p_ksktm::level_b, &p_ksktm::value_3,
                                           &p_ksktm::value_4, &p_ksktm::value_5, &p_ksktm::value_6};
  const char* const names[] = {"層の上端",           "層の下端",           "主働側の上端の強度",
                               "主働側の下端の強度", "受働側の上端の強度", "受働側の下端の強度"};
  for (std::size_t i = 0; i < 6; ++i) {
    cmp.real({n.*values[i], {cmp.file(), n.values_line, block + " " + names[i]}},
             {g.*values[i], {kGairyok, g.values_line, g_block + " " + names[i]}});
  }
}

void compare_forces(const Comparison& cmp, const OtherForceList& n, const std::string& block,
                    const GairyokBlock& g, int c) {
  const std::string g_block = std::string(load_case_name(c)) + " その他外力";
  // Equal counts are what allows g.other_forces to be indexed by the positions of n.forces below.
  // Two empty lists agree and skip the loop.
  cmp.whole({static_cast<double>(n.forces.size()), {cmp.file(), 0, block + " 外力の数"}},
            {static_cast<double>(g.other_forces.size()), {kGairyok, 0, g_block + "の数"}});
  for (std::size_t i = 0; i < n.forces.size(); ++i) {
    const OtherForce& a = n.forces[i];
    const OtherForce& b = g.other_forces[i];
    const std::string k = " 第" + std::to_string(i + 1) + "外力の";
    // Parallel to the names below, as in compare_bottom.
    const double OtherForce::*const values[] = {&OtherForce::force_level, &OtherForce::force_arm,
                                                &OtherForce::force_value,
                                                &OtherForce::force_moment};
    const char* const names[] = {"標高", "アーム長", "荷重", "モーメント"};
    for (std::size_t v = 0; v < 4; ++v) {
      cmp.real({a.*values[v], {cmp.file(), a.line, block + k + names[v]}},
               {b.*values[v], {kGairyok, b.line, g_block + k + names[v]}});
    }
  }
}

// What the header restates of DOATSU.SIK's: the rounding rule and the design sea bottom.
void compare_header(const Comparison& cmp, const NeireSikHeader& n) {
  TextReader in;
  // When DOATSU.SIK does not open, the header is left uncompared and the check of the cases goes
  // on.
  if (!in.open("DOATSU.SIK", WrittenBy::suite)) return;
  DoatsuSikHeader d;
  read_doatsu_sik_header(in, d);
  // Goes through rule() and not whole(), since two different nonzero numbers stand for the same
  // rounding.
  cmp.rule({static_cast<double>(n.rounding_rule), {cmp.file(), n.lines[0], "ヘッダー 丸め方法"}},
           {static_cast<double>(d.rounding_rule), {in.name(), d.lines[0], "ヘッダー 丸め方法"}});
  cmp.real({n.sea_bottom_level, {cmp.file(), n.lines[1], "ヘッダー 海底面"}},
           {d.sea_bottom_level, {in.name(), d.lines[1], "ヘッダー 海底面"}});
}

// GAIRYOK.DAT's blocks; none where the job has no such file.
std::vector<GairyokBlock> earth_pressure_loads() {
  TextReader in;
  // The empty list is the signal on which both checks return without comparing.
  if (!in.open(kGairyok, WrittenBy::suite)) return {};
  return read_gairyok_dat(in);
}

}  // namespace

void check_neire_dat_belongs(int case_count, int embedment_method) {
  const std::vector<GairyokBlock> blocks = earth_pressure_loads();
  TextReader in;
  // The blocks and the method are tested first, so NEIRE.DAT is opened here only when there is
  // something to compare.
  if (blocks.empty() || embedment_method != 1 || !in.open("NEIRE.DAT")) return;
  const Comparison cmp(in.name());
  std::vector<LayeredPressure> beams(static_cast<std::size_t>(case_count));
  std::vector<p_ksktm> bottoms(static_cast<std::size_t>(case_count));
  // The file holds the beams of all cases before the first virtual sea bottom: for two cases beam,
  // beam, bottom, bottom. The records are therefore kept in lists and compared after reading has
  // finished.
  for (int c = 0; c < case_count; ++c) {
    read_layered_pressure(in, beams[c], std::string(load_case_name(c)) + "の層別荷重");
  }
  for (int c = 0; c < case_count; ++c) {
    read_p_ksktm(in, bottoms[c], std::string(load_case_name(c)) + "の仮想海底面");
  }
  for (int c = 0; c < case_count; ++c) {
    const GairyokBlock& g = block_of(cmp, blocks, c);
    // A block without ground reaction data has no beam or sea bottom to compare, but block_of has
    // by then still required the case to exist.
    if (g.ground_reaction) {
      compare_beam(cmp, beams[c], std::string(load_case_name(c)) + "の単純ばりの荷重", g, c);
    }
  }
  for (int c = 0; c < case_count; ++c) {
    // Indexed directly because the loop above has put every c through block_of.
    const GairyokBlock& g = blocks[static_cast<std::size_t>(c)];
    if (g.ground_reaction) {
      compare_bottom(cmp, bottoms[c], std::string(load_case_name(c)) + "の仮想海底面", g.bottom, c);
    }
  }
}

void check_neire_sik_belongs() {
  const std::vector<GairyokBlock> blocks = earth_pressure_loads();
  TextReader in;
  if (blocks.empty() || !in.open("NEIRE.SIK")) return;
  const Comparison cmp(in.name());
  NeireSikHeader header;
  read_neire_sik_header(in, header);
  compare_header(cmp, header);
  // Here the records of one case follow each other, so a case is read and compared before the next
  // begins. The order of the read calls is the order of the file.
  for (int c = 0; c < header.case_count; ++c) {
    const auto name = [c](const char* block) { return sik_block_name(c, block); };
    // Reused for several records, each read replacing the layers of the one before. A comparison
    // must therefore stand before the next read into it.
    LayeredPressure pressure;
    read_layered_pressure(in, pressure, name(sik_block::kActive));
    read_layered_pressure(in, pressure, name(sik_block::kPassive));
    EmbedmentResult result;
    read_embedment_result(in, result, name(sik_block::kEmbedment));
    OtherForceList forces;
    read_doatsu_sik_etc(in, forces, name(sik_block::kForces));
    // Looked up before the method is considered, since the other external forces are compared for
    // both methods.
    const GairyokBlock& g = block_of(cmp, blocks, c);
    compare_forces(cmp, forces, name(sik_block::kForces), g, c);
    MomentTable moments;
    // The deflection curve method writes three other records in place of those below. They are
    // read to reach the next case and are not compared.
    if (header.embedment_method != 1) {
      DeflectionEmbedment embedment;
      read_deflection_embedment(in, embedment, name(sik_block::kDcEmbedment));
      read_moment_table_sik(in, moments, name(sik_block::kDcMoments));
      read_layered_pressure(in, pressure, name(sik_block::kDcLoads));
      continue;
    }
    p_ksktm bottom;
    read_p_ksktm(in, bottom, name(sik_block::kBottom));
    read_layered_pressure(in, pressure, name(sik_block::kBeam));
    // Both records have been read by now whether or not they are compared, so the position in the
    // file does not depend on this condition.
    if (g.ground_reaction) {
      compare_bottom(cmp, bottom, name(sik_block::kBottom), g.bottom, c);
      compare_beam(cmp, pressure, name(sik_block::kBeam), g, c);
    }
    read_layered_pressure(in, pressure, name(sik_block::kShearLoads));
    ZeroShearPoint zero_shear;
    read_zero_shear_point(in, zero_shear, name(sik_block::kZeroShear));
    read_layered_pressure(in, pressure, name(sik_block::kMaxLoads));
    read_doatsu_sik_etc(in, forces, name(sik_block::kMaxForces));
    read_moment_table_sik(in, moments, name(sik_block::kMoments));
  }
}
