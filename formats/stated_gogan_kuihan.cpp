// GOGAN.CAL and KUIHAN.CAL: token lines of several values each, and the superstructure (outline
// points, blocks, check points) in the same layout in both.
#include <cmath>
#include <string>

#include "common/textfile.h"
#include "stated_values.h"

namespace {

using namespace quantity;

// GOGAN.CAL line 2 token 6: 1 the larger, 2 formula P1 alone, 3 P2 (Kc) alone; token 8: 0, 1, 2
// the same.
double gogan_seismic_clay(double code) {
  return code >= 1 && code <= 3 ? code : kNotCompared;
}
double gogan_normal_clay(double code) {
  return code >= 0 && code <= 2 ? code : kNotCompared;
}
// GOGAN.CAL line 8 token 1: 1 is 二建's formula and 2 γ/(γ-10)·k, the other way round from
// DOATSU.CAL item 35 (and HIKAE.CAL, CAL_FILE.DAT).
double gogan_shindo_method(double code) {
  return code == 1 ? 2 : code == 2 ? 1 : code;
}
// Soil kind 1 sandy, any other value cohesive: DOATSU.CAL's 0 and 1.
double gogan_soil_kind(double code) {
  return code == 1 ? 0 : 1;
}
// KUIHAN.CAL item 8 token 6: 1 the design sea bottom, 2 the virtual sea bottom, any other value
// the first zero of the sheet pile's moment.
double kuihan_failure_plane(double code) {
  return code == 1 || code == 2 ? code : 0;
}
// KUIHAN.CAL item 10: 1 the steel pipe pile, which CAL_FILE.DAT R31 spells 4.
double kuihan_pile_type(double code) {
  return code == 1 ? 4 : kNotCompared;
}

// The token values of one line: {token, quantity, decimals, code}.
struct Token {
  std::size_t k;
  const char* quantity;
  int decimals;
  CodeMap code = same_code;
};
void tokens(FileStatements& f, const DataLine& l, const std::string& item,
            std::initializer_list<Token> list) {
  for (const Token& t : list) {
    f.add(t.quantity, l, t.k, t.decimals, item + (item.empty() ? "" : " の ") + token_field(t.k),
          t.code);
  }
}

void superstructure(FileStatements& f) {
  const DataLine& points = f.next();
  f.add(kPoints, points, 0, 0, "");
  for (std::size_t i = 0; i < f.count(points, 0); ++i) {
    tokens(f, f.next(), "", {{0, point(i, "x").c_str(), 2}, {1, point(i, "高さ").c_str(), 2}});
  }
  const DataLine& blocks = f.next();
  f.add(kBlocks, blocks, 0, 0, "");
  for (std::size_t i = 0; i < f.count(blocks, 0); ++i) {
    const std::string names[] = {block(i, "γ1"), block(i, "γ2"), block(i, "γ3")};
    tokens(f, f.next(), "",
           {{1, names[0].c_str(), 1}, {2, names[1].c_str(), 1}, {3, names[2].c_str(), 1}});
    f.next();  // the vertices
  }
  const DataLine& checks = f.next();
  f.add(kCheckPoints, checks, 0, 0, "");
  for (std::size_t i = 0; i < f.count(checks, 0); ++i) {
    if (f.number(f.next(), 1) > 0) f.next();  // the point and the related blocks' names
    f.next();                                 // the face's point count and its points
    f.next();
    f.add(check_point(i, "静止摩擦係数"), f.next(), 0, 1, "");
  }
}

void gogan_forces(FileStatements& f, int c) {
  const DataLine& count = f.next();
  f.add(c == 0 ? kForcesNormal : kForcesSeismic, count, 0, 0, "");
  for (std::size_t i = 0; i < f.count(count, 0); ++i) {
    f.next();  // the name
    const std::string names[] = {force(c, i, "鉛直力"), force(c, i, "作用位置 x"),
                                 force(c, i, "水平力"), force(c, i, "作用位置"),
                                 force(c, i, "荷重種別")};
    tokens(f, f.next(), "",
           {{0, names[0].c_str(), 1},
            {1, names[1].c_str(), 2},
            {2, names[2].c_str(), 1},
            {3, names[3].c_str(), 2},
            {4, names[4].c_str(), 0, force_kind}});
  }
}

void read_gogan_values(FileStatements& f) {
  tokens(f, f.next(), "", {{0, kRounding, 0}});
  tokens(f, f.next(), "",
         {{0, kCases, 0},
          {5, kSeismicClay, 0, gogan_seismic_clay},
          {6, kPileMethod, 0, pile_method},
          {7, kNormalClay, 0, gogan_normal_clay}});
  tokens(f, f.next(), "", {{0, kShareWidth, 2}});
  tokens(f, f.next(), "",
         {{0, kGammaWater, 1}, {1, kHighWater, 2}, {2, kFrontWater, 2}, {3, kResidualWater, 2}});
  tokens(f, f.next(), "",
         {{1, kSlabBottom, 2}, {2, kGround, 2}, {3, kSeaBottom, 2}, {4, kCohesionLevel, 2}});
  tokens(f, f.next(), "",
         {{0, kSurchargeX, 2}, {1, kSurchargeNormal, 1}, {2, kSurchargeSeismic, 1}});
  tokens(f, f.next(), "", {{3, kKh, 2}});
  tokens(f, f.next(), "",
         {{0, kShindoMethod, 0, gogan_shindo_method},
          {2, kShindoRounding, 0, zero_or_one},
          {3, kNikenTop, 0, zero_or_one},
          {7, kClayAngleNormal, 1},
          {8, kClayAngleSeismic, 1}});
  f.next();  // line 9: its hydrodynamic switch works only with 荒井・横井's coefficients
  gogan_forces(f, 0);
  gogan_forces(f, 1);
  superstructure(f);
  const DataLine& count = f.next();
  f.add(kLandLayers, count, 0, 0, "");
  for (std::size_t i = 0; i < f.count(count, 0); ++i) {
    const std::string names[] = {layer("陸側", i, "上端"),     layer("陸側", i, "γsat"),
                                 layer("陸側", i, "γt"),       layer("陸側", i, "γ'"),
                                 layer("陸側", i, "土質区分"), layer("陸側", i, "φ"),
                                 layer("陸側", i, "c0"),       layer("陸側", i, "c の増加率")};
    tokens(f, f.next(), "",
           {{0, names[0].c_str(), 2},
            {1, names[1].c_str(), 1},
            {2, names[2].c_str(), 1},
            {3, names[3].c_str(), 1},
            {4, names[4].c_str(), 0, gogan_soil_kind},
            {5, names[5].c_str(), 1},
            {6, names[6].c_str(), 1},
            {7, names[7].c_str(), 2}});
  }
  f.add(kCalcBottom, f.next(), 0, 2, "");
}

std::string kuihan_item(int number) {
  return "項目" + std::to_string(number);
}

void kuihan_piles(FileStatements& f, std::size_t piles) {
  for (std::size_t i = 0; i < piles; ++i) {
    const char* const what[] = {
        "間隔",   "杭長",   "外径",   "上杭の肉厚", "下杭の肉厚",  "上杭の材質", "下杭の材質",
        "傾斜角", "上杭長", "埋込長", "押込みの h", "押込みの pw", "引抜きの h", "引抜きの pw"};
    const int decimals[] = {2, 2, 1, 1, 1, 0, 0, 1, 2, 2, 2, 3, 2, 3};
    const DataLine& l = f.next();
    for (std::size_t k = 0; k < std::size(what); ++k) {
      f.add(pile(i, what[k]), l, k, decimals[k], kuihan_item(13) + " の " + token_field(k));
    }
  }
}

void read_kuihan_values(FileStatements& f) {
  tokens(f, f.next(), kuihan_item(1), {{0, kRounding, 0}});
  superstructure(f);
  const DataLine& i5 = f.next();
  const double young = f.number(i5, 0) * std::pow(10.0, f.number(i5, 1));
  f.add_value(kPileYoung, i5.line, kuihan_item(5) + " の 1, 2 番目",
              i5.tokens[0] + " " + i5.tokens[1], young, 1);
  tokens(f, i5, kuihan_item(5), {{2, kMomentRule, 0, one_or_zero}, {3, kGammaWater, 1}});
  tokens(f, f.next(), kuihan_item(6), {{0, kQuX, 1}, {1, kBuckling, 0, one_or_zero}});
  tokens(f, f.next(), kuihan_item(7),
         {{2, kSlabBottom, 2},
          {3, kPlatformA, 2},
          {4, kPlatformB, 2},
          {5, kResidualWater, 2},
          {6, kCohesionLevel, 2}});
  const DataLine& i8 = f.next();
  tokens(f, i8, kuihan_item(8),
         {{0, kCases, 0},
          {2, kJointMethod, 0},
          {3, kPileRate, 2},
          {4, kPileYears, 0},
          {5, kFailurePlaneStart, 0, kuihan_failure_plane},
          {6, kConcrete, 1}});
  tokens(f, f.next(), kuihan_item(9),
         {{0, kPileMethod, 0, pile_method},
          {3, kPileTip, 0, pile_tip},
          {8, kAxialSpring, 0, zero_or_one}});
  const DataLine& i10 = f.next();
  tokens(f, i10, kuihan_item(10), {{0, kPileType, 0, kuihan_pile_type}, {1, kPileCount, 0}});
  const auto piles = f.count(i10, 1);
  f.next();  // item 11: each pile's own soil column, which the design may set per pile
  for (std::size_t i = 0; i < piles; ++i) {
    const auto layers = f.count(f.next(), 0);
    for (std::size_t k = 0; k <= layers; ++k) f.next();
  }
  tokens(f, f.next(), kuihan_item(12), {{0, kAlphaNormal, 1}, {1, kAlphaSeismic, 1}});
  kuihan_piles(f, piles);
  // The limit-state data, which CAL_FILE.DAT holds apart, stand before item 14 otherwise.
  if (f.number(i8, 2) == 1) {
    tokens(f, f.next(), kuihan_item(14),
           {{0, kWeightPush, 0, zero_or_one}, {1, kWeightPull, 0, zero_or_one}});
  }
}

}  // namespace

void state_gogan_cal(std::vector<StatedValue>& out) {
  state_file(out, "GOGAN.CAL", read_gogan_values);
}

void state_kuihan_cal(std::vector<StatedValue>& out) {
  state_file(out, "KUIHAN.CAL", read_kuihan_values);
}
