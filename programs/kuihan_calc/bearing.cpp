/*
 * Computes the axial capacity of each pile in each ki case, and its check against negative skin
 * friction. `bearing_stage` cuts the soil along the pile into segments, gathers section, force and
 * water into a `BearingInput`, and hands both to `uckm_bearing` for driving method 1 or to
 * `stnkbrra` otherwise. Either routine first sets areas and weight, then sums friction over the
 * segments, adds the tip resistance (pushed) or the weight (pulled), and last fills the `neg_f`
 * values from the finished record. Models, pile forces and soil columns have to be in the state
 * beforehand. Intermediate values are rounded and used rounded, so moving a rounding changes
 * results.
 */
#include "bearing.h"

#include <algorithm>
#include <cmath>

#include "common/frame.h"
#include "common/rounding.h"
#include "common/textfile.h"
#include "numeric/angles.h"
#include "numeric/geometry.h"
#include "pile_model.h"
#include "soil_column.h"
#include "stress.h"

namespace {

constexpr double kSteel = 77.0;  // kN/m³

// Cohesion runs linearly with depth, so the mean of the two end values is the mean over the
// segment. `top` and `bottom` are vertical depths, not lengths along the pile.
double mean_cohesion(const SoilLayer& l, double top, double bottom, const KuihanCal& cal) {
  return (linear_property(l.c0, l.c_grad, top, cal.c_ref_depth) +
          linear_property(l.c0, l.c_grad, bottom, cal.c_ref_depth)) /
         2.0;
}

// Pushed and pulled: 2.5 and 3.0 in the ordinary case, 1.5 and 2.5 in the seismic one.
double safety_factor(int seismic, bool pull_out) {
  if (seismic != 0) return pull_out ? 2.5 : 1.5;
  return pull_out ? 3.0 : 2.5;
}

// Sections, water and pile weight, as both routines take them.
void weight_and_areas(const BearingInput& in, const KuihanCal& cal, Bearing& b) {
  b.d = in.d;
  b.inner = in.d - 2.0 * in.t;
  b.inner2 = in.d - 2.0 * in.t2;
  // Perimeter and areas are rounded here and used rounded from then on: d = 0.8 gives u = 2.513
  // and Ap = 0.503.
  b.u = round_dec3(M_PI * in.d);
  b.a = round_dec3(M_PI / 4.0 * (in.d * in.d - b.inner * b.inner));
  if (in.two_section == 1) b.a2 = round_dec3(M_PI / 4.0 * (in.d * in.d - b.inner2 * b.inner2));
  b.ap = round_dec3(M_PI * in.d * in.d / 4.0);
  b.gamma_water = cal.bearing_real;
  const double gw = b.gamma_water;
  b.length = in.length;
  // A negative depth means water above the head; it counts as 0, so the whole pile is submerged.
  b.water_depth = in.water_depth > 0.0 ? in.water_depth : 0.0;
  b.submerged = in.length - b.water_depth;
  b.two_section = in.two_section;
  b.tip_values = in.tip_values;
  b.n = in.n;
  // A force of exactly 0 counts as pushed, in line with the choice of section in `bearing_stage`.
  b.pull_out = in.n < 0.0 ? 1 : 0;
  b.fs = safety_factor(in.seismic, b.pull_out == 1);
  if (in.two_section != 1) {
    // Steel weight less the buoyancy over the submerged length. For L = 20.5, water at 2.0, γw =
    // 10 and an area of 0.030: (1578.5 - 185) · 0.030 = 41.805.
    b.w = round_dec3((in.length * kSteel - gw * b.submerged) * b.a);
    return;
  }
  const double d = b.water_depth;
  b.lu = in.lu;
  b.l_low = in.length - in.lu;
  // With the connection at or above the water the upper section is dry and the lower one carries
  // all the buoyancy. Otherwise the upper one loses γw over `lu - d` (8.0 - 2.0 = 6.0) and the
  // lower one over its full length.
  if (in.lu <= d) {
    b.w1 = round_dec3(in.lu * kSteel * b.a);
    b.w2 = round_dec3((b.l_low * kSteel - gw * b.submerged) * b.a2);
  } else {
    b.w1 = round_dec3((in.lu * kSteel - (in.lu - d) * gw) * b.a);
    b.w2 = round_dec3((b.l_low * kSteel - gw * b.l_low) * b.a2);
  }
  b.w = b.w1 + b.w2;
}

// Reads `ra`, `ru_layer` and `pnf`, so it has to run after they are set. A two-section pile is
// checked with its lower section. Entries 3 and 14 are the margins left after the negative
// friction: of the soil, Ru / 1.2 - Pnf, and of the steel, 1.5 σta · A - Pnf. Some values appear
// twice because the array is read by position.
void negative_friction_values(const BearingInput& in, const Bearing& b,
                              std::array<double, 15>& neg_f) {
  const double inner = in.two_section == 1 ? b.inner2 : b.inner;
  const double steel = round_dec3(M_PI / 4.0 * (in.d * in.d - inner * inner));
  const double s = in.sigma_ta;
  neg_f = {b.ra,
           b.ru_layer,
           b.pnf,
           round_dec1(b.ru_layer / 1.2 - b.pnf),
           s / 1000.0,
           1.5 * s / 1000.0,
           1.5 * s,
           in.d,
           inner,
           steel,
           b.ra,
           1.5 * s,
           steel,
           b.pnf,
           round_dec1(1.5 * s * steel - b.pnf)};
}

// Pulled: friction and weight; the same in both routines.
void pull_out_capacity(Bearing& b) {
  b.resistance = round_dec1((b.sum_s + b.sum_c) * b.u);
  // The weight is added after the division, so it is not reduced by the safety factor.
  b.ra = round_dec1(b.resistance / b.fs + b.w);
}

}  // namespace

// An embedded pile (method 3) is held to 0.5 to 4.0 unless the standard switch is 1; otherwise
// there is only the upper limit of 100, so 150 becomes 100 and 0.3 stays.
double clamp_bearing_input(double c, const KuihanCal& cal) {
  if (cal.standard_switch != 1 && cal.driving_method == 3) return std::clamp(c, 0.5, 4.0);
  return std::min(c, 100.0);
}

std::vector<Segment> pile_layer_segments(const PileRow& pile, double start, const PileSoil& soil,
                                         const KuihanCal& cal) {
  const SoilColumn& column = soil.column;
  // The last layer flagged 2 is the bearing layer; without one, index 0 stands.
  int support = 0;
  for (int k = 0; k < column.count(); ++k) {
    if (column.layers[k].layer_flag == 2) support = k;
  }
  // Crossings are divided by the cosine to run along the pile, and lengths are multiplied by it
  // again where a depth is needed.
  const double c = std::cos(pile.batter * kRadPerDegree);
  std::vector<Segment> segments;
  double bottom = 0.0;
  for (int k = 0; k < column.count(); ++k) {
    const double top = bottom;
    bottom += layer_crossing(k, column, support, pile, soil.bearing_top, cal.slope_deg) / c;
    // A layer ending at or above the start gives no segment; one that contains the start is cut
    // there by the `max` below.
    if (bottom <= start) continue;
    const double s = std::max(top, start);
    const bool last = bottom > pile.length;
    const double b = last ? pile.length : bottom;
    const SoilLayer& l = column.layers[k];
    Segment seg;
    seg.length = b - s;
    seg.layer_flag = l.layer_flag;
    // A layer with neither cohesion nor gradient is sand and keeps its N. Otherwise N is not
    // passed on, even if the layer has one, because the capacity routines tell clay by its
    // cohesion.
    if (l.c0 == 0.0 && l.c_grad == 0.0) {
      seg.n = l.n_value;
      seg.sand_friction = cal.friction_value;
    } else {
      seg.clay_friction = cal.friction_value;
      const double mean = mean_cohesion(l, s * c, b * c, cal);
      // For an embedded pile `cohesion` carries an N value instead: the layer's own if given, else
      // one converted from the mean cohesion. The limits 0.5 to 4.0 and the factor 10 in
      // `stnkbrra` apply to that value.
      if (cal.driving_method == 3) {
        seg.cohesion = l.n_value != 0.0 ? l.n_value : round_dec3(n_from_cohesion(mean, cal.qu_x));
      } else {
        seg.cohesion = mean;
      }
    }
    segments.push_back(seg);
    if (last) break;
  }
  return segments;
}

// Driven piles. Needs the segments and `rule_switch` set in `b`; the sums are added to what `b`
// already holds, so each call needs a new record.
void uckm_bearing(const BearingInput& in, const KuihanCal& cal, Bearing& b,
                  std::array<double, 15>& neg_f) {
  weight_and_areas(in, cal, b);
  const bool rule = b.rule_switch == 1;
  for (Segment& s : b.segments) {
    const double l = round_dec3(s.length);
    s.length = l;
    // Kept before the clamp below: negative friction takes the cohesion as given, while the
    // resisting friction takes the limited one.
    s.cohesion_input = s.cohesion;
    // The segment flagged 2 supplies the tip: its length, its kind of soil and the value used for
    // its own friction.
    if (s.layer_flag == 2) {
      b.lb = l;
      if (s.n == 0.0) {
        b.tip_in_clay = 1;
        b.c_tip = round_dec3(s.cohesion);
        b.bearing_value = round_dec3(clamp_bearing_input(s.cohesion, cal));
      } else {
        b.bearing_value = round_dec3(s.n);
      }
    }
    // Both terms are formed without asking for the kind of soil, as the one that does not apply is
    // zero. This has to come before `s.n` is cleared for clay.
    if (s.layer_flag == 1) {
      s.neg_sand_term =
          rule ? round_dec1(l * s.sand_friction) : round_dec1(2.0 * round_dec3(s.n) * l);
      s.neg_clay_term =
          rule ? round_dec1(l * s.clay_friction) : round_dec1(round_dec3(s.cohesion_input) * l);
      b.neg_sand += s.neg_sand_term;
      b.neg_clay += s.neg_clay_term;
    }
    const bool input_values = s.layer_flag == 1 && rule;
    if (s.cohesion == 0.0) {
      s.sand_term = input_values ? round_dec1(l * s.sand_friction) : round_dec1(2.0 * s.n * l);
    } else {
      s.cohesion = clamp_bearing_input(s.cohesion, cal);
      s.n = 0.0;
      s.clay_term = input_values ? round_dec1(l * s.clay_friction) : round_dec1(s.cohesion * l);
    }
    b.sum_s += s.sand_term;
    b.sum_c += s.clay_term;
  }
  // The tip N is the mean of the two tip values: 30 and 40 give 35, and qd = 300 · 35 = 10500. In
  // clay it is 8 times the tip cohesion, without the clamp.
  b.n_mean = round_dec1((in.tip_values[0] + in.tip_values[1]) / 2.0);
  b.tip_coefficient = b.tip_in_clay == 1 ? 8.0 : 300.0;
  b.qd = b.tip_in_clay == 1 ? round_dec3(8.0 * b.c_tip) : round_dec3(300.0 * b.n_mean);
  if (b.pull_out == 1) {
    pull_out_capacity(b);
  } else {
    b.ru = round_dec1((b.sum_s + b.sum_c) * b.u + b.qd * b.ap);
    b.resistance = b.ru;
    b.ra = round_dec1(b.ru / b.fs);
  }
  // Counts only the bearing layer's friction and the tip, since the layers above are the ones that
  // may drag the pile down. The factor 2 belongs to N and has no place in the clay formula.
  b.ru_layer = b.tip_in_clay == 1
                   ? round_dec1(b.bearing_value * b.lb * b.u + b.c_tip * 8.0 * b.ap)
                   : round_dec1(2.0 * b.bearing_value * b.lb * b.u + b.n_mean * 300.0 * b.ap);
  b.pnf = round_dec1((b.neg_sand + b.neg_clay) * b.u);
  negative_friction_values(in, b, neg_f);
}

// Differs from `uckm_bearing` in its friction factors, in taking the last segment as the tip
// whatever its flag, and in using the clamped cohesion for negative friction too.
void stnkbrra(const BearingInput& in, const KuihanCal& cal, Bearing& b,
              std::array<double, 15>& neg_f) {
  weight_and_areas(in, cal, b);
  const bool rule = b.rule_switch == 1;
  const bool embedded = cal.driving_method == 3;
  const int r = cal.nkbr_integer;  // the friction-rule switch
  const double sand_factor = embedded || r == 1 ? 2.0 : 1.0;
  const double clay_factor = embedded ? 10.0 : r == 1 ? 0.8 : 0.5;
  for (std::size_t m = 0; m < b.segments.size(); ++m) {
    Segment& s = b.segments[m];
    const double l = round_dec3(s.length);
    s.length = l;
    s.cohesion_input = s.cohesion;
    // Decided before the clamp, which would lift a sand's 0 to 0.5 for an embedded pile and turn
    // it into clay.
    const bool sand = s.cohesion == 0.0;
    if (!sand) {
      s.cohesion = round_dec3(clamp_bearing_input(s.cohesion, cal));
      s.n = 0.0;
    }
    const bool input_values = s.layer_flag == 1 && rule;
    if (sand) {
      s.sand_term = input_values ? round_dec1(l * s.sand_friction)
                                 : round_dec1(sand_factor * round_dec3(s.n) * l);
    } else {
      s.clay_term =
          input_values ? round_dec1(l * s.clay_friction) : round_dec1(clay_factor * s.cohesion * l);
    }
    if (s.layer_flag == 1) {
      s.neg_sand_term = rule ? round_dec1(l * s.sand_friction) : s.sand_term;
      s.neg_clay_term =
          rule ? round_dec1(l * s.clay_friction) : round_dec1(clay_factor * s.cohesion * l);
      b.neg_sand += s.neg_sand_term;
      b.neg_clay += s.neg_clay_term;
    }
    b.sum_s += s.sand_term;
    b.sum_c += s.clay_term;
    // The last segment reaches the tip. Clay had its N cleared above, so a vanishing N marks it,
    // and one of the two friction products below is zero.
    if (m + 1 == b.segments.size()) {
      b.tip_in_clay = s.n < 0.0001 ? 1 : 0;
      b.lb = l;
      b.layer_friction =
          round_dec(sand_factor * l * s.n, 2) + round_dec(clay_factor * l * s.cohesion, 2);
    }
  }
  const double a = in.tip_values[0];
  const double tip_b = in.tip_values[1];
  if (embedded) {
    b.qd = round_dec3(200.0 * round_dec3(a) * tip_b);
    b.tip_parameter = a;
  } else {
    // The tip values change meaning with the method. Method 1 scales 300 · b by a / 5 up to a = 5,
    // so a = 8 and b = 40 give 12000; methods 2 and 3 cap a at 50; 4 and 6 are fixed resistances
    // that ignore both.
    switch (cal.nkbr_sri) {
      case 1:
        b.qd = round_dec3(300.0 * std::min(a, 5.0) / 5.0 * tip_b);
        b.tip_parameter = tip_b;
        break;
      case 2:
        b.qd = round_dec3(150.0 * std::min(a, 50.0));
        b.tip_parameter = a;
        break;
      case 3:
        b.qd = round_dec3(200.0 * std::min(a, 50.0));
        b.tip_parameter = a;
        break;
      case 4:
        b.qd = 3000.0;
        b.tip_parameter = 3000.0;
        break;
      case 5:
        b.qd = round_dec3(3.0 * a);
        b.tip_parameter = a;
        break;
      case 6:
        b.qd = 5000.0;
        b.tip_parameter = 5000.0;
        break;
      default:
        fatal_input(
            format("中堀り鋼管（道路橋）先端処理方式が入力範囲外です nkbr_sri=%d   (stnkbrra)",
                   cal.nkbr_sri),
            {kKuihanCal, 0, "項目15(杭先端) 中堀工法SW 先端処理SW"});
    }
  }
  if (b.pull_out == 1) {
    pull_out_capacity(b);
  } else {
    // Checked only when pushed, since a pulled pile does not use its tip resistance.
    if (b.qd == 0.0 || std::fabs(b.qd) > 1.0e10) {
      fatal_input(format("杭の極限支持力 Ru が不正です Ru=%f (stnkbrra)", b.qd), {kKuihanCal});
    }
    b.ru = round_dec1((b.sum_s + b.sum_c) * b.u + b.qd * b.ap);
    // The factors of Ru, named (the original left ru[1] to ru[4] open).
    if (std::fabs(b.ru) > 1.0e10) {
      fatal_input(format("杭の極限支持力Ruの計算値が不正となりました Ru=%f\n"
                         "qd=%f  ΣS=%f  ΣC=%f  U=%f  Ap=%f",
                         b.ru, b.qd, b.sum_s, b.sum_c, b.u, b.ap),
                  {kKuihanCal});
    }
    b.resistance = b.ru;
    // Only the embedded pile has its own weight taken off the allowable load, after the division
    // by the safety factor.
    b.ra = embedded ? round_dec1(b.ru / b.fs - b.w) : round_dec1(b.ru / b.fs);
  }
  b.ru_layer = round_dec3(round_dec3(b.qd * b.ap) + round_dec3(b.layer_friction) * b.u);
  b.pnf = round_dec3((b.neg_sand + b.neg_clay) * b.u);
  negative_friction_values(in, b, neg_f);
}

void bearing_stage(KuihanState& state) {
  const KuihanCal& cal = state.cal;
  const int ki_count = static_cast<int>(state.ki_cases.size());
  // Starts from empty lists, so a repeated run does not append to earlier results.
  state.bearing.assign(ki_count, {});
  state.neg_f.assign(ki_count, {});
  for (int w = 0; w < ki_count; ++w) {
    const KiCaseModel& model = state.models[w];
    for (int i = 0; i < state.table.count(); ++i) {
      const PileRow& pile = state.table.piles[i];
      // Protrusion and, below, axial force have to come from the same calculation method, or the
      // segments would not belong to the force.
      const double start =
          cal.pile_method == 2 ? model.std_corroded[i].protrusion : model.group[i].protrusion;
      Bearing b;
      b.segments = pile_layer_segments(pile, start, state.soil[i], cal);
      b.negative_friction = state.soil[i].negative_friction;
      b.rule_switch = pile.neg_rule;
      BearingInput in;
      in.seismic = state.ki_cases[w].seismic;
      in.n = cal.pile_method == 2 ? state.results[w].vi.piles[i].v : state.results[w].piles[i].n;
      // The sign of the force picks which setting applies, pushed or pulled, so `in.n` has to be
      // set first. Section 0 takes the diameter and thicknesses of the table's pile, any other
      // those of the corroded one; lengths come from the table in both cases.
      const int section = cal.weight_section[in.n >= 0.0 ? 0 : 1];
      const PileRow& row = section == 0 ? pile : state.corroded.piles[i];
      in.d = row.d;
      in.t = row.t;
      in.t2 = row.t2;
      // The steel check of the negative friction takes the lower section's area on a connected
      // pile, so its grade too, wherever the pile's bending is checked.
      in.sigma_ta = allowable_tension(pile.two_section == 1 ? pile.grade2 : pile.grade, in.seismic);
      in.length = pile.length;
      in.lu = pile.lu;
      in.water_depth = cal.water_depth;
      in.two_section = pile.two_section;
      in.tip_values = cal.tip_values[i];
      std::array<double, 15> neg{};
      if (cal.driving_method == 1) {
        uckm_bearing(in, cal, b, neg);
      } else {
        stnkbrra(in, cal, b, neg);
      }
      // Appended in table order, so index i within a case is pile i.
      state.bearing[w].push_back(b);
      state.neg_f[w].push_back(neg);
    }
  }
}
