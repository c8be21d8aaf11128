/*
 * Writes the pile check results as KUIHAN.KEK and reads the same layout back into one kuihan_kek.
 * Both directions follow one sequence: header and type name, stresses per pile, head displacement,
 * bearing, negative friction, the switches of limit-state joints, then the joints per pile. The
 * reader passes over label lines, so only the order and width of the value lines tie the two sides
 * together, and a change to one needs the same change in the other. The announced pile count is
 * the size of `stresses`; the other per-pile lists must have the same length to be read back.
 */
#include "kuihan_kek.h"

#include <type_traits>

#include "common/readers.h"

namespace {

// The labels of the four joint lines by form and case count.
const char* const kAllowableLabels[4] = {"$ 垂直支圧応力度\n", "$ 押抜き・引抜きせん断応力度\n",
                                         "$ 水平支圧応力度\n", "$ 水平方向押抜きせん断応力度\n"};
// Indexed like KekJoint::lines, so the order of the labels must follow the order of the checks
// there.
const char* const kLimitStateLabels[4] = {"$ 押抜き・引抜きせん断\n", "$ 押し込み力・引き抜き力\n",
                                          "$ 曲げモーメント\n", "$ 水平方向押抜きせん断\n"};

// The next line that is not a label, with one value for each slot.
template <class T, std::size_t N>
std::array<T, N> read_line(TextReader& in, const std::string& item) {
  // The caller's N decides how many values are taken from the line, and one item text serves for
  // all of them in messages.
  std::string line = require_line(in, item);
  std::array<T, N> v{};
  for (T& slot : v) {
    if constexpr (std::is_same_v<T, int>) {
      slot = token_int(line, in, item);
    } else {
      // No pile's value comes near the bound: a larger one is a damaged file.
      slot = bounded_real(token_double(line, in, item), in, item);
    }
  }
  return v;
}

// Piles are indexed from 0 in the code and numbered from 1 in messages: i = 0 gives 第1杭.
std::string pile_label(const char* block, int i) {
  return std::string(block) + " 第" + std::to_string(i + 1) + "杭";
}

// The pile count goes out separately because kuihan_kek has no field for it; the sizes of its
// lists carry it. A count of 0 is accepted and leaves the lists empty.
void read_header(TextReader& in, kuihan_kek& k, int& piles) {
  const auto head = read_line<int, 5>(in, "ヘッダー");
  k.standard_switch = head[0];
  k.pile_type = head[1];
  piles = head[2];
  k.joint_method = head[3];
  k.pile_method = head[4];
  if (piles < 0) bad_input(in, "杭の本数が負です");
  std::string line = require_line(in, "杭種名");
  k.type_name = token_text(line, in, "杭種名");
  if (k.type_name.size() > kPileTypeNameBytes) {
    bad_input(in, "杭種名が " + std::to_string(kPileTypeNameBytes) + " バイトを超えています");
  }
}

KekStress read_stress(TextReader& in, int i) {
  const std::string label = pile_label("杭の応力", i);
  KekStress s;
  s.n = read_line<double, 2>(in, label + " 軸方向力");
  s.compression = read_line<double, 4>(in, label + " 軸方向圧縮");
  s.tension = read_line<double, 4>(in, label + " 軸方向引っ張り");
  s.ground = read_line<double, 4>(in, label + " 地表面変位・根入れ長");
  // The writer prints the mark as the literal text -999.9, which parses to the same double as this
  // constant, so exact comparison works. Both cases must carry it.
  s.standard = s.ground[0] == -999.9 && s.ground[1] == -999.9;
  return s;
}

KekBearing read_bearing(TextReader& in, int i) {
  const std::string label = pile_label("支持力", i);
  KekBearing b;
  b.flags = read_line<int, 3>(in, label + " 軸力SW");
  b.push = read_line<double, 4>(in, label + " 押し込み力");
  b.pull = read_line<double, 4>(in, label + " 引き抜き力");
  return b;
}

// Two lines per pile without a pile number in the file; only their order assigns them.
KekNegativeFriction read_negative_friction(TextReader& in, int i) {
  const std::string label = pile_label("負の周面摩擦力", i);
  KekNegativeFriction n;
  n.bearing = read_line<double, 2>(in, label + " 検討1");
  n.steel = read_line<double, 2>(in, label + " 検討2");
  return n;
}

KekJoint read_joint(TextReader& in, int i) {
  const std::string label = pile_label("結合部の検討", i);
  KekJoint j;
  j.condition = read_line<int, 4>(in, label + " 計算条件");
  // All four lines have four values in either form, since a one-case run pads them with zeros. The
  // reader therefore needs no case count.
  for (int l = 0; l < 4; ++l) {
    j.lines[l] = read_line<double, 4>(in, label + " 検討" + std::to_string(l + 1));
  }
  return j;
}

}  // namespace

// `cases` affects only the joint blocks; stress and bearing lines are written with both cases in
// any run.
void write_kek_records(TextWriter& out, const kuihan_kek& k, int cases) {
  out.printf("%d %d %d %d %d\n", k.standard_switch, k.pile_type,
             static_cast<int>(k.stresses.size()), k.joint_method, k.pile_method);
  out.printf("%s\n", k.type_name.c_str());
  for (std::size_t i = 0; i < k.stresses.size(); ++i) {
    const KekStress& s = k.stresses[i];
    out.printf("$ 杭の応力 第%d杭\n", static_cast<int>(i) + 1);
    out.printf("$軸方向力\n%f %f\n", s.n[0], s.n[1]);
    // The limits at [1] and [3] are written as fixed text, whatever the record holds there.
    out.printf("$軸方向圧縮\n%f 1.0 %f 1.0\n", s.compression[0], s.compression[2]);
    const auto& t = s.tension;
    out.printf("$軸方向引っ張り\n%f %f %f %f\n", t[0], t[1], t[2], t[3]);
    out.printf("$地表面変位・根入れ長[参考値]\n");
    const auto& g = s.ground;
    // Writes the mark that read_stress turns back into `standard`; the embedment levels after it
    // remain real values.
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
  // Method 1 is the allowable-stress form. Any other method adds the switch line, and
  // read_kuihan_kek uses the same test to expect it.
  const bool allowable = k.joint_method == 1;
  const bool two = cases == 2;
  if (!allowable) {
    const auto& s = k.switches;
    out.printf("%d %d %d %d\n", s[0], s[1], s[2], s[3]);
  }
  for (std::size_t i = 0; i < k.joints.size(); ++i) {
    const KekJoint& j = k.joints[i];
    out.printf("$ 杭とフーチングの結合部の検討 第%d杭\n", static_cast<int>(i) + 1);
    const auto& c = j.condition;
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
      // The first limit-state line is a ratio against a fixed limit: ratios 0.8 and 0.9 give
      // "0.800000 1.0 0.900000 1.0", and with one case the second pair becomes "0 0".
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

kuihan_kek read_kuihan_kek(const char* missing) {
  TextReader in;
  in.open_or_fatal("KUIHAN.KEK", missing, WrittenBy::suite);
  kuihan_kek k;
  int piles = 0;
  read_header(in, k, piles);
  // Each kind of block is read for all piles before the next kind starts, as the writer lays them
  // out; one loop over the piles reading everything would mix up the blocks.
  for (int i = 0; i < piles; ++i) k.stresses.push_back(read_stress(in, i));
  k.head_displacement = read_line<double, 2>(in, "杭頭変位量");
  for (int i = 0; i < piles; ++i) k.bearing.push_back(read_bearing(in, i));
  for (int i = 0; i < piles; ++i) k.negative_friction.push_back(read_negative_friction(in, i));
  if (k.joint_method != 1) k.switches = read_line<int, 4>(in, "結合部の検討 検討SW");
  for (int i = 0; i < piles; ++i) k.joints.push_back(read_joint(in, i));
  // Data beyond the last block belongs to no pile or check this file announces.
  if (data_line_follows(in)) bad_input(in, "最後のデータの後ろにも行があります");
  in.close();
  return k;
}
