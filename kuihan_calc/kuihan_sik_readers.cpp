/*
 * Reads the result blocks back into the records that the writers print from, one function per
 * block. Headings are not checked, so the caller must call the functions in file order and know
 * which block comes next. Blocks that print their own count are looped by it; the others rely on
 * the pile_count passed in, such as the one read_kuihan_sik_header returns in its counts. List
 * readers clear their vectors first, so a record can be reused. The header reader also sets
 * rounding_rule, which outlives the call.
 */
#include "kuihan_sik_readers.h"

#include "readers.h"
#include "rounding.h"

namespace {

// Reads one line and takes its first N tokens; later tokens on that line are ignored. With N = 2,
// "1.5 2.0 9" gives 1.5 and 2.0.
template <std::size_t N>
std::array<double, N> read_values(TextReader& in, const std::string& item) {
  std::string line = require_line(in, item);
  std::array<double, N> v{};
  for (double& x : v) x = token_double(line, in, item);
  return v;
}

}  // namespace

// Each require_line call starts the next printed line, so the groups of token calls have to match
// the writer's lines exactly.
void read_kuihan_sik_header(TextReader& in, gaibu& g, SikCounts& counts) {
  const std::string item = "ヘッダー(gaibu)";
  std::string line = require_line(in, item);
  g.rounding_rule = token_int(line, in, item);
  // The file's rule is copied into the variable outside this function, so from here on every user
  // of that variable follows the file just read.
  rounding_rule = g.rounding_rule;
  g.reference_level = token_double(line, in, item);
  g.c_ref_depth = token_double(line, in, item);
  g.standard_switch = token_int(line, in, item);
  g.joint_method = token_int(line, in, item);
  token_double(line, in, item);  // the reference level again
  g.row_end = token_double(line, in, item);
  line = require_line(in, item);
  g.offset = token_double(line, in, item);
  g.item7[0] = token_double(line, in, item);
  g.item7[1] = token_double(line, in, item);
  g.service_life = token_int(line, in, item);
  g.corrosion_rate = token_double(line, in, item);
  g.corrosion = token_double(line, in, item);
  g.pile_method = token_int(line, in, item);
  // Accepts the three methods listed at KuihanCal::pile_method: finite piles, design-standard and
  // semi-infinite piles. A 0 or a 4 is refused before the rest of the header is read.
  if (g.pile_method < 1 || g.pile_method > 3) bad_input(in, "杭の計算方法が 1 から 3 にありません");
  line = require_line(in, item);
  g.e_mantissa = token_double(line, in, item);
  g.e_exponent = token_double(line, in, item);
  g.item9 = token_int(line, in, item);
  g.driving_method = token_int(line, in, item);
  line = require_line(in, item);
  // The token still has to be taken off the line, or slope_deg would receive the placeholder 0.0
  // in front of it.
  token_double(line, in, item);  // never set
  g.slope_deg = token_double(line, in, item);
  line = require_line(in, item);
  g.nkbr_sri = token_int(line, in, item);
  g.friction_rule = token_int(line, in, item);
  token_double(line, in, item);  // never set
  g.tip_condition = token_int(line, in, item);
  token_int(line, in, item);  // always 1
  line = require_line(in, item);
  g.pile_type = token_int(line, in, item);
  g.corrosion_mark = token_int(line, in, item);
  g.type_name = token_text(line);
  // sigma_ck stands alone on the last header line, after the line that ends with the type name.
  g.sigma_ck = read_double_item(in, item);

  const std::string count_item = "ケース数と杭本数";
  line = require_line(in, count_item);
  counts.cases = token_int(line, in, count_item);
  // The case count is 1 for normal only or 2 for normal and seismic; anything else is refused.
  if (counts.cases != 1 && counts.cases != 2) bad_input(in, "ケース数が 1 でも 2 でもありません");
  counts.piles = token_count(line, in, count_item);
  counts.connected = token_int(line, in, count_item);
}

// The first four values are the dimensions, then area, inertia and modulus. Pipe rows have seven
// tokens as well, so the token count does not reveal a wrong choice of reader; the caller has to
// know the pile type.
void read_h_section_properties(TextReader& in, int pile_count, std::vector<HSectionRow>& rows) {
  rows.clear();
  for (int i = 0; i < pile_count; ++i) {
    const auto v = read_values<7>(in, "H形鋼の断面性能");
    rows.push_back({{v[0], v[1], v[2], v[3]}, v[4], v[5], v[6]});
  }
}

// Serves all four headings of write_section_properties, since their rows are alike. Which section
// the rows describe follows only from the order of the calls.
void read_section_properties(TextReader& in, int pile_count, std::vector<SectionRow>& rows) {
  const std::string item = "杭の断面性能";
  rows.clear();
  for (int i = 0; i < pile_count; ++i) {
    std::string line = require_line(in, item);
    SectionRow r;
    r.mark = token_int(line, in, item);
    r.d_or_level = token_double(line, in, item);
    r.t_mm = token_double(line, in, item);
    r.a_cm2 = token_double(line, in, item);
    r.i_cm4 = token_double(line, in, item);
    r.z_cm3 = token_double(line, in, item);
    r.grade = token_int(line, in, item);
    rows.push_back(r);
  }
}

// A layer count of 3 is followed by three five-value rows; a line "4 1" then means four points and
// protrusion_rule 1.
void read_collapse_angles(TextReader& in, SikCollapse& c) {
  const std::string item = "崩壊角";
  c.rows.clear();
  c.points.clear();
  const int rows = read_count_item(in, item + " 層数");
  for (int k = 0; k < rows; ++k) c.rows.push_back(read_values<5>(in, item));
  std::string line = require_line(in, item + " 点数");
  const int points = token_count(line, in, item + " 点数");
  c.protrusion_rule = token_int(line, in, item);
  for (int k = 0; k < points; ++k) c.points.push_back(read_values<2>(in, item + " 座標"));
}

// pile_count must match the file. If it is one too small, the totals line is taken from the next
// pile, and its length and first protrusion end up as sum and centre without an error.
void read_pile_specs(TextReader& in, int pile_count, SikPileConstants& c) {
  const std::string item = "杭の諸定数";
  c.piles.clear();
  for (int i = 0; i < pile_count; ++i) {
    std::string line = require_line(in, item);
    PileConstant p;
    p.length = token_double(line, in, item);
    p.protrusion[0] = token_double(line, in, item);
    p.protrusion[1] = token_double(line, in, item);
    p.position = token_double(line, in, item);
    p.batter = token_double(line, in, item);
    p.per_row = token_int(line, in, item);
    p.from_reference = token_double(line, in, item);
    c.piles.push_back(p);
  }
  const auto totals = read_values<2>(in, item);
  c.sum = totals[0];
  c.centre = totals[1];
}

// All three counts come from the first line, and the points are read before the blocks because
// vertices and check points are indices into them.
void read_superstructure(TextReader& in, SikSuperstructure& s) {
  const std::string item = "上部工構成";
  std::string line = require_line(in, item);
  const int points = token_count(line, in, item + " 座標数");
  const int blocks = token_count(line, in, item + " ブロック数");
  const int extra = token_count(line, in, item + " 検討点数");
  s = {};
  for (int k = 0; k < points; ++k) s.points.push_back(read_values<2>(in, item + " 座標"));
  // Cuts one index from the line and refuses it outside 0 to points - 1, so later code can index
  // s.points with it. With 5 points, 4 passes and 5 ends the run.
  const auto point_index = [&](std::string& l, const std::string& what) {
    const int p = token_int(l, in, what);
    if (p < 0 || p >= points) bad_input(in, what + " が上部工の座標にありません");
    return p;
  };
  for (int b = 0; b < blocks; ++b) {
    SikBlock block;
    const int vertices = read_count_item(in, item + " ブロックの頂点数");
    // The vertices of a block share one line, so it is fetched once and the loop below cuts the
    // indices from it.
    line = require_line(in, item + " ブロックの頂点");
    for (int v = 0; v < vertices; ++v) {
      block.vertices.push_back(point_index(line, item + " ブロックの頂点"));
    }
    const auto label = read_values<2>(in, item + " ブロックの名称位置");
    block.label_x = label[0];
    block.label_y = label[1];
    s.blocks.push_back(block);
  }
  // The list must hold at least the origin, so a count of zero is refused.
  if (extra == 0) bad_input(in, item + " に原点がありません");
  for (int k = 0; k < extra; ++k) {
    line = require_line(in, item + " 検討点");
    s.extra.push_back(point_index(line, item + " 検討点"));
  }
}

// Positions stand one to a line without a count; the eight values follow on a single line.
void read_eccentricity(TextReader& in, int pile_count, SikEccentricity& e) {
  const std::string item = "杭群中心と合力の偏心距離";
  e.positions.clear();
  for (int i = 0; i < pile_count; ++i) e.positions.push_back(read_double_item(in, item));
  e.values = read_values<8>(in, item);
}

// Handles one pile's block with its own element count, so the caller repeats it for each pile.
void read_pile_elements(TextReader& in, std::vector<ElementRow>& rows) {
  const std::string item = "杭の要素";
  rows.clear();
  const int n = read_count_item(in, item + "数");
  for (int k = 0; k < n; ++k) {
    const auto v = read_values<3>(in, item);
    rows.push_back({v[0], v[1], v[2]});
  }
}

// The count covers the six-value rows only; the closing pair, diameter and mean β, is always
// expected, even after a count of 0.
void read_average_beta(TextReader& in, SikAverageBeta& a) {
  const std::string item = "平均のβ";
  a.rows.clear();
  const int n = read_count_item(in, item + " 行数");
  for (int k = 0; k < n; ++k) a.rows.push_back(read_values<6>(in, item));
  const auto closing = read_values<2>(in, item);
  a.d_mm = closing[0];
  a.beta = closing[1];
}

// Takes one line of five constants per pile, in the order K1, K2, K3, K4, Kv of the printed
// heading.
void read_spring_constants(TextReader& in, int pile_count,
                           std::vector<std::array<double, 5>>& springs) {
  springs.clear();
  for (int i = 0; i < pile_count; ++i) springs.push_back(read_values<5>(in, "杭のバネ常数"));
}

// The six group values come before the pile lines, which have no count of their own.
void read_pile_reactions(TextReader& in, int pile_count, SikReactions& r) {
  const std::string item = "杭反力と杭頭作用力";
  r.group = read_values<6>(in, item);
  r.piles.clear();
  for (int i = 0; i < pile_count; ++i) r.piles.push_back(read_values<8>(in, item));
}

// Reads one pile's table. A first line "2 11" means pile 2 with 11 rows, and three fixed lines
// follow, so the block takes 15 data lines.
void read_moment_table(TextReader& in, SikMomentTable& t) {
  const std::string item = "１ｍおきのモーメント";
  std::string line = require_line(in, item);
  t.pile = token_int(line, in, item);
  const int n = token_count(line, in, item + " 点数");
  t.rows.clear();
  for (int k = 0; k < n; ++k) t.rows.push_back(read_values<6>(in, item));
  t.maximum = read_values<4>(in, item + " 最大モーメント");
  t.points = read_values<5>(in, item);
  t.design = read_values<3>(in, item + " 設計モーメント");
}

// Reads a single pile, so it has to be called once per pile. Joint position blocks have the same
// layout and can be read with it too, though error messages would still name the embedment length.
void read_embedment(TextReader& in, SikEmbedment& e) {
  const std::string item = "根入れ長";
  e.rows.clear();
  const int n = read_count_item(in, item + " 行数");
  for (int k = 0; k < n; ++k) e.rows.push_back(read_values<7>(in, item));
  e.closing = read_values<7>(in, item);
}

// The number of rows comes from the file, ahead of the totals on the same line, and not from the
// caller's pile count.
void read_vertical_forces(TextReader& in, SikVertical& v) {
  const std::string item = "各杭に作用する鉛直力";
  std::string line = require_line(in, item);
  const int n = token_count(line, in, item + " 杭数");
  v.v = token_double(line, in, item);
  v.e_g = token_double(line, in, item);
  v.sum_x2 = token_double(line, in, item);
  v.piles.clear();
  for (int k = 0; k < n; ++k) v.piles.push_back(read_values<6>(in, item));
}

// Leaves h.displacement untouched, because that line is read separately.
void read_horizontal_forces(TextReader& in, SikHorizontal& h) {
  const std::string item = "各杭に作用する水平力";
  std::string line = require_line(in, item);
  const int n = token_count(line, in, item + " 杭数");
  h.h = token_double(line, in, item);
  h.sum_k = token_double(line, in, item);
  h.piles.clear();
  for (int k = 0; k < n; ++k) h.piles.push_back(read_values<9>(in, item));
}

// Must run after read_horizontal_forces, since sik_kjn_hi prints this line behind the pile rows;
// it fills only the displacement and keeps the rest of h.
void read_displacement(TextReader& in, SikHorizontal& h) {
  h.displacement = read_values<3>(in, "変位量");
}
