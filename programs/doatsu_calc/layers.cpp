/*
 * Prepares the soil rows of the land and sea sides for the pressure formulas. The input layers
 * become rows, the rows are split at levels that need a boundary, and row indices, overburden and
 * the ShindoWork input are then derived from them. The last row of a table serves only as the
 * bottom level of the one above. Indices are row positions, so they must be looked up after the
 * last split and before the overburden sums that use them.
 */
#include "layers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/frame.h"
#include "common/rounding.h"
#include "formulas.h"
#include "shindo.h"
#include "state.h"

namespace {

// The fields both sides take from the input layer; `sign` turns the angles of the seaside.
template <class Row>
void build_rows(const std::vector<SoilLayerInput>& layers, double slope_deg, double sign,
                double delta_deg, double psi_deg, int& out_count,
                std::array<Row, kMaxLayerRows>& rows) {
  const std::size_t n = layers.size();
  // The last layer gives no row of its own; its top closes the row above. The form i + 1 < n also
  // holds for an empty input.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const SoilLayerInput& in = layers[i];
    Row& r = rows[i];
    r.top = in.top;
    r.thick = in.top - layers[i + 1].top;
    r.gamma_wet = in.gamma_wet;
    r.gamma_sub = in.gamma_sub;
    r.gamma_sat = in.gamma_sat;
    r.soil_kind = in.soil_kind;
    r.c0 = in.c0;
    r.c_grad = in.c_grad;
    r.c_top = in.c_top;
    r.c_bottom = in.c_bottom;
    r.phi = deg_to_rad(in.phi_deg);
    r.beta = sign * deg_to_rad(slope_deg);
    r.delta_normal = r.delta_seismic = sign * deg_to_rad(delta_deg);
    r.psi = sign * deg_to_rad(psi_deg);
  }
  if (n > 0) rows[n - 1].top = layers[n - 1].top;
  out_count = static_cast<int>(n);
}

// Inserts a boundary at `level`. `outside_text` == nullptr: a level outside the rows is
// tolerated (returns -1). `only_cohesive`: the boundary is wanted only inside a cohesive row.
template <class Row>
int split_rows(double level, const char* outside_text, bool only_cohesive, double c_ref_level,
               const char* side, int& count, std::array<Row, kMaxLayerRows>& rows) {
  // The search takes the row with top >= level > next top, so a level on a boundary belongs to the
  // row below it. A level at or below the last top, or above the first, counts as outside.
  int i = 0;
  while (i + 1 < count && !(rows[i].top >= level && level > rows[i + 1].top)) ++i;
  if (i + 1 >= count) {
    if (outside_text == nullptr) return -1;
    fatal_input(outside_text, {kDoatsuCal});
  }
  // A level just above a boundary falls in the row above it; it is that boundary all the same.
  if (std::fabs(rows[i].top - level) < 0.0001 || std::fabs(rows[i + 1].top - level) < 0.0001) {
    // The same 0 as after a real split; only `count` shows whether a row was added.
    return 0;
  }
  if (only_cohesive && rows[i].soil_kind != 1) return 0;
  if (count >= kMaxLayerRows) {
    fatal_input(std::string("(ERROR)-") + side + "の土層が分割で " + std::to_string(kMaxLayerRows) +
                    " 行の表に収まりません.",
                {kDoatsuCal});
  }
  // Moves the rows below the cut down by one. The copy runs backward because source and target
  // overlap.
  std::copy_backward(rows.begin() + i + 1, rows.begin() + count, rows.begin() + count + 1);
  // The lower part starts as a full copy of the row, so both parts keep its weights and angles.
  // Their `thick` is still that of the uncut row until sum_overburden computes it anew.
  rows[i + 1] = rows[i];
  rows[i + 1].top = level;
  ++count;
  // Both parts get the same cohesion at the cut, so it stays continuous there. Rows of kind 0 keep
  // their copied values.
  if (rows[i].soil_kind != 0) {
    const double c = cohesion_at_level(rows[i].c0, rows[i].c_grad, c_ref_level, level);
    rows[i].c_bottom = c;
    rows[i + 1].c_top = c;
  }
  return 0;
}

// Unit weight in use and thickness of every row but the last, and the overburden at both
// ends, summed from row `start` down (rows above it carry none); `per_row` sees each summed
// row.
template <class Row>
void sum_overburden(int count, int water_row, int start, std::array<Row, kMaxLayerRows>& rows,
                    auto&& per_row) {
  double sum = 0.0;
  for (int i = 0; i + 1 < count; ++i) {
    Row& r = rows[i];
    // Rows from water_row down use the submerged weight, the ones above it the wet weight. This
    // needs a boundary at the water level, since a row has one weight throughout.
    r.gamma = i >= water_row ? r.gamma_sub : r.gamma_wet;
    // Computed again because splits move the boundaries without updating it.
    r.thick = r.top - rows[i + 1].top;
    r.ovb_top = r.ovb_bottom = 0.0;
    if (i < start) continue;
    r.ovb_top = sum;
    // Each row's share is rounded before it is added, and the sum becomes the next row's top
    // value. Rows of 2 m at 18 and 3 m at 10 give 0 to 36 and 36 to 66.
    sum = round_dec(r.thick * r.gamma, 3) + sum;
    r.ovb_bottom = sum;
    // Runs after both overburden values of the row are set; the rows below have not been summed
    // yet.
    per_row(i, r);
  }
}

template <class Row>
void fill_shindo(const DoatsuCal& cal, ShindoWork& work, const std::array<Row, kMaxLayerRows>& rows,
                 int water_level_rule, int band_option, double water_level, double top_level) {
  work.gamma_water = cal.gamma_water;
  work.sea_bottom_level = cal.sea_bottom_level;
  work.kh = cal.kh;
  work.kd_input = cal.kd_input;
  work.shindo_method = cal.shindo_method;
  work.niken_top_rule = cal.niken_top_rule;
  work.kd_round_005 = cal.kd_round_005;
  work.digits = 2;
  work.water_level_rule = water_level_rule;
  work.band_option = band_option;
  // work.count is read here, not set, so the caller must have filled it in. It counts soil rows
  // without the closing one, as rows[i + 1] supplies each bottom level.
  for (int i = 0; i < work.count; ++i) {
    work.level_top[i] = rows[i].top;
    work.level_bottom[i] = rows[i + 1].top;
    work.h[i] = work.level_top[i] - work.level_bottom[i];
    work.kind[i] = rows[i].soil_kind;
    work.gamma_sat[i] = rows[i].gamma_sat;
  }
  auto level_top = [&](int i) { return work.level_top[i]; };
  // The lookups read work.level_top, so they come after the loop that fills it, and the weights
  // need a second loop because they depend on water_row.
  work.water_row = index_of_level(water_level, work.count, level_top);
  work.top_row = index_of_level(top_level, work.count, level_top);
  for (int i = 0; i < work.count; ++i) {
    work.gamma[i] = i < work.water_row ? rows[i].gamma_wet : rows[i].gamma_sub;
  }
}

}  // namespace

double cohesion_at_level(double c0, double c_grad, double c_ref_level, double level) {
  // Cohesion grows with depth below the reference level for a positive c_grad: c0 = 20, c_grad = 2
  // and reference -2 give 26 at -5. Above the reference level it falls and may turn negative.
  const double c = c0 + c_grad * (c_ref_level - level);
  // Values too large for a number would carry inf or NaN into every result file.
  if (!std::isfinite(c)) {
    fatal(
        "(ERROR)-DOATSU.CAL: "
        "粘着力Ｃが大きすぎて計算できません(粘着力・その増加率・粘着力基準位置).");
  }
  // Tested before rounding, so even a tiny negative value ends the run.
  if (c < 0.0)
    fatal_input("(ERROR)-粘着力Ｃが－値になりました.", {kDoatsuCal, 0, "土層の粘着力・その増加率"});
  return round_dec(c, 3);
}

void build_active_layers(const DoatsuCal& cal, int& out_count, ActiveRows& rows) {
  build_rows(cal.land_layers, cal.slope_land_deg, 1.0, cal.delta_deg, cal.psi_deg, out_count, rows);
  for (int i = 0; i + 1 < out_count; ++i) {
    rows[i].angle_mean_rad = 0.0;
    rows[i].angle_mean_kind = -1;
  }
}

void build_passive_layers(const DoatsuCal& cal, int& out_count, PassiveRows& rows) {
  build_rows(cal.sea_layers, cal.slope_sea_deg, -1.0, cal.delta_deg, cal.psi_deg, out_count, rows);
}

int split_active_at(double level, int kind, double c_ref_level, int& count, ActiveRows& rows) {
  // Indexed directly by `kind`, so the order of the texts must follow the split kind constants.
  // The nullptr entry marks the kind whose level may lie outside the rows.
  static const char* const kOutside[] = {
      "(ERROR)-陸側の土層内に海底面がありません.",
      "(ERROR)-陸側の土層内に残留水位がありません.",
      "(ERROR)-陸側の土層内に地表面天端がありません.",
      nullptr,
      "(ERROR)-陸側の土層内に上部工天端がありません.",
      "(ERROR)-陸側の土層内にタイ材位置がありません.",
      "(ERROR)-陸側の土層内に棚版底面位置がありません.",
      "(ERROR)-陸側の土層内に海底面位置がありません.",
  };
  const bool band = kind == kSplitBandBottom;
  return split_rows(level, kOutside[kind], band, c_ref_level, "陸側", count, rows);
}

int split_passive_at(double level, int kind, double c_ref_level, int& count, PassiveRows& rows) {
  // Only the sea bottom must lie within the seaside rows; for other kinds a level outside gives -1
  // and leaves the rows as they are.
  const char* outside =
      kind == kSplitPassiveSeaBottom ? "(ERROR)-海側の土層内に海底面がありません." : nullptr;
  return split_rows(level, outside, false, c_ref_level, "海側", count, rows);
}

int active_index_of(double level, int count, const ActiveRows& rows) {
  return index_of_level(level, count, [&](int i) { return rows[i].top; });
}

int passive_index_of(double level, int count, const PassiveRows& rows) {
  return index_of_level(level, count, [&](int i) { return rows[i].top; });
}

// Valid only for the rows as they stand now: a later split shifts the rows below it and makes
// these indices point to the wrong ones.
void find_active_row_indices(DoatsuState& state, int count, const ActiveRows& rows) {
  const DoatsuCal& cal = state.cal;
  RowIndices& idx = state.idx;
  idx.row_rwl = active_index_of(cal.residual_water_level, count, rows);
  idx.active_start = active_index_of(cal.ground_level, count, rows);
  idx.row_band_bottom = active_index_of(cal.sea_bottom_level - kBand, count, rows);
  if (cal.structure_type == 1) {
    idx.row_slab = active_index_of(cal.slab_bottom_level, count, rows);
  } else {
    // 0 lets active_start decide in active_soil_top_row. The other branch leaves row_super_top and
    // row_tie untouched.
    idx.row_slab = 0;
    idx.row_super_top = active_index_of(cal.super_top_level, count, rows);
    idx.row_tie = active_index_of(cal.tie_level, count, rows);
  }
}

void find_passive_row_indices(DoatsuState& state, int count, const PassiveRows& rows) {
  state.idx.passive_start = passive_index_of(state.cal.sea_bottom_level, count, rows);
  state.idx.prow_front_water = passive_index_of(state.cal.front_water_level, count, rows);
}

void active_overburden(const DoatsuState& state, int count, ActiveRows& rows) {
  const DoatsuCal& cal = state.cal;
  const double sb = cal.sea_bottom_level;
  const double band_bottom = sb - kBand;
  // A row starting at the sea bottom is in the band, one starting at the band bottom is not.
  auto in_band = [&](const ActiveLayer& r) { return band_bottom < r.top && r.top <= sb; };
  // The first landside layer reaches up to 999.99 whatever the ground level: the soil, and so
  // the sum, begins at the ground surface (or lower, at the slab bottom).
  const int start = active_soil_top_row(state.idx);
  double at_sea_bottom = 0.0;
  bool sea_bottom_taken = false;
  sum_overburden(count, state.idx.row_rwl, start, rows, [&](int i, ActiveLayer& r) {
    const double bottom = rows[i + 1].top;
    // Taken once, at the first summed row that starts at the sea bottom or reaches below it;
    // without the flag deeper rows would overwrite it. A row from -4 with weight 10 and 70 on top
    // gives 80 at -5. Rows in the band start at or below the sea bottom, so the value is ready
    // when they use it.
    if (!sea_bottom_taken && (std::fabs(r.top - sb) < 0.001 || bottom < sb)) {
      at_sea_bottom = round_dec((r.top - sb) * r.gamma, 3) + r.ovb_top;
      sea_bottom_taken = true;
    }
    if (r.soil_kind != 1 || !in_band(r)) return;
    // Option 1 starts from the overburden at the row's own top and adds the soil down to the band
    // bottom. The other options start from the sea bottom value and add the full band thickness,
    // wherever the row begins.
    if (cal.band_option == 1) {
      r.ovb_band_top = r.ovb_top;
      r.ovb_band_bottom = round_dec((r.top - band_bottom) * r.gamma, 3) + r.ovb_top;
    } else {
      r.ovb_band_top = at_sea_bottom;
      r.ovb_band_bottom = round_dec(r.gamma * kBand, 3) + at_sea_bottom;
    }
  });
  for (int i = 0; i + 1 < count; ++i) {
    ActiveLayer& r = rows[i];
    if (r.soil_kind != 1 || !in_band(r)) continue;
    // Option 3 with no_decrease set takes the cohesion at the levels just as option 4 does; the
    // remaining cases leave both cohesion fields as they were.
    const bool at_level = cal.band_option == 4 || (cal.band_option == 3 && cal.no_decrease != 0);
    if (cal.band_option != 1 && !at_level) continue;
    // Option 1 takes the cohesion at the row's top, the others that at the sea bottom level
    // itself.
    r.c_sea_bottom =
        cal.band_option == 1 ? r.c_top : cohesion_at_level(r.c0, r.c_grad, cal.c_ref_level, sb);
    r.c_band_bottom = cohesion_at_level(r.c0, r.c_grad, cal.c_ref_level, band_bottom);
  }
}

void passive_overburden(const DoatsuState& state, int count, PassiveRows& rows) {
  // Seaside soil is submerged from the front water level down, and the sum begins with 0 at the
  // sea bottom row.
  sum_overburden(count, state.idx.prow_front_water, state.idx.passive_start, rows,
                 [](int, PassiveLayer&) {});
}

double active_soil_top_level(const DoatsuCal& cal) {
  return cal.structure_type == 1 ? cal.slab_bottom_level : cal.ground_level;
}

// `row_slab` is 0 without a relieving platform, and the slab bottom never lies above the ground.
int active_soil_top_row(const RowIndices& idx) {
  // The lower of the two starting rows wins, since indices grow downward. The 0 keeps a negative
  // index from being used as a row.
  return std::max({idx.row_slab, idx.active_start, 0});
}

void fill_shindo_active(const DoatsuState& state, ShindoWork& work, const ActiveRows& rows) {
  const DoatsuCal& cal = state.cal;
  fill_shindo(cal, work, rows, cal.water_level_rule_active, cal.band_option,
              cal.residual_water_level, active_soil_top_level(cal));
  // shindo_init works on the filled structure, so it comes last.
  shindo_init(work, cal.hw_from_top_active, cal.residual_water_level);
}

void fill_shindo_passive(const DoatsuState& state, ShindoWork& work, const PassiveRows& rows) {
  const DoatsuCal& cal = state.cal;
  // The band option is fixed at 2 on this side, whatever the input says, and the soil begins at
  // the sea bottom.
  fill_shindo(cal, work, rows, cal.water_level_rule_passive, 2, cal.front_water_level,
              cal.sea_bottom_level);
  shindo_init(work, cal.hw_from_top_passive, cal.front_water_level);
}
