/*
 * Turns the text of GOGAN.CAL into a GoganCal, section by section in the order of the file, and
 * stops with a message at input the later steps can't use. A LineTokens object holds one data line
 * and hands out its values from left to right, so the order of the calls is the layout of the
 * file. Each section leans on earlier ones: the header gives the levels that points and soil
 * layers are measured against, blocks and check points index the outline points, and check points
 * name blocks. Single values are checked where they are read, relations between levels, layers and
 * check points at the end.
 */
#include "gogan_cal.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "common/frame.h"
#include "common/readers.h"
#include "common/rounding.h"
#include "common/textfile.h"
#include "numeric/levels.h"
#include "polygon.h"

namespace {

// This program's wording of an unclosed quote, for every token of the file.
const char* const kQuote = kUnmatchedQuoteKuihan;

// The tokens of one data line, each checked as it is taken: a value the program uses must be there
// (the file's layout lets no line end early).
class LineTokens {
 public:
  // Construction takes the next data line from the reader. The scopes in the callers therefore
  // stand for lines of the file, and creating an object too early or too late shifts what follows.
  LineTokens(TextReader& in, const std::string& line_label)
      : in_(in), label_(line_label), line_(require_line(in, line_label)) {}

  int integer(const std::string& item) { return token_int(line_, in_, label(item), kQuote); }
  double real(const std::string& item) {
    return bounded_real(token_double(line_, in_, label(item), kQuote), in_, label(item));
  }
  // A header value that a later step divides by or multiplies every load with, bounded by what it
  // can be.
  double real_in(const std::string& item, double low, double high) {
    return real_in_range(real(item), low, high, in_, label(item));
  }
  std::string text(const std::string& item) { return token_text(line_, in_, label(item), kQuote); }
  // The limit counts bytes, not characters, so a Japanese name has fewer characters than the
  // number suggests. A name of exactly max_bytes passes.
  std::string name(const std::string& item, std::size_t max_bytes) {
    std::string token = text(item);
    if (token.size() > max_bytes) {
      bad_input(in_, label(item) + " \"" + token + "\" が " + std::to_string(max_bytes) +
                         " バイトを超えています");
    }
    return token;
  }
  // Taken as text, so the unused value needn't be a number. If the line ends here, the refusal
  // comes from the next value that is used and names that one.
  void skip() { text("予備の値"); }
  std::string label(const std::string& item) const { return label_ + "の" + item; }
  TextReader& in() { return in_; }

 private:
  // Borrowed, so the reader must outlive this object.
  TextReader& in_;
  std::string label_;
  std::string line_;
};

// Both ends are allowed: for 0 to 20, 20 passes and 21 is refused. Callers without an upper limit
// pass INT_MAX.
void refuse_range(TextReader& in, const std::string& label, int n, int low, int high) {
  if (n < low || n > high) {
    bad_input(in, label + " " + std::to_string(n) + " が " + std::to_string(low) + " から " +
                      std::to_string(high) + " の範囲にありません");
  }
}

int read_count(TextReader& in, const std::string& label, int low, int high) {
  const int n = read_int_item(in, label);
  // Checked before the caller loops on the count, so a negative or too large one never starts
  // reading items.
  refuse_range(in, label, n, low, high);
  return n;
}

// A 1-based outline point number, kept 0-based.
int point_number(LineTokens& tokens, const std::string& item, std::size_t point_count) {
  const int number = tokens.integer(item);
  // The range is tested on the number as given, so the message shows what stands in the file. With
  // 8 points, 8 passes and becomes index 7, while 9 and 0 are refused.
  refuse_range(tokens.in(), tokens.label(item), number, 1, static_cast<int>(point_count));
  return number - 1;
}

// Codes other than 1 and 2 aren't refused; they fall through to 1.
int map_pile_method(int given) {
  if (given == 1) return 2;
  if (given == 2) return 3;
  return 1;
}

void read_header(TextReader& in, GoganSettings& s) {
  {
    LineTokens line(in, "1行目");
    // Goes into the program-wide variable, not into s, so reading a file changes the rounding of
    // whatever runs after it in the process.
    rounding_rule = line.integer("丸め方法");
  }
  {
    LineTokens line(in, "2行目");
    s.case_count = line.integer("ケース数");
    line.skip();
    s.kajyuu_form = line.integer("荷重ファイルの形式");
    s.surcharge_switch = line.integer("上載荷重の扱い");
    line.skip();
    s.seismic_clay_rule = line.integer("地震時粘性土土圧の採用");
    s.pile_method = map_pile_method(line.integer("杭の計算方法"));
    s.normal_clay_rule = line.integer("常時粘性土土圧の採用");
    // Only the normal case, or both, can be laid out in GOGAN.SIK.
    if (s.case_count != 1 && s.case_count != 2) {
      bad_input(in, line.label("ケース数") + " " + std::to_string(s.case_count) +
                        " は扱えません(1:常時 または 2:常時と地震時)");
    }
  }
  // Below a pile's own width, or beyond any pile-row spacing, B is not a width a pile carries.
  s.pile_share_width = LineTokens(in, "3行目").real_in("杭の負担幅", 0.1, 100.0);
  double hwl = 0.0, lwl = 0.0, rwl = 0.0;
  {
    LineTokens line(in, "4行目");
    s.gamma_water = line.real_in("水の単位体積重量", kGammaWaterLow, kGammaWaterHigh);
    hwl = line.real("H.W.L.");
    lwl = line.real("L.W.L.");
    rwl = line.real("R.W.L.");
  }
  double z_ref = 0.0;
  {
    LineTokens line(in, "5行目");
    line.skip();
    s.platform_bottom_level = line.real("棚底面高");
    s.reference_level = line.real("地表面天端高");
    s.sea_bottom_level = line.real("海底面高");
    z_ref = line.real("粘着力の基準高");
  }
  {
    LineTokens line(in, "6行目");
    s.surcharge_x = line.real("上載荷重の開始位置");
    s.surcharge[0] = line.real("常時上載荷重");
    s.surcharge[1] = line.real("地震時上載荷重");
  }
  {
    LineTokens line(in, "7行目");
    // These three must still be taken, or kh would get the first of them.
    for (int k = 0; k < 3; ++k) line.skip();
    s.kh = line.real("設計震度");
  }
  {
    LineTokens line(in, "8行目");
    s.seismic_method = line.integer("見かけの震度の算出方法");
    refuse_range(in, line.label("見かけの震度の算出方法"), s.seismic_method, 0, 3);
    s.kd_given = line.real("見かけの震度");
    s.kd_rounding = line.integer("見かけの震度の丸め");
    s.niken_no_overburden = line.integer("二建式の上載土なしの扱い");
    s.niken_water_top = line.integer("二建式の水位の扱い");
    line.skip();
    s.rwl_top_code = line.integer("残留水位位置の震度");
    s.clay_angle_normal = line.real("常時粘性土崩壊角");
    s.clay_angle_fallback = line.real("地震時粘性土崩壊角");
  }
  {
    LineTokens line(in, "9行目");
    s.hydro_switch = line.integer("動水圧");
    s.clay_rule_a = line.integer("粘性土規則A");
    s.clay_rule_b = line.integer("粘性土規則B");
  }
  // A depth is the reference level minus the level. With +3.00 as reference, R.W.L. +0.67 lies at
  // 2.33 and a sea bottom of -7.50 at 10.5, which puts clay_bound_depth at 20.5. A level above the
  // reference gives a negative depth.
  const double ref = s.reference_level;
  s.z_ref_depth = level_to_depth(ref, z_ref);
  s.hwl_depth = level_to_depth(ref, hwl);
  s.lwl_depth = level_to_depth(ref, lwl);
  s.rwl_depth = level_to_depth(ref, rwl);
  s.platform_bottom_depth = level_to_depth(ref, s.platform_bottom_level);
  s.clay_bound_depth = level_to_depth(ref, s.sea_bottom_level) + 10.0;
}

// Each force takes two lines, its name and then its values. A count of 0 gives an empty list and
// reads no further line.
std::vector<ExternalForce> read_forces(TextReader& in, const std::string& case_name) {
  const int n = read_count(in, case_name + "のその他外力の数", 0, kMaxForces);
  std::vector<ExternalForce> forces;
  for (int i = 0; i < n; ++i) {
    const std::string force = case_name + "のその他外力" + std::to_string(i + 1);
    ExternalForce f;
    f.name = LineTokens(in, force + "の名称行").name("名称", kForceNameBytes);
    LineTokens line(in, force + "の値の行");
    f.v = line.real("鉛直力");
    f.x = line.real("作用位置x");
    f.h = line.real("水平力");
    f.level = line.real("作用位置の高さ");
    f.kind = line.integer("種別");
    forces.push_back(f);
  }
  return forces;
}

// Needs the header first, since each point is compared with the platform bottom level. When
// several points lie on that level, the largest x stays as the rear corner.
void read_points(TextReader& in, GoganCal& cal) {
  const int n = read_count(in, "上部工座標の点数", 1, INT_MAX);
  GoganSettings& s = cal.settings;
  for (int i = 0; i < n; ++i) {
    LineTokens line(in, "上部工座標" + std::to_string(i + 1));
    ZhyPoint p;
    p.x = line.real("x");
    p.level = line.real("高さ");
    // Exact equality, as given: the corner must be a point of the platform bottom itself.
    if (p.level == s.platform_bottom_level) s.rear_corner_x = std::max(s.rear_corner_x, p.x);
    cal.zhy.push_back(p);
  }
}

void read_blocks(TextReader& in, GoganCal& cal) {
  // Read without read_count because a count below 1 has its own message; the range check further
  // down then acts on counts that are too high.
  const int n = read_int_item(in, "ブロック数");
  if (n < 1) {
    fatal_input(format("(ERROR)-計算するブロックの個数が０以下です.  n = %d", n),
                place_in(in, "ブロック数"));
  }
  refuse_range(in, "ブロック数", n, 1, kMaxBlocks);
  for (int i = 0; i < n; ++i) {
    const std::string label = "ブロック" + std::to_string(i + 1);
    Block b;
    LineTokens line(in, label + "の行");
    b.name = line.name("名称", kBlockNameBytes);
    b.gamma_1 = line.real("R.W.L.より上の単位体積重量");
    b.gamma_2 = line.real("水中単位体積重量");
    b.gamma_3 = line.real("R.W.L.より下の単位体積重量");
    b.label_x = line.real("名称位置x");
    b.label_level = line.real("名称位置の高さ");
    const int m = line.integer("頂点数");
    // There is no upper limit here. A count larger than the numbers on the vertex line is refused
    // when the first absent vertex is taken.
    refuse_range(in, line.label("頂点数"), m, 3, INT_MAX);
    LineTokens vertex_line(in, label + "の頂点番号の行");
    for (int k = 0; k < m; ++k) {
      b.vertices.push_back(
          point_number(vertex_line, "頂点" + std::to_string(k + 1), cal.zhy.size()));
    }
    // Clipping and decomposition walk the outline clockwise; a zero area weighs nothing.
    const double area2 = twice_signed_area(cal.zhy, b.vertices);
    // The value is twice the area, so the limit means 0.000001 in area, and fabs makes it hold for
    // either direction. An outline crossing itself into two equal lobes also ends here, because
    // their signed areas cancel.
    if (std::fabs(area2) < 2e-6) {
      bad_input(in,
                label + " \"" + b.name + "\" の外周の面積が 0 です(頂点の順序を確かめてください)");
    }
    if (!is_simple(cal.zhy, b.vertices)) {
      bad_input(in,
                label + " \"" + b.name + "\" の外周が交差しています(頂点の順序を確かめてください)");
    }
    // A positive value means counter-clockwise. The first vertex keeps its place and the rest are
    // reversed: 3, 2, 1, 0 becomes 3, 0, 1, 2.
    if (area2 > 0.0) std::reverse(b.vertices.begin() + 1, b.vertices.end());
    cal.blocks.push_back(std::move(b));
  }
}

bool block_exists(const std::vector<Block>& blocks, const std::string& name) {
  return std::any_of(blocks.begin(), blocks.end(), [&](const Block& b) { return b.name == name; });
}

// The number of lines read depends on nb, so this must follow the file exactly. Blocks have to be
// read already, both to check names and to fill in the full list.
CheckPoint read_check_point(TextReader& in, const GoganCal& cal, const std::string& label) {
  CheckPoint cp;
  int nb = 0;
  {
    LineTokens line(in, label + "の行");
    cp.point = point_number(line, "点番号", cal.zhy.size());
    nb = line.integer("関連ブロック数");
    refuse_range(in, line.label("関連ブロック数"), nb, 0, kMaxRelatedBlocks);
  }
  // With nb = 0 the file has no line of names. Trying to read one would swallow the face point
  // count.
  if (nb == 0) {
    for (const Block& b : cal.blocks) cp.related_blocks.push_back(b.name);
  } else {
    LineTokens line(in, label + "の関連ブロック名の行");
    for (int k = 0; k < nb; ++k) {
      const std::string name = line.name("ブロック名" + std::to_string(k + 1), kBlockNameBytes);
      if (!block_exists(cal.blocks, name)) {
        fatal_input(format("このブロック名は入力されていません. %s\n", name.c_str()),
                    place_in(in, line.label("ブロック名" + std::to_string(k + 1))));
      }
      cp.related_blocks.push_back(name);
    }
  }
  const int m = read_count(in, label + "の土圧作用面の点数", 1, kMaxFacePoints);
  {
    LineTokens line(in, label + "の土圧作用面の点番号の行");
    for (int k = 0; k < m; ++k) {
      cp.face_points.push_back(point_number(line, "点" + std::to_string(k + 1), cal.zhy.size()));
    }
  }
  cp.mu = LineTokens(in, label + "の静止摩擦係数の行").real("静止摩擦係数");
  return cp;
}

void read_check_points(TextReader& in, GoganCal& cal) {
  const int n = read_int_item(in, "検討点の数");
  // Tested before the general range check so that too many points get the message that explains
  // the limit. With a count of 1 the single check point is the whole platform.
  if (n > kMaxCheckPoints) {
    bad_input(in, format("検討点の数 %d: 結果ファイルと報告書に載せられる検討点は中間の検討点 %d "
                         "点と棚全体までです",
                         n, kMaxCheckPoints - 1));
  }
  refuse_range(in, "検討点の数", n, 1, kMaxCheckPoints);
  for (int i = 0; i < n; ++i) {
    cal.check_points.push_back(read_check_point(in, cal, "検討点" + std::to_string(i + 1)));
  }
}

// What the later steps need of the levels, refused here with what to change.
void check_levels(const GoganCal& cal) {
  // Runs after the soil is read: layers.back() needs at least one row, which the lower limit of 1
  // on the layer count ensures.
  const GoganSettings& s = cal.settings;
  const std::vector<LayerRow>& layers = cal.soil.rows;
  const double soil_bottom = layers.back().bottom;
  // Depths grow downwards, so the lower level is the larger depth. R.W.L. -0.10 against L.W.L.
  // 0.00 gives 3.10 > 3.00 and is refused; equal levels pass.
  if (s.rwl_depth > s.lwl_depth) {
    fatal(
        "(ERROR)-GOGAN.CAL: R.W.L. が L.W.L. より低くなっています. R.W.L. を L.W.L. 以上の高さに"
        "してください.");
  }
  // Applies to method 3 with hydro_switch 1. With other settings a sea bottom above L.W.L. is
  // accepted.
  if (s.seismic_method == 3 && s.hydro_switch == 1 &&
      level_to_depth(s.reference_level, s.sea_bottom_level) < s.lwl_depth) {
    fatal(
        "(ERROR)-GOGAN.CAL: 海底面が L.W.L. より高く, 動水圧の水深が負になります. 海底面を "
        "L.W.L. 以下にしてください.");
  }
  // An R.W.L. above the reference level has a negative depth and passes. With reference +3.00,
  // R.W.L. +2.50 and first layer top +2.00, the depths are 0.5 and 1.0, so it is refused; a gap of
  // up to 0.0001 is tolerated.
  if (s.rwl_depth >= 0.0 && s.rwl_depth < layers.front().top - 0.0001) {
    fatal(
        "(ERROR)-GOGAN.CAL: R.W.L. が地表面天端より低く最上層の上端より高い位置にあります. "
        "最上層の上端を R.W.L. 以上にしてください.");
  }
  if (s.rwl_depth >= soil_bottom) {
    fatal(
        "(ERROR)-GOGAN.CAL: R.W.L. が土層の下端より低い位置にあります. 土層を R.W.L. "
        "より下まで入力してください.");
  }
  // The seismic clay formula P1 divides by sin ζ and sin 2ζ.
  const bool clay =
      std::any_of(layers.begin(), layers.end(), [](const LayerRow& r) { return r.soil_kind != 1; });
  // Both sines are 0 at 0 degrees and sin 2ζ is 0 at 90, so the two ends are excluded. Rule 3 uses
  // P2 alone and needs no angle.
  if (clay && (s.seismic_clay_rule == 1 || s.seismic_clay_rule == 2) &&
      !(s.clay_angle_fallback > 0.0 && s.clay_angle_fallback < 90.0)) {
    fatal(
        format("(ERROR)-GOGAN.CAL: 8行目の地震時粘性土崩壊角 %.1f が 0 度と 90 度の間にありません. "
               "粘性土の地震時土圧に使う崩壊角を入力してください.",
               s.clay_angle_fallback));
  }
  for (std::size_t i = 0; i < cal.check_points.size(); ++i) {
    const bool whole = i + 1 == cal.check_points.size();
    const double depth =
        whole ? s.platform_bottom_depth
              : level_to_depth(s.reference_level,
                               cal.zhy[static_cast<std::size_t>(cal.check_points[i].point)].level);
    // Soil that ends exactly at the check point is refused too; there must be some below it. The
    // last check point is measured at the platform bottom, not at its own point.
    if (soil_bottom <= depth) {
      fatal(
          format("(ERROR)-GOGAN.CAL: 土層の下端(%.3f)が%sより高い位置にあります. 土層を"
                 "それより下まで入力してください.",
                 depth_to_level(s.reference_level, soil_bottom),
                 whole ? "棚底面" : format("検討点%zu", i + 1).c_str()));
    }
  }
}

}  // namespace

// Relies on the reference level being set and on the rows being empty, since it appends and
// compares each top with the last row present.
void read_soil_layers(TextReader& in, GoganCal& cal) {
  const double ref = cal.settings.reference_level;
  const int n = read_count(in, "土層数", 1, kMaxSoilLayers);
  std::vector<LayerRow>& rows = cal.soil.rows;
  for (int i = 0; i < n; ++i) {
    LineTokens line(in, "土層" + std::to_string(i + 1));
    LayerRow r;
    r.input_layer = i + 1;
    r.top = level_to_depth(ref, line.real("上端高"));
    r.gamma_sat = line.real("飽和単位体積重量");
    r.gamma_t = line.real("湿潤単位体積重量");
    r.gamma_sub = line.real("水中単位体積重量");
    r.soil_kind = line.integer("土質区分");
    r.phi = line.real("内部摩擦角");
    r.c0 = line.real("粘着力");
    r.c1 = line.real("粘着力の増加率");
    // Equal tops are refused as well, which keeps each thickness above 0.
    if (!rows.empty() && r.top <= rows.back().top) {
      bad_input(in, line.label("上端高") + " が上の層の上端より低くありません");
    }
    rows.push_back(r);
  }
  LineTokens bottom_line(in, "最下層の下端の行");
  const double bottom = level_to_depth(ref, bottom_line.real("最下層の下端高"));
  if (bottom <= rows.back().top) {
    bad_input(in, bottom_line.label("最下層の下端高") + " が最下層の上端より低くありません");
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The bottom is a copy of the next top, so neighbouring layers meet at exactly the same depth.
    // Tops +3.0, -4.0 and -12.0 over a bottom of -25.0 give depths 0, 7, 15 and 28, and
    // thicknesses 7, 8 and 13.
    rows[i].bottom = i + 1 < rows.size() ? rows[i + 1].top : bottom;
    rows[i].h = rows[i].bottom - rows[i].top;
  }
}

// Expects a newly built cal, because points, blocks, check points and layers are appended to what
// it holds.
void read_gogan_cal(TextReader& in, GoganCal& cal) {
  read_header(in, cal.settings);
  cal.gai_xy[0] = read_forces(in, "常時");
  // Read even when the case count is 1, since the section stands in the file either way.
  cal.gai_xy[1] = read_forces(in, "地震時");
  read_points(in, cal);
  read_blocks(in, cal);
  read_check_points(in, cal);
  read_soil_layers(in, cal);
  check_levels(cal);
}

// The index is 0-based and the printed number 1-based: of three check points, 0 and 1 are named 1
// and 2, and 2 is the whole platform.
std::string check_point_name(const GoganCal& cal, std::size_t i) {
  return i + 1 == cal.check_points.size() ? "棚全体" : format("検討点%zu", i + 1);
}

// Uses the level of the point itself, for the last check point too, where check_levels takes the
// platform bottom level.
double check_point_depth(const GoganCal& cal, std::size_t i) {
  const std::size_t point = static_cast<std::size_t>(cal.check_points[i].point);
  return level_to_depth(cal.settings.reference_level, cal.zhy[point].level);
}
