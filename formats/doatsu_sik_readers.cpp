/*
 * Turns the text blocks of DOATSU.SIK into structs, one data line at a time. The readers are
 * linked only by the TextReader's position, so a caller must read the blocks in the order in which
 * the file holds them. Each reader fetches a line and takes the values off its front one after
 * another, which makes the order of the field lists the file format itself. Row numbers in a
 * side's head line are mostly kept as read, and side_row checks such a number when it is used to
 * look up a row.
 */
#include "doatsu_sik_readers.h"

#include <initializer_list>

#include "common/frame.h"
#include "common/readers.h"
#include "common/rounding.h"

namespace {

// The calculation writes force names of at most 32 bytes.
constexpr std::size_t kForceNameBytes = 32;

std::string item_of(const std::string& block, const std::string& what) {
  return block + " の" + what;
}

// Zero is a valid count and gives an empty block. A negative one is refused here, before a caller
// loops on it.
int read_count(TextReader& in, const std::string& block) {
  const std::string item = item_of(block, "個数");
  const int n = read_int_item(in, item);
  if (n < 0) bad_input(in, item + " が負です");
  return n;
}

// doatsu_calc writes results of inputs within kLargestValue; a value beyond it is no result of a
// job and would overflow the pages' sums into "inf".
double sik_real(std::string& line, TextReader& in, const std::string& item) {
  return bounded_real(token_double(line, in, item), in, item);
}

// One line of doubles.
void read_doubles(TextReader& in, const std::string& item, std::initializer_list<double*> values) {
  std::string line = require_line(in, item);
  // The values are stored in list order, so a caller must list the fields in the order of the
  // columns.
  for (double* v : values) *v = sik_real(line, in, item);
}

}  // namespace

void read_doatsu_sik_header(TextReader& in, DoatsuSikHeader& h) {
  const std::string block = "ヘッダー";
  const std::string i1 = item_of(block, "1行目");
  std::string line = require_line(in, i1);
  // Taken straight after the read, because the next require_line moves the reader's line number
  // on.
  h.lines[0] = in.line_number();
  // Eleven integers share this line. Two swapped pointers would still parse and would put each
  // setting into the other's field without a message.
  for (int* v : {&h.rounding_rule, &h.case_count, &h.shindo_method, &h.seismic_mode, &h.band_option,
                 &h.water_level_rule_active, &h.water_level_rule_passive, &h.normal_mode,
                 &h.clay_angle_fallback, &h.no_decrease, &h.no_decrease_below}) {
    *v = token_int(line, in, i1);
  }
  const std::string i2 = item_of(block, "2行目");
  line = require_line(in, i2);
  h.lines[1] = in.line_number();
  for (double* v : {&h.delta_deg, &h.kh, &h.kd_input, &h.clay_k, &h.slope_sea_deg,
                    &h.sea_bottom_level, &h.sea_bottom_level_minus_10}) {
    *v = sik_real(line, in, i2);
  }
  const std::string i3 = item_of(block, "3行目");
  line = require_line(in, i3);
  h.lines[2] = in.line_number();
  for (double* v :
       {&h.gamma_water, &h.ground_level, &h.front_water_level, &h.residual_water_level, &h.pw0}) {
    *v = sik_real(line, in, i3);
  }
  const std::string i4 = item_of(block, "4行目");
  line = require_line(in, i4);
  h.lines[3] = in.line_number();
  // A real and an integer share the fourth line, so they are taken one by one instead of through a
  // list of one pointer type.
  h.slab_bottom_level = sik_real(line, in, i4);
  h.platform_method = token_int(line, in, i4);
  read_doubles(in, item_of(block, "5行目"),
               {&h.clay_angle_normal_deg, &h.clay_angle_seismic_deg,
                &h.clay_natural_angle_normal_deg, &h.clay_natural_angle_seismic_deg});
  // read_doubles fetches the fifth line itself, so its number is known only after the call.
  h.lines[4] = in.line_number();
  // Set last, so a header that fails part-way leaves the global as it was.
  rounding_rule = h.rounding_rule;
}

void read_doatsu_sik_side(TextReader& in, EarthPressureSide& side, const std::string& block) {
  const std::string head = item_of(block, "先頭行");
  std::string line = require_line(in, head);
  const int count = token_int(line, in, head);
  if (count < 0) bad_input(in, head + " の行数が負です");
  // The head values are taken in the order S.2 to S.7. Of these only S.3 is checked against the
  // row count here; with 2 rows it may be 0, 1 or 2, where 2 leaves no row to print.
  side.s2 = token_int(line, in, head);
  side.s3 = token_int(line, in, head);
  side.s4 = token_int(line, in, head);
  side.s5 = token_int(line, in, head);
  side.s6 = sik_real(line, in, head);
  side.s7 = sik_real(line, in, head);
  // The tables print the rows from S.3 on.
  if (side.s3 < 0 || side.s3 > count) bad_input(in, head + " の表の開始行が行の範囲外です");
  // Rows are added as they are read: a count larger than the file never allocates ahead.
  side.rows.clear();
  for (int m = 0; m < count; ++m) {
    EarthPressureRow& row = side.rows.emplace_back();
    // kSideRowTokens[k] is the number of values on line k + 1 of a row, and r[k][t] holds value t
    // + 1 of that line: R6.4, the fourth value of the sixth line, goes to r[5][3].
    for (std::size_t k = 0; k < kSideRowTokens.size(); ++k) {
      const std::string item = item_of(block, format("第%d層 %zu行目", m + 1, k + 1));
      line = require_line(in, item);
      for (int t = 0; t < kSideRowTokens[k]; ++t) {
        // R1.1 (soil kind) and R9.1 (mark flag) are integers.
        const bool integer = t == 0 && (k == 0 || k == 8);
        // Both kinds are stored as double. The integer converts exactly, so a soil kind of 2 can
        // be compared with 2.0 later.
        row.r[k][static_cast<std::size_t>(t)] =
            integer ? token_int(line, in, item) : sik_real(line, in, item);
      }
    }
  }
}

void read_shindo_block(TextReader& in, ShindoWork& w, const std::string& block) {
  const std::string head = item_of(block, "1行目");
  std::string line = require_line(in, head);
  for (int* v : {&w.side, &w.count, &w.top_row, &w.water_row, &w.water_level_rule, &w.band_option,
                 &w.niken_top_rule}) {
    *v = token_int(line, in, head);
  }
  // The loop below writes the layer tables by index and does not grow them, so the count must be
  // checked first. A count of 0 passes and the block then ends after its second line.
  if (w.count < 0 || w.count > kMaxLayerRows) {
    bad_input(in, head + format(" の土層数 %d が見かけの震度の土層表(%d 層)に収まりません", w.count,
                                kMaxLayerRows));
  }
  // The two layer indices are -1 (not found) or a layer of the block: the pages index the layer
  // table with them.
  const auto check_layer = [&](int index, const char* what) {
    // With 2 layers the values -1, 0 and 1 pass and 2 is refused. With no layers only -1 passes.
    if (index < -1 || index >= w.count) {
      bad_input(in, head + format(" の%s %d が土層の範囲外です(土層数 %d)", what, index, w.count));
    }
  };
  check_layer(w.top_row, "上端の土層番号");
  check_layer(w.water_row, "水位の土層番号");
  const std::string second = item_of(block, "2行目");
  line = require_line(in, second);
  w.kh = sik_real(line, in, second);
  w.kd_input = sik_real(line, in, second);
  w.shindo_method = token_int(line, in, second);
  w.kd_round_005 = token_int(line, in, second);
  w.sea_bottom_level = sik_real(line, in, second);
  w.gamma_water = sik_real(line, in, second);
  w.digits = token_int(line, in, second);
  // Each layer takes five data lines, so a block of 2 layers has 2 + 5 * 2 = 12. Every line must
  // be used up in this order, or the next layer starts on the wrong one.
  for (std::size_t j = 0; j < static_cast<std::size_t>(w.count); ++j) {
    const std::string layer = item_of(block, format("第%zu層", j + 1));
    line = require_line(in, layer);
    w.kind[j] = token_int(line, in, layer);
    for (double* v : {&w.level_top[j], &w.level_bottom[j], &w.h[j], &w.h_uniform[j],
                      &w.gamma_sat[j], &w.gamma[j]}) {
      *v = sik_real(line, in, layer);
    }
    line = require_line(in, layer);
    // Each pair stands in the file as top, then bottom, so these five pairs are ten values on the
    // layer's second line.
    for (EndPair* p : {&w.ovb[j], &w.ovb_uniform[j], &w.w[j], &w.hw[j], &w.hw_uniform[j]}) {
      p->top = sik_real(line, in, layer);
      p->bottom = sik_real(line, in, layer);
    }
    // This call reads the layer's third line by itself and does not touch `line`, which is fetched
    // anew for the fourth.
    read_doubles(in, layer, {&w.sum_dry[j], &w.sum_sat[j], &w.sum_sub[j]});
    line = require_line(in, layer);
    w.kd[j].top = sik_real(line, in, layer);
    w.kd[j].bottom = sik_real(line, in, layer);
    // The two integer end kinds stand between the kd pair and the theta pair, so this line cannot
    // be read through one list of doubles.
    w.kd_end_kind[j].top = token_int(line, in, layer);
    w.kd_end_kind[j].bottom = token_int(line, in, layer);
    w.theta[j].top = sik_real(line, in, layer);
    w.theta[j].bottom = sik_real(line, in, layer);
    line = require_line(in, layer);
    for (EndPair* p : {&w.kd_sea_bottom[j], &w.theta_sea_bottom[j]}) {
      p->top = sik_real(line, in, layer);
      p->bottom = sik_real(line, in, layer);
    }
    w.sum_sat_uniform[j] = sik_real(line, in, layer);
    w.sum_sub_uniform[j] = sik_real(line, in, layer);
  }
}

void read_doatsu_sik_dosui(TextReader& in, HydrodynamicPoints& points) {
  const std::string head = "動水圧データ の先頭行";
  std::string line = require_line(in, head);
  const int count = token_int(line, in, head);
  if (count < 0) bad_input(in, head + " の点数が負です");
  points.hydro_step = sik_real(line, in, head);
  points.hydro_start_level = sik_real(line, in, head);
  // Cleared first, so that a struct used for a second read does not keep its old points.
  points.points.clear();
  for (int i = 0; i < count; ++i) {
    HydrodynamicPoint& p = points.points.emplace_back();
    read_doubles(in, format("動水圧データ の第%d点", i + 1), {&p.hydro_depth, &p.hydro_p});
  }
}

void read_doatsu_sik_loads(TextReader& in, LoadIntensityTable& table, const std::string& block) {
  const int count = read_count(in, block);
  table.rows.clear();
  for (int i = 0; i < count; ++i) {
    LoadIntensityRow& r = table.rows.emplace_back();
    // One line of eight values: the two levels, then the earth, water and hydrodynamic
    // intensities, each as top and bottom.
    read_doubles(in, item_of(block, format("第%d区間", i + 1)),
                 {&r.level_top, &r.level_bottom, &r.p_earth_top, &r.p_earth_bottom, &r.p_water_top,
                  &r.p_water_bottom, &r.p_hydro_top, &r.p_hydro_bottom});
  }
}

void read_doatsu_sik_etc(TextReader& in, OtherForceList& list, const std::string& block) {
  const int count = read_count(in, block);
  read_other_force_entries(in, count, list.forces, block);
  // A block without forces ends after its count. Reading a totals line then would swallow a line
  // of the next block, so the two sums keep what the caller's list held.
  if (count > 0) {
    read_doubles(in, item_of(block, "合計"), {&list.sum_moment, &list.sum_value});
  }
}

// The caller reads the count and is the one to refuse a negative one, as the count stands in a
// different place in each file form.
void read_other_force_entries(TextReader& in, int count, std::vector<OtherForce>& forces,
                              const std::string& block) {
  forces.clear();
  for (int i = 0; i < count; ++i) {
    OtherForce& f = forces.emplace_back();
    read_doubles(in, item_of(block, format("第%d外力", i + 1)),
                 {&f.force_level, &f.force_arm, &f.force_value, &f.force_moment});
    // Keeps the line of the four values, so it must be taken before the name line is read.
    f.line = in.line_number();
    std::string line;
    // The name is the whole next line, also when it begins with '$'.
    const std::string name_item = item_of(block, format("第%d外力の名称", i + 1));
    if (!in.read_line(line, 256)) file_ends_before(in, name_item);
    strip_newline(line, 256);
    // The limit counts bytes, not characters, and the newline is already gone: 32 bytes pass and
    // 33 end the run.
    if (line.size() > kForceNameBytes) bad_input(in, name_item + " が 32 バイトを超えています");
    tabs_as_blanks(line);
    f.name = line;
  }
}

// The result refers into side.rows, so it holds only as long as the side lives and its rows are
// not changed.
const EarthPressureRow& side_row(const EarthPressureSide& side, int index, const char* value) {
  if (index < 0 || static_cast<std::size_t>(index) >= side.rows.size()) {
    fatal(
        format("(ERROR)-報告書データファイル(DOATSU.SIK)の %s (%d) が土層の範囲外です(土層数 %zu).",
               value, index, side.rows.size()));
  }
  return side.rows[static_cast<std::size_t>(index)];
}
