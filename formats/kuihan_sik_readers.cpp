/*
 * Takes the sections of KUIHAN.SIK off a TextReader line by line and fills the records the writers
 * use, one function per section. Nothing searches for a section: the next unread line is taken as
 * the one expected, so the functions have to be called in the order the sections stand in the
 * file. The header comes first, as it sets the global `rounding_rule` and yields the case and pile
 * counts. Some sections carry their own row count; those taking `pile_count` or `case_count`
 * depend on the header's, and a wrong one shifts everything read after it. Vectors are emptied
 * before they are filled, so a record can be reused for the next block.
 */
#include "kuihan_sik_readers.h"

#include "common/readers.h"
#include "common/rounding.h"

namespace {

// One line gives exactly N values, N being the size of the record's array. Each `token_double`
// call takes its token off the front of `line`, so the loop order is the file order; tokens after
// the Nth are not looked at.
template <std::size_t N>
std::array<double, N> read_values(TextReader& in, const std::string& item) {
  std::string line = require_line(in, item);
  std::array<double, N> v{};
  for (double& x : v) x = token_double(line, in, item);
  return v;
}

// Values the report draws (levels, positions, the moment table): bounded like every input real,
// so that no figure coordinate or axis leaves the page's number range.
template <std::size_t N>
std::array<double, N> read_drawn_values(TextReader& in, const std::string& item) {
  std::array<double, N> v = read_values<N>(in, item);
  for (double& x : v) x = bounded_real(x, in, item);
  return v;
}

// The one-token form of `read_drawn_values`, for lines that mix drawn values with integers or with
// reals that are not drawn.
double drawn_double(std::string& line, TextReader& in, const std::string& item) {
  return bounded_real(token_double(line, in, item), in, item);
}

template <std::size_t N>
std::array<int, N> read_integers(TextReader& in, const std::string& item) {
  std::string line = require_line(in, item);
  std::array<int, N> v{};
  for (int& x : v) x = token_int(line, in, item);
  return v;
}

// The values a line holds, at most `most`: lines whose trailing values a writer leaves out by
// method (the absent ones read 0 where they are used).
std::vector<double> read_present_values(TextReader& in, std::size_t most, const std::string& item) {
  std::string line = require_line(in, item);
  std::vector<double> v;
  // Ends because each token read shortens `line`. With `most` 5, a line of three values gives a
  // vector of three and a blank line an empty one, so the size has to be checked before an element
  // is used.
  while (v.size() < most && !blanks_only(line)) {
    v.push_back(token_double(line, in, item));
  }
  return v;
}

// Five lines make one case. The first and the last are read token by token because an integer
// shares the line with reals; the three between are plain rows of 4, 5 and 10 values.
void read_stress_case(TextReader& in, SikStress& s) {
  const std::string item = "杭の応力";
  std::string line = require_line(in, item);
  s.pile = token_int(line, in, item);
  for (double& x : s.line1) x = token_double(line, in, item);
  s.line2 = read_values<4>(in, item);
  s.line3 = read_values<5>(in, item);
  s.table = read_values<10>(in, item + " 許容応力度表");
  line = require_line(in, item + " 継手");
  s.joint_flag = token_int(line, in, item + " 継手");
  s.efficiency = token_double(line, in, item + " 継手");
}

// Calls `read_one` n times in file order, each call consuming one record's lines. A negative n
// would pass as an empty list and leave the rows unread, which is why callers taking n from an
// integer head check its sign first.
template <class Row, class Read>
void read_rows(std::vector<Row>& rows, int n, Read read_one) {
  rows.clear();
  for (int k = 0; k < n; ++k) rows.push_back(read_one());
}

// The pages of the joint chapter go through the header's cases.
int osnk_case_count(TextReader& in, int case_count, const std::string& item) {
  const int count = read_count_item(in, item + " ケース数");
  if (count != case_count) bad_input(in, item + " のケース数がケース数と異なります");
  return count;
}

}  // namespace

// Fields are known only by their place on the line. Values that are not kept are still taken off
// it, since leaving out such a call would shift the fields after it. The counts line that follows
// `gaibu` is read here too.
void read_kuihan_sik_header(TextReader& in, gaibu& g, SikCounts& counts) {
  const std::string item = "ヘッダー(gaibu)";
  std::string line = require_line(in, item);
  g.rounding_rule = token_int(line, in, item);
  // Sets the global as well as the record, so the file's own rule is in force for whatever rounds
  // after this point.
  rounding_rule = g.rounding_rule;
  g.reference_level = drawn_double(line, in, item);
  g.c_ref_depth = token_double(line, in, item);
  g.standard_switch = token_int(line, in, item);
  g.joint_method = token_int(line, in, item);
  token_double(line, in, item);  // the reference level again
  g.row_end = drawn_double(line, in, item);
  line = require_line(in, item);
  g.offset = drawn_double(line, in, item);
  g.item7[0] = token_double(line, in, item);
  g.item7[1] = token_double(line, in, item);
  g.service_life = token_int(line, in, item);
  g.corrosion_rate = token_double(line, in, item);
  g.corrosion = token_double(line, in, item);
  g.pile_method = token_int(line, in, item);
  if (g.pile_method < 1 || g.pile_method > 3) bad_input(in, "杭の計算方法が 1 から 3 にありません");
  line = require_line(in, item);
  g.e_mantissa = token_double(line, in, item);
  g.e_exponent = token_double(line, in, item);
  g.item9 = token_int(line, in, item);
  g.driving_method = token_int(line, in, item);
  line = require_line(in, item);
  token_double(line, in, item);  // never set
  g.slope_deg = token_double(line, in, item);
  line = require_line(in, item);
  g.nkbr_sri = token_int(line, in, item);
  g.friction_rule = token_int(line, in, item);
  token_double(line, in, item);  // never set
  g.tip_condition = token_int(line, in, item);
  token_int_or_zero(line, in, item);  // always 1, not read: it may be left off
  line = require_line(in, item);
  g.pile_type = token_int(line, in, item);
  g.corrosion_mark = token_int(line, in, item);
  g.type_name = token_text(line, in, item);
  g.sigma_ck = read_double_item(in, item);

  const std::string count_item = "ケース数と杭本数";
  line = require_line(in, count_item);
  counts.cases = token_int(line, in, count_item);
  // Records such as `PileConstant::protrusion` have places for two cases only.
  if (counts.cases != 1 && counts.cases != 2) bad_input(in, "ケース数が 1 でも 2 でもありません");
  counts.piles = token_count(line, in, count_item);
  counts.connected = token_int(line, in, count_item);
}

void read_h_section_properties(TextReader& in, int pile_count, std::vector<HSectionRow>& rows) {
  rows.clear();
  for (int i = 0; i < pile_count; ++i) {
    const auto v = read_values<7>(in, "H形鋼の断面性能");
    rows.push_back({{v[0], v[1], v[2], v[3]}, v[4], v[5], v[6]});
  }
}

void read_section_properties(TextReader& in, int pile_count, std::vector<SectionRow>& rows) {
  const std::string item = "杭の断面性能";
  rows.clear();
  for (int i = 0; i < pile_count; ++i) {
    std::string line = require_line(in, item);
    SectionRow r;
    r.mark = token_int(line, in, item);
    // Bounded as a drawn value because in the connected-pile blocks this place holds a level, not
    // a diameter.
    r.d_or_level = drawn_double(line, in, item);
    r.t_mm = token_double(line, in, item);
    r.a_cm2 = token_double(line, in, item);
    r.i_cm4 = token_double(line, in, item);
    r.z_cm3 = token_double(line, in, item);
    r.grade = token_int(line, in, item);
    rows.push_back(r);
  }
}

void read_collapse_angles(TextReader& in, SikCollapse& c) {
  const std::string item = "崩壊角";
  c.rows.clear();
  c.points.clear();
  const int rows = read_count_item(in, item + " 層数");
  for (int k = 0; k < rows; ++k) c.rows.push_back(read_drawn_values<5>(in, item));
  // The number of points shares its line with `protrusion_rule`, so both are taken before the
  // first point is read.
  std::string line = require_line(in, item + " 点数");
  const int points = token_count(line, in, item + " 点数");
  c.protrusion_rule = token_int(line, in, item);
  for (int k = 0; k < points; ++k) c.points.push_back(read_drawn_values<2>(in, item + " 座標"));
}

void read_pile_specs(TextReader& in, int pile_count, SikPileConstants& c) {
  const std::string item = "杭の諸定数";
  c.piles.clear();
  for (int i = 0; i < pile_count; ++i) {
    std::string line = require_line(in, item);
    PileConstant p;
    p.length = drawn_double(line, in, item);
    p.protrusion[0] = drawn_double(line, in, item);
    p.protrusion[1] = drawn_double(line, in, item);
    p.position = drawn_double(line, in, item);
    p.batter = drawn_double(line, in, item);
    p.per_row = token_int(line, in, item);
    p.from_reference = token_double(line, in, item);
    c.piles.push_back(p);
  }
  // One closing line for the whole group follows the pile lines.
  const auto totals = read_values<2>(in, item);
  c.sum = totals[0];
  c.centre = totals[1];
}

void read_superstructure(TextReader& in, SikSuperstructure& s) {
  const std::string item = "上部工構成";
  std::string line = require_line(in, item);
  // All three counts stand on the first line, ahead of the data they describe. The points are read
  // first, so the blocks and check points after them can be tested against `points`.
  const int points = token_count(line, in, item + " 座標数");
  const int blocks = token_count(line, in, item + " ブロック数");
  const int extra = token_count(line, in, item + " 検討点数");
  s = {};
  for (int k = 0; k < points; ++k) s.points.push_back(read_drawn_values<2>(in, item + " 座標"));
  // Indices are 0-based: with 4 points, 0 to 3 pass and 4 is rejected. This keeps every stored
  // index usable on `s.points` without another test.
  const auto point_index = [&](std::string& l, const std::string& what) {
    const int p = token_int(l, in, what);
    if (p < 0 || p >= points) bad_input(in, what + " が上部工の座標にありません");
    return p;
  };
  for (int b = 0; b < blocks; ++b) {
    SikBlock block;
    const int vertices = read_count_item(in, item + " ブロックの頂点数");
    line = require_line(in, item + " ブロックの頂点");
    // A block's vertices all stand on one line, so `line` is fetched once before the loop; the
    // check points below have a line each.
    for (int v = 0; v < vertices; ++v) {
      block.vertices.push_back(point_index(line, item + " ブロックの頂点"));
    }
    const auto label = read_drawn_values<2>(in, item + " ブロックの名称位置");
    block.label_x = label[0];
    block.label_y = label[1];
    s.blocks.push_back(block);
  }
  // The last check point is the origin, so an empty list would leave no origin to take.
  if (extra == 0) bad_input(in, item + " に原点がありません");
  for (int k = 0; k < extra; ++k) {
    line = require_line(in, item + " 検討点");
    s.extra.push_back(point_index(line, item + " 検討点"));
  }
}

void read_eccentricity(TextReader& in, int pile_count, SikEccentricity& e) {
  const std::string item = "杭群中心と合力の偏心距離";
  e.positions.clear();
  for (int i = 0; i < pile_count; ++i) {
    e.positions.push_back(bounded_real(read_double_item(in, item), in, item));
  }
  // The derived entries, such as x and e, are taken as the file has them and not recomputed from
  // MR, MD and V.
  e.values = read_values<8>(in, item);
}

void read_pile_elements(TextReader& in, std::vector<ElementRow>& rows) {
  const std::string item = "杭の要素";
  rows.clear();
  const int n = read_count_item(in, item + "数");
  for (int k = 0; k < n; ++k) {
    const auto v = read_values<3>(in, item);
    rows.push_back({v[0], v[1], v[2]});
  }
}

void read_average_beta(TextReader& in, SikAverageBeta& a) {
  const std::string item = "平均のβ";
  a.rows.clear();
  const int n = read_count_item(in, item + " 行数");
  for (int k = 0; k < n; ++k) a.rows.push_back(read_values<6>(in, item));
  // D and β of the whole pile close the block, after the rows they belong to.
  const auto closing = read_values<2>(in, item);
  a.d_mm = closing[0];
  a.beta = closing[1];
}

void read_spring_constants(TextReader& in, int pile_count,
                           std::vector<std::array<double, 5>>& springs) {
  springs.clear();
  for (int i = 0; i < pile_count; ++i) springs.push_back(read_values<5>(in, "杭のバネ常数"));
}

void read_pile_reactions(TextReader& in, int pile_count, SikReactions& r) {
  const std::string item = "杭反力と杭頭作用力";
  // The group's line comes before the pile lines and has six values against their eight.
  r.group = read_values<6>(in, item);
  r.piles.clear();
  for (int i = 0; i < pile_count; ++i) r.piles.push_back(read_values<8>(in, item));
}

// The pile number is 1-based here, while `SikStress::pile` is 0-based. Rows and maxima pass the
// bound for drawn values; `points` and `design` are read as plain numbers.
void read_moment_table(TextReader& in, SikMomentTable& t) {
  const std::string item = "１ｍおきのモーメント";
  std::string line = require_line(in, item);
  t.pile = token_int(line, in, item);
  const int n = token_count(line, in, item + " 点数");
  t.rows.clear();
  for (int k = 0; k < n; ++k) t.rows.push_back(read_drawn_values<6>(in, item));
  t.maximum = read_drawn_values<4>(in, item + " 最大モーメント");
  t.points = read_values<5>(in, item);
  t.design = read_values<3>(in, item + " 設計モーメント");
}

// Reads one pile's block, so it is called once per pile. The row count may differ from pile to
// pile and stands at the head of each block.
void read_embedment(TextReader& in, SikEmbedment& e) {
  const std::string item = "根入れ長";
  e.rows.clear();
  const int n = read_count_item(in, item + " 行数");
  for (int k = 0; k < n; ++k) e.rows.push_back(read_values<7>(in, item));
  e.closing = read_drawn_values<7>(in, item);
}

void read_vertical_forces(TextReader& in, SikVertical& v) {
  const std::string item = "各杭に作用する鉛直力";
  std::string line = require_line(in, item);
  // The pile count comes from this section's own first line, ahead of the totals, and not from the
  // header.
  const int n = token_count(line, in, item + " 杭数");
  v.v = token_double(line, in, item);
  v.e_g = token_double(line, in, item);
  v.sum_x2 = token_double(line, in, item);
  v.piles.clear();
  for (int k = 0; k < n; ++k) v.piles.push_back(read_values<6>(in, item));
}

void read_horizontal_forces(TextReader& in, SikHorizontal& h) {
  const std::string item = "各杭に作用する水平力";
  std::string line = require_line(in, item);
  const int n = token_count(line, in, item + " 杭数");
  h.h = token_double(line, in, item);
  h.sum_k = token_double(line, in, item);
  h.piles.clear();
  for (int k = 0; k < n; ++k) h.piles.push_back(read_values<9>(in, item));
}

// Fills the one field `read_horizontal_forces` leaves untouched. Both have to be given the same
// record to complete it, and neither clears the other's part.
void read_displacement(TextReader& in, SikHorizontal& h) {
  h.displacement = read_values<3>(in, "変位量");
}

void read_stress_check(TextReader& in, SikStress& normal, SikStress& seismic) {
  // The empty line is the block's only marker. If an earlier section was read with too few or too
  // many lines, a non-blank line here reveals it before numbers land in the wrong fields.
  const std::string line = require_line(in, "杭の応力 空行");
  if (!blanks_only(line)) {
    bad_input(in, "杭の応力 の各杭の前に空行がありません");
  }
  read_stress_case(in, normal);
  read_stress_case(in, seismic);
}

// `driven` is not in the file: the caller supplies it and it does not alter the layout. `head`
// does: `head[2]` is the number of segment lines, and `head[3]` equal to 1 adds a second weight
// line and W. With 3 segments the block has 8 lines for a plain pile and 10 for a two-section one.
void read_bearing_data(TextReader& in, bool driven, SikBearing& b) {
  const std::string item = "支持力";
  b.driven = driven;
  b.head = read_integers<5>(in, item);
  if (b.head[2] < 0) bad_input(in, item + " 区間数が負です");
  read_rows(b.segments, b.head[2], [&] { return read_values<5>(in, item + " 区間"); });
  b.sums = read_values<2>(in, item + " 合計");
  b.tip = read_present_values(in, 5, item + " 先端");
  b.weights.clear();
  // Reset because W is read only for a two-section pile; a reused record would otherwise keep the
  // previous pile's value.
  b.w = 0.0;
  b.weights.push_back(read_values<6>(in, item + " 杭の重量"));
  if (b.head[3] == 1) {
    b.weights.push_back(read_values<6>(in, item + " 下杭の重量"));
    b.w = read_double_item(in, item + " 杭の重量");
  }
  b.last = read_values<6>(in, item);
}

// `head[4]` counts only the segments above the tip. The tip segment has its own line even when
// that count is 0, so a block has `head[4]` + 9 lines, 11 for two segments.
void read_nsf_data(TextReader& in, bool driven, SikNegativeFriction& n) {
  const std::string item = "負の周面摩擦";
  n.driven = driven;
  n.head = read_integers<6>(in, item);
  if (n.head[4] < 0) bad_input(in, item + " 区間数が負です");
  read_rows(n.segments, n.head[4], [&] { return read_values<5>(in, item + " 区間"); });
  n.tip_segment = read_values<5>(in, item + " 先端区間");
  n.sums = read_values<2>(in, item + " 合計");
  n.geometry = read_values<4>(in, item + " 杭径");
  n.tip_values = read_present_values(in, 4, item + " 先端");
  n.neg_f1 = read_values<3>(in, item);
  n.neg_f2 = read_values<4>(in, item);
  n.neg_f3 = read_values<2>(in, item);
  n.dims = read_values<4>(in, item);
}

void read_footing_kfk_data(TextReader& in, int pile_count, int case_count,
                           std::vector<std::pair<int, std::vector<SikJointAsd>>>& cases) {
  const std::string item = "押し抜きせん断力(許容応力度法)";
  const int count = osnk_case_count(in, case_count, item);
  cases.clear();
  for (int c = 0; c < count; ++c) {
    std::pair<int, std::vector<SikJointAsd>> one;
    one.first = read_int_item(in, item + " ケース番号");
    // Each pile has five lines. All are read before the direction is looked at, so the reader
    // stands at the next pile whichever branch is taken.
    read_rows(one.second, pile_count, [&] {
      SikJointAsd j;
      const auto kind = read_integers<2>(in, item);
      j.direction = kind[0];
      j.edge_flag = kind[1];
      j.stresses = read_values<3>(in, item);
      const auto shear = read_values<5>(in, item);
      const auto forces = read_values<4>(in, item);
      const auto geometry = read_values<5>(in, item);
      // The file holds values for both directions side by side and the record keeps one set.
      // Forces of 100 80 20 50 become {100, 20, 50} for direction 1 and {80, 20, 50} for direction
      // 2. Shear is picked likewise, and h comes from `geometry[2]` or `geometry[4]`. With another
      // direction these three arrays stay zero.
      if (j.direction == 1) {
        j.shear = {shear[0], shear[2], shear[3], shear[4]};
        j.forces = {forces[0], forces[2], forces[3]};
        j.geometry = {geometry[0], geometry[1], geometry[2], geometry[3]};
      } else if (j.direction == 2) {
        j.shear = {shear[1], shear[2], shear[3], shear[4]};
        j.forces = {forces[1], forces[2], forces[3]};
        j.geometry = {geometry[0], geometry[1], geometry[4], geometry[3]};
      }
      return j;
    });
    cases.push_back(std::move(one));
  }
}

// Pile dimensions, switches and factors common to all cases come first, then the cases. A case has
// its γi, ten load lines and 30 lines per pile, so 101 lines with three piles.
void read_footing_gkt_data(TextReader& in, int pile_count, int case_count, SikJointLsd& j) {
  const std::string item = "押し抜きせん断力(限界状態設計法)";
  const int count = osnk_case_count(in, case_count, item);
  read_rows(j.piles, pile_count, [&] { return read_values<6>(in, item + " 杭の寸法"); });
  j.switches = read_integers<4>(in, item + " 照査SW");
  j.member_factors = read_values<4>(in, item + " 部材係数");
  j.gamma_c = read_double_item(in, item + " γc");
  read_rows(j.cases, count, [&] {
    SikJointLsdCase lc;
    lc.gamma_i = read_double_item(in, item + " γi");
    for (auto& l : lc.loads) l = read_values<4>(in, item + " 荷重");
    read_rows(lc.piles, pile_count, [&] {
      SikJointLsdPile p;
      // Loads and factors alternate, one line of each per component, so the two arrays have to be
      // filled in the same pass.
      for (std::size_t k = 0; k < p.head.size(); ++k) {
        p.head[k] = read_values<3>(in, item + " 杭頭荷重");
        p.factors[k] = read_values<3>(in, item + " 荷重係数");
      }
      p.design = read_values<3>(in, item + " 設計値");
      p.condition = read_integers<3>(in, item);
      p.geometry = read_values<5>(in, item);
      p.forces = read_values<3>(in, item);
      p.betas = read_values<3>(in, item);
      p.strengths = read_values<4>(in, item);
      p.punching = read_values<2>(in, item);
      p.anchorage = read_values<2>(in, item);
      p.moment = read_values<2>(in, item);
      p.horizontal = read_values<2>(in, item);
      return p;
    });
    return lc;
  });
}
