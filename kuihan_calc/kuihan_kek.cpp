/*
 * Writes the pile check results as text records and reads them back into the same structure.
 * Writer and reader must keep the same line and token order, because the reader takes values by
 * position and never looks at the "$" headings. The pile count in the first line governs every
 * per-pile block, and joint_method decides whether a switches line stands before the joint blocks.
 * Reals are printed with six decimals, so a value read back is no finer than that.
 */
#include "kuihan_kek.h"

#include "readers.h"

namespace {

// The labels of the four joint lines by form and case count.
const char* const kAllowableLabels[4] = {"$ 垂直支圧応力度\n", "$ 押抜き・引抜きせん断応力度\n",
                                         "$ 水平支圧応力度\n", "$ 水平方向押抜きせん断応力度\n"};
const char* const kLimitStateLabels[4] = {"$ 押抜き・引抜きせん断\n", "$ 押し込み力・引き抜き力\n",
                                          "$ 曲げモーメント\n", "$ 水平方向押抜きせん断\n"};

// Takes one data line per call and cuts N tokens from its front. Whatever follows the Nth token is
// dropped with the local line, so a longer line raises no error here.
template <std::size_t N>
std::array<double, N> read_values(TextReader& in, const std::string& item) {
  std::string line = require_line(in, item);
  std::array<double, N> v{};
  for (std::size_t k = 0; k < N; ++k) v[k] = token_double(line, in, item);
  return v;
}

template <std::size_t N>
std::array<int, N> read_integers(TextReader& in, const std::string& item) {
  std::string line = require_line(in, item);
  std::array<int, N> v{};
  for (std::size_t k = 0; k < N; ++k) v[k] = token_int(line, in, item);
  return v;
}

}  // namespace

// The first line carries only stresses.size(), yet the bearing, friction and joint loops run over
// their own vectors. All four need the same length, since read_kuihan_kek applies that one count
// to each block.
void write_kek_records(TextWriter& out, const kuihan_kek& k, int cases) {
  out.printf("%d %d %d %d %d\n", k.standard_switch, k.pile_type,
             static_cast<int>(k.stresses.size()), k.joint_method, k.pile_method);
  out.printf("%s\n", k.type_name.c_str());
  for (std::size_t i = 0; i < k.stresses.size(); ++i) {
    const KekStress& s = k.stresses[i];
    out.printf("$ 杭の応力 第%d杭\n", static_cast<int>(i) + 1);
    out.printf("$軸方向力\n%f %f\n", s.n[0], s.n[1]);
    out.printf("$軸方向圧縮\n%f 1.0 %f 1.0\n", s.ratio[0], s.ratio[1]);
    const auto& t = s.tension;
    out.printf("$軸方向引っ張り\n%f %f %f %f\n", t[0], t[1], t[2], t[3]);
    out.printf("$地表面変位・根入れ長[参考値]\n");
    const auto& g = s.ground;
    // For the design-standard method the two displacements give way to a pair of -999.9 markers,
    // which keeps the line at four values and lets the reader restore the flag.
    if (s.standard) {
      out.printf("-999.9 -999.9 %f %f\n", g[2], g[3]);
    } else {
      out.printf("%f %f %f %f\n", g[0], g[1], g[2], g[3]);
    }
  }
  out.printf("$杭頭変位量\n%f %f\n", k.head_displacement[0], k.head_displacement[1]);
  for (std::size_t i = 0; i < k.bearing.size(); ++i) {
    const KekBearing& b = k.bearing[i];
    out.printf("$ 支持力に対する検討 第%d杭\n", static_cast<int>(i) + 1);
    out.printf("$ 軸力SW\n%d %d %d\n", b.flags[0], b.flags[1], b.flags[2]);
    out.printf("$押し込み力\n%f %f %f %f\n", b.push[0], b.push[1], b.push[2], b.push[3]);
    out.printf("$引き抜き力\n%f %f %f %f\n", b.pull[0], b.pull[1], b.pull[2], b.pull[3]);
  }
  out.printf("$ 負の周辺摩擦\n");
  for (const KekNegativeFriction& n : k.negative_friction) {
    out.printf("%f %f\n%f %f\n", n.bearing[0], n.bearing[1], n.steel[0], n.steel[1]);
  }
  const bool allowable = k.joint_method == 1;
  const bool two = cases == 2;
  // The reader repeats this joint_method test to know whether the line is there, so both
  // conditions have to change together.
  if (!allowable) {
    const auto& s = k.switches;
    out.printf("%d %d %d %d\n", s[0], s[1], s[2], s[3]);
  }
  for (std::size_t i = 0; i < k.joints.size(); ++i) {
    const KekJoint& j = k.joints[i];
    out.printf("$ 杭とフーチングの結合部の検討 第%d杭\n", static_cast<int>(i) + 1);
    const auto& c = j.condition;
    // With one case the seismic half is padded with zeros, because the reader asks for four tokens
    // whatever the case count.
    if (two) {
      out.printf("$ 計算条件\n%d %d %d %d\n", c[0], c[1], c[2], c[3]);
    } else {
      out.printf("$ 計算条件\n%d %d 0 0\n", c[0], c[1]);
    }
    for (int l = 0; l < 4; ++l) {
      const auto& v = j.lines[l];
      // The two-case limit-state form names its punching line as the allowable-stress form does.
      const char* label = allowable ? kAllowableLabels[l] : kLimitStateLabels[l];
      if (!allowable && two && l == 0) label = kAllowableLabels[1];
      out.printf("%s", label);
      // The first limit-state line holds ratios: only v[0] and v[2] are taken from the record, and
      // the limit is printed as a fixed 1.0. After reading, v[1] and v[3] therefore hold 1.0 or,
      // for the missing case, 0.
      if (!allowable && l == 0) {
        if (two) {
          out.printf("%f 1.0 %f 1.0\n", v[0], v[2]);
        } else {
          out.printf("%f 1.0 0 0\n", v[0]);
        }
      } else if (two) {
        out.printf("%f %f %f %f\n", v[0], v[1], v[2], v[3]);
      } else {
        out.printf("%f %f 0 0\n", v[0], v[1]);
      }
    }
  }
}

// Follows the writer's order block by block: all stresses, then all bearings, then all friction
// pairs, then all joints, not pile by pile.
kuihan_kek read_kuihan_kek(TextReader& in) {
  kuihan_kek k;
  std::string head = require_line(in, "先頭行");
  k.standard_switch = token_int(head, in, "基準SW");
  k.pile_type = token_int(head, in, "杭種");
  const int piles = token_int(head, in, "杭本数");
  k.joint_method = token_int(head, in, "結合部の照査方法");
  k.pile_method = token_int(head, in, "杭の計算方法");
  // The pile calculation writes at most 20 piles.
  if (piles < 0 || piles > 20) bad_input(in, "杭本数 " + std::to_string(piles) + " が不正です");
  std::string name = require_line(in, "杭種名");
  k.type_name = token_text(name);
  for (int i = 0; i < piles; ++i) {
    const std::string pile = "杭" + std::to_string(i + 1) + "の";
    KekStress s;
    s.n = read_values<2>(in, pile + "軸方向力");
    // Columns 1 and 3 are the printed limits and are dropped: "0.8 1.0 0.9 1.0" leaves the ratios
    // 0.8 and 0.9.
    const auto ratio = read_values<4>(in, pile + "軸方向圧縮");
    s.ratio = {ratio[0], ratio[2]};
    s.tension = read_values<4>(in, pile + "軸方向引っ張り");
    s.ground = read_values<4>(in, pile + "地表面変位・根入れ長");
    // An exact comparison fits here because the writer prints the marker as the literal -999.9;
    // both values must match before the pile counts as design-standard.
    s.standard = s.ground[0] == -999.9 && s.ground[1] == -999.9;
    k.stresses.push_back(s);
  }
  k.head_displacement = read_values<2>(in, "杭頭変位量");
  for (int i = 0; i < piles; ++i) {
    const std::string pile = "杭" + std::to_string(i + 1) + "の";
    KekBearing b;
    b.flags = read_integers<3>(in, pile + "軸力SW");
    b.push = read_values<4>(in, pile + "押し込み力");
    b.pull = read_values<4>(in, pile + "引き抜き力");
    k.bearing.push_back(b);
  }
  for (int i = 0; i < piles; ++i) {
    const std::string pile = "杭" + std::to_string(i + 1) + "の負の周辺摩擦";
    KekNegativeFriction n;
    // Each pile has two friction lines under one heading, bearing before steel, so the order of
    // these calls tells them apart.
    n.bearing = read_values<2>(in, pile);
    n.steel = read_values<2>(in, pile);
    k.negative_friction.push_back(n);
  }
  if (k.joint_method != 1) k.switches = read_integers<4>(in, "照査SW");
  for (int i = 0; i < piles; ++i) {
    const std::string pile = "杭" + std::to_string(i + 1) + "の結合部";
    KekJoint j;
    j.condition = read_integers<4>(in, pile + "計算条件");
    for (int l = 0; l < 4; ++l) j.lines[l] = read_values<4>(in, pile);
    k.joints.push_back(j);
  }
  // A line left over means the blocks above were read out of step (a repeated or foreign line).
  std::string rest;
  if (read_line_skip_dollar(rest, in)) bad_input(in, "最後の杭の結合部の後に余分な行があります");
  return k;
}
