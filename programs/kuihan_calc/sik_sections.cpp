/*
 * Converts the finished calculation state into the records of KUIHAN.SIK and passes them to the
 * format writers. write_kuihan_sik opens the file, writes the header and calls write_sik, which
 * goes through the sections, the cases and the checks; the order of these calls is the order of
 * the file. The builders leave the state unchanged and mostly select values, turn depths into
 * levels and change units. The calculation must therefore have filled the models, results, bearing
 * and joint data for each case before this runs.
 */
#include "sik_sections.h"

#include <cmath>

#include "common/rounding.h"
#include "formats/kuihan_sik.h"
#include "numeric/angles.h"
#include "numeric/levels.h"

namespace {

const char kSikText[] = "(ERROR)-帳票作成用ファイル(KUIHAN.SIK)がオープンできません.";

gaibu header_record(const KuihanState& state) {
  const KuihanCal& cal = state.cal;
  gaibu g;
  g.rounding_rule = cal.rounding_rule;
  g.reference_level = cal.reference_level;
  g.c_ref_depth = cal.c_ref_depth;
  g.standard_switch = cal.standard_switch;
  g.joint_method = cal.joint_method;
  g.row_end = cal.row_end;
  g.offset = cal.offset;
  g.item7 = cal.sik_reals;
  g.service_life = cal.service_life;
  g.corrosion_rate = cal.corrosion_rate;
  g.corrosion = cal.corrosion;
  g.pile_method = cal.pile_method;
  g.e_mantissa = cal.e_mantissa;
  g.e_exponent = cal.e_exponent;
  g.item9 = cal.sik_header_integer;
  g.driving_method = cal.driving_method;
  g.slope_deg = cal.slope_deg;
  // The method number applies to driving method 2 only; the other methods write 0, whatever the
  // input held.
  g.nkbr_sri = cal.driving_method == 2 ? cal.nkbr_sri : 0;
  g.friction_rule = cal.nkbr_integer;
  g.tip_condition = cal.tip_condition;
  g.pile_type = cal.pile_type;
  // Corrosion is rounded to two places, so its smallest non-zero value is 0.01 and the limit only
  // separates zero from the rest. write_section_blocks uses the same limit to decide on the
  // corroded blocks; the two must agree.
  g.corrosion_mark = cal.corrosion >= 0.00001 ? 1 : 2;
  g.type_name = "鋼管杭";  // the input admits steel pipe piles only
  g.sigma_ck = cal.joint_real;
  return g;
}

// The two-section mark of the section blocks, which the report also reads as the sign that the
// pile's lower-section stress row follows its connection's.
int two_section_mark(const KuihanState& state, const PileRow& p) {
  // Thicknesses are in metres, so the tolerance is 0.1 mm. A change of grade alone also makes two
  // sections, while pile method 2 always counts as one.
  const bool one =
      state.cal.pile_method == 2 || (std::fabs(p.t - p.t2) < 0.0001 && p.grade == p.grade2);
  return one ? 0 : 1;
}

// With `connected` set, the rows take the lower section's a2, i2, t2 and grade2, and the first
// column changes from the diameter in mm to the level of the connection. Piles of one section get
// a row too, so that rows stay in step with pile numbers; their mark is 0.
std::vector<SectionRow> section_rows(const KuihanState& state, const PileTable& table,
                                     bool connected) {
  std::vector<SectionRow> rows;
  for (const PileRow& p : table.piles) {
    SectionRow r;
    r.mark = two_section_mark(state, p);
    const double a = connected ? p.a2 : p.a;
    const double i = connected ? p.i2 : p.i;
    // Lu runs along the pile: a battered pile's connection lies Lu·cos θ below the head.
    r.d_or_level =
        connected ? depth_to_level(state.cal.reference_level, p.depth_of(p.lu)) : p.d * 1000.0;
    r.t_mm = (connected ? p.t2 : p.t) * 1000.0;
    r.a_cm2 = a * 1.0e4;
    r.i_cm4 = i * 1.0e8;
    // Section modulus 2I/d, taken from m³ to cm³ by the factors 2.0e8 and 1/100. I = 0.002 and d =
    // 0.8 give 400000 / 0.8 / 100 = 5000 cm³.
    r.z_cm3 = round_dec(i * 2.0e8 / p.d / 100.0, 0);
    r.grade = connected ? p.grade2 : p.grade;
    rows.push_back(r);
  }
  return rows;
}

// Of a segment's five values the first two are depths and become levels; the other three pass
// unchanged. The index w is the same as in ki_cases, from which write_sik takes the seismic flag.
SikCollapse collapse_record(const KuihanState& state, int w) {
  const double ref = state.cal.reference_level;
  const CollapseAnglePrint& print = state.collapse[w];
  SikCollapse c;
  c.protrusion_rule = print.protrusion_rule;
  // Deepest row first: the trace is read from its start below, so that is the file's order.
  for (const auto& s : print.segments) {
    c.rows.push_back({depth_to_level(ref, s[0]), depth_to_level(ref, s[1]), s[2], s[3], s[4]});
  }
  for (std::size_t k = 0; k < print.x.size(); ++k) {
    c.points.push_back({print.x[k], depth_to_level(ref, print.z[k])});
  }
  return c;
}

// Length, position and batter come from the uncorroded table, while the centre, the sum and the
// arms come from the corroded one. Both are read with one index and must list the piles alike.
SikPileConstants pile_constants(const KuihanState& state) {
  SikPileConstants c;
  const double centre = state.corroded.centre_offset;
  for (int i = 0; i < state.table.count(); ++i) {
    const PileRow& p = state.table.piles[i];
    PileConstant k;
    k.length = p.length;
    // The record has room for two cases; with fewer calculated, the remaining entry keeps its
    // initial value.
    for (std::size_t w = 0; w < 2 && w < state.protrusion.size(); ++w) {
      k.protrusion[w] = state.protrusion[w][i];
    }
    k.position = p.x;
    k.batter = p.batter;
    // Undoes the arm that the group stages write into the position column: with the centre at 5.0,
    // an arm of 2.0 gives 3.0.
    k.from_reference = centre - state.corroded.piles[i].x;
    c.piles.push_back(k);
  }
  c.sum = state.corroded.position_sum;
  c.centre = centre;
  return c;
}

SikSuperstructure superstructure(const KuihanCal& cal) {
  SikSuperstructure s;
  for (const OutlinePoint& p : cal.outline) s.points.push_back({p.x, p.y});
  for (const OutlineBlock& b : cal.blocks) {
    SikBlock block;
    // Point numbers in the input count from 1, the report's indices from 0; the check points below
    // are shifted the same way.
    for (int v : b.vertices) block.vertices.push_back(v - 1);
    block.label_x = b.values[3];
    block.label_y = b.values[4];
    s.blocks.push_back(block);
  }
  // The report takes its origin from the last entry, the point that the group-centre shift uses.
  for (const OutlineCheckPoint& cp : cal.check_points) s.extra.push_back(cp.point - 1);
  // Keeps the list from being empty, since its last entry gives the origin; without check points
  // the first outline point serves.
  if (s.extra.empty()) s.extra.push_back(0);
  return s;
}

SikEccentricity eccentricity(const KuihanState& state, int c) {
  const LoadCase& lc = state.load_cases[c];
  SikEccentricity e;
  for (const PileRow& p : state.table.piles) e.positions.push_back(p.x);
  const double centre = state.corroded.centre_offset;
  // The order of this list is its meaning in the file: the values carry no labels, so a new one
  // must not be put in between.
  e.values = {centre,
              lc.mr,
              lc.md,
              lc.v,
              lc.h,
              lc.e,
              lc.centre_minus_e,
              round_dec(lc.v * lc.centre_minus_e, 3)};
  return e;
}

// The rows from the first embedded element to the one holding the averaging depth.
SikAverageBeta average_beta_rows(const KuihanState& state, const elm& pile, double beta) {
  const double ref = state.cal.reference_level;
  SikAverageBeta a;
  // Starting at the first embedded element leaves out the free length, which has kh 0 and no part
  // in the average.
  for (int k = pile.first_embedded; k < pile.count(); ++k) {
    const PileElement& e = pile.elements[k];
    // Tops are depths, lengths run along the pile, as in the embedment rows.
    const double end = e.top + e.l * pile.cos_batter;
    // The row that reaches the averaging depth is cut there. The pile's last element is closed at
    // that depth as well, so the loop always ends on it. For a vertical pile with tops at 0 and
    // 4.5 and a depth of 6.0, the rows are 0 to 4.5 and 4.5 to 6.0.
    const bool last = end >= pile.beta_depth || k == pile.count() - 1;
    const double bottom = last ? pile.beta_depth : end;
    a.rows.push_back({depth_to_level(ref, e.top), depth_to_level(ref, bottom),
                      (bottom - e.top) / pile.cos_batter, e.kh, e.i * 1.0e8, e.beta});
    if (last) break;
  }
  a.d_mm = pile.diameter * 1000.0;
  a.beta = beta;
  return a;
}

// Displacements go from m to cm, while the rotation d[2] is written as it is. A pile head moves
// vertically by the group's d[1] plus its arm times the rotation, which is why the corroded
// table's x is used.
SikReactions reactions(const KuihanState& state, int c) {
  const LoadCase& lc = state.load_cases[c];
  SikReactions r;
  const auto& d = lc.displacement;
  r.group = {lc.h, lc.v, lc.m, d[0] * 100.0, d[1] * 100.0, d[2]};
  for (int i = 0; i < state.corroded.count(); ++i) {
    const PileRow& row = state.corroded.piles[i];
    const PileResult& p = state.results[c].piles[i];
    const double s = std::sin(row.batter * kRadPerDegree);
    const double co = std::cos(row.batter * kRadPerDegree);
    // hp acts across the pile and n along it; the rotation by the batter turns them into
    // horizontal and vertical parts. For 10°, hp = 50 and n = 1000 these are 49.2 + 173.6 = 222.9
    // and 984.8 - 8.7 = 976.1. A vertical pile shows the same pair twice.
    r.piles.push_back({d[0] * 100.0, (d[1] + row.x * d[2]) * 100.0, p.hp * co + p.n * s,
                       p.n * co - p.hp * s, p.mp, p.hp, p.n, p.mp});
  }
  return r;
}

SikMomentTable moment_table(const PileResult& p, int pile) {
  SikMomentTable t;
  t.pile = pile + 1;
  const Distribution& f = p.fixed;
  const Distribution& q = p.pinned;
  // The depth is taken from the fixed-head points alone, so the pinned-head distribution must have
  // its points at the same depths and in the same order. The array also holds entries beyond these
  // n rows; two of them, at n + 1 and n + 2, supply depths further down.
  for (int k = 0; k < f.n; ++k) {
    const DistPoint& a = f.points[k];
    const DistPoint& b = q.points[k];
    t.rows.push_back({a.z, a.y * 100.0, a.m, a.s, b.y, b.m});
  }
  t.maximum = {f.max_moment().z, f.max_moment().m, q.max_moment().z, q.max_moment().m};
  // The head displacement (the entry the original named has no index in the record).
  t.points = {f.points[0].theta, f.points[0].y * 100.0, f.points[f.n + 1].z, f.points[f.n + 2].z,
              p.half_depth};
  t.design = {p.m_fixed, p.m_pinned, p.m_design};
  return t;
}

// The list must be in the order of the pile table, because entry i takes its batter and diameter
// from pile i.
std::vector<SikEmbedment> embedment(const KuihanState& state, const std::vector<kjn_neire>& list) {
  const double ref = state.cal.reference_level;
  std::vector<SikEmbedment> out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const kjn_neire& k = list[i];
    SikEmbedment e;
    // The rows' tops are depths, their lengths run along the pile: a battered pile's row ends
    // length·cos θ deeper, where the next row begins, and the last one at total·cos θ.
    const PileRow& p = state.table.piles[i];
    // r.used is a length along the pile, so it is reduced before it is added to a depth: top 4.5
    // and length 3.0 at 10° end at 4.5 + 2.954 = 7.454.
    for (const EmbedRow& r : k.rows) {
      e.rows.push_back({depth_to_level(ref, r.top), depth_to_level(ref, r.top + p.depth_of(r.used)),
                        r.used, r.kh, r.i * 1.0e8, r.beta, r.cumulative});
    }
    e.closing = {p.d * 1000.0,
                 k.embed,
                 k.protrusion,
                 ref,
                 k.total,
                 k.total,
                 depth_to_level(ref, p.depth_of(k.total))};
    out.push_back(e);
  }
  return out;
}

SikVertical vertical(const kjn_vi& vi) {
  SikVertical v{vi.v, vi.e_g, vi.sum_x2, {}};
  for (const VerticalPile& p : vi.piles) {
    v.piles.push_back({p.per_row, p.x, p.x2, p.moment_term, p.share, p.v});
  }
  return v;
}

SikHorizontal horizontal(const kjn_hi& hi, const std::vector<elm>& piles) {
  SikHorizontal h{hi.h, hi.sum_k, {}, {hi.h, hi.sum_k, hi.delta}};
  for (std::size_t i = 0; i < hi.piles.size(); ++i) {
    const HorizontalPile& p = hi.piles[i];
    h.piles.push_back({p.per_row, p.beta, p.h, p.k, p.h_force, p.m,
                       piles[i].elements.front().i * 1.0e8, p.z_m, p.m_m});
  }
  return h;
}

void write_case(TextWriter& out, const KuihanState& state, int c) {
  const KuihanCal& cal = state.cal;
  const KiCaseModel& model = state.models[c];
  write_eccentricity(out, eccentricity(state, c));
  // Method 2 writes its own vertical and horizontal tables and has no springs, group reactions or
  // moment tables. The other methods share those three and differ only in the soil rows before
  // them: each element for method 1, the averaging rows for the rest.
  if (cal.pile_method == 2) {
    for (std::size_t i = 0; i < model.std_corroded.size(); ++i) {
      write_average_beta(
          out, average_beta_rows(state, model.std_corroded[i], state.results[c].hi.piles[i].beta));
    }
    sik_kjn_vi(out, vertical(state.results[c].vi));
    sik_kjn_hi(out, horizontal(state.results[c].hi, model.std_corroded));
  } else {
    if (cal.pile_method == 1) {
      write_finite_pile_label(out);
      for (std::size_t i = 0; i < model.group.size(); ++i) {
        std::vector<ElementRow> rows;
        for (const PileElement& e : model.group[i].elements) rows.push_back({e.l, e.kh, e.beta});
        write_pile_elements(out, static_cast<int>(i), rows);
      }
    } else {
      write_semi_infinite_pile_label(out);
      for (const elm& pile : model.group) {
        write_average_beta(out, average_beta_rows(state, pile, pile.average_beta));
      }
    }
    std::vector<std::array<double, 5>> springs;
    for (std::size_t i = 0; i < model.springs.size(); ++i) {
      const auto& k = model.springs[i];  // K3, K4, K1, K2
      // The model keeps the springs as K3, K4, K1, K2; indices 2, 3, 0, 1 bring them into the
      // order K1 to K4, followed by the axial spring.
      springs.push_back({k[2], k[3], k[0], k[1], model.kv[i]});
    }
    write_spring_constants(out, springs);
    write_pile_reactions(out, reactions(state, c));
    write_moment_tables_label(out);
    for (std::size_t i = 0; i < state.results[c].piles.size(); ++i) {
      write_moment_table(out, moment_table(state.results[c].piles[i], static_cast<int>(i)));
    }
  }
  write_embedment(out, false, embedment(state, model.k_nei));
  write_embedment(out, true, embedment(state, model.t_nei));
}

// The pipe-section blocks: uncorroded, corroded (with corrosion), the connected sections.
void write_section_blocks(TextWriter& out, const KuihanState& state) {
  const KuihanCal& cal = state.cal;
  write_section_properties(out, SectionKind::uncorroded, section_rows(state, state.table, false));
  // Without corrosion the corroded table has the same dimensions as the other, so its blocks would
  // only repeat the first ones and are left out.
  const bool corroded = cal.corrosion >= 0.00001;
  if (corroded) {
    write_section_properties(out, SectionKind::corroded,
                             section_rows(state, state.corroded, false));
  }
  // One pile with two sections is enough to set this flag, and the blocks then cover the whole
  // table.
  if (cal.connected_pile == 1) {
    write_section_properties(out, SectionKind::connected_uncorroded,
                             section_rows(state, state.table, true));
    if (corroded) {
      write_section_properties(out, SectionKind::connected_corroded,
                               section_rows(state, state.corroded, true));
    }
  }
}

// Inside the program all is in kN and m. Here lengths become cm, areas cm² (1.0e4), section moduli
// cm³ (1.0e6) and stresses N/mm², so a stress of 140000 kN/m² is written as 140.
SikStress stress_record(const StressEntry& e) {
  SikStress s;
  s.pile = e.pile;
  s.line1 = {
      e.n, e.m, e.l * 100.0, e.r * 100.0, e.lambda, e.sigma_ta / 1000.0, e.sigma_ca / 1000.0};
  s.line2 = {e.a * 1.0e4, e.z * 1.0e6, e.sigma_c / 1000.0, e.sigma_b / 1000.0};
  s.line3 = {e.ratio, e.sigma_t / 1000.0, e.sigma_ta / 1000.0, e.sigma_cb / 1000.0,
             e.sigma_ta / 1000.0};
  // The record's table has ten places: nine from the entry, and the slope in the last.
  for (int k = 0; k < 9; ++k) s.table[k] = e.table[k];
  s.table[9] = e.slope;
  s.joint_flag = e.joint_flag;
  s.efficiency = e.efficiency;
  return s;
}

// The tip line of the bearing block and the tip values of the negative-friction block of an
// inner-excavation or embedded pile, by method.
std::vector<double> nkbr_tip_line(const Bearing& b, const KuihanCal& cal) {
  const double a = b.tip_values[0];
  const double tb = b.tip_values[1];
  // Tested before the switch because nkbr_sri counts only for driving method 2; a number left in
  // the input must not choose the line for method 3. The result has two to four values, depending
  // on the method.
  if (cal.driving_method == 3) return {a, tb, b.ap};
  switch (cal.nkbr_sri) {
    case 1:
      return {b.ap, b.qd, a, tb};
    case 2:
    case 3:
      return {b.ap, b.qd, a};
    case 5:
      return {b.ap, b.qd, b.tip_parameter};
    default:
      return {b.ap, b.qd};
  }
}

std::vector<double> nkbr_tip_values(const Bearing& b, const KuihanCal& cal) {
  const double a = b.tip_values[0];
  if (cal.driving_method == 3) return {a, b.tip_values[1]};
  switch (cal.nkbr_sri) {
    case 1:
      // Here tip_values[1] comes before tip_values[0], the reverse of nkbr_tip_line, so the two
      // lists can't be built from one another.
      return {b.qd, b.tip_values[1], a};
    case 2:
    case 3:
      return {b.qd, a};
    case 5:
      return {b.qd, b.tip_parameter};
    default:
      return {b.tip_parameter};
  }
}

SikBearing bearing_record(const Bearing& b, const KuihanCal& cal) {
  SikBearing r;
  r.driven = cal.driving_method == 1;
  const int count = static_cast<int>(b.segments.size());
  // The second place has two meanings: for a driven pile it tells whether the tip is in clay,
  // otherwise it is the method number.
  r.head = {b.pull_out, r.driven ? b.tip_in_clay : cal.nkbr_sri, count, b.two_section,
            b.rule_switch};
  const bool rule = b.rule_switch == 1;
  for (const Segment& s : b.segments) {
    // Only a layer with flag 1 under rule 1 shows its friction values; other layers show N and
    // cohesion. The terms beside them come ready from the bearing calculation and are not worked
    // out again here.
    const bool input_values = rule && s.layer_flag == 1;
    r.segments.push_back({s.length, input_values ? s.sand_friction : s.n, s.sand_term,
                          input_values ? s.clay_friction : s.cohesion, s.clay_term});
  }
  r.sums = {b.sum_s, b.sum_c};
  if (r.driven) {
    // The fourth value is the one the tip resistance rests on: cohesion for a tip in clay, mean N
    // otherwise.
    r.tip = {b.tip_values[0], b.tip_values[1], b.ap, b.tip_in_clay == 1 ? b.c_tip : b.n_mean,
             b.c_tip};
  } else {
    r.tip = nkbr_tip_line(b, cal);
  }
  const double gw = b.gamma_water;
  if (b.two_section != 1) {
    r.weights = {{b.a, 77.0, b.length, gw, b.submerged, b.w}};
  } else {
    // Splits the submerged length at the connection. With Lu = 8, water at 3 and a lower part of
    // 12, the upper part has 5 under water and the lower part all 12. With water at 10 the upper
    // part has none, and the lower part takes the whole submerged length.
    const bool above = b.lu <= b.water_depth;
    r.weights = {{b.a, 77.0, b.lu, gw, above ? 0.0 : b.lu - b.water_depth, b.w1},
                 {b.a2, 77.0, b.l_low, gw, above ? b.submerged : b.l_low, b.w2}};
    // Only two rows need a total; a pile of one section already has its weight in the row.
    r.w = b.w;
  }
  r.last = {b.d, b.u, b.fs, b.resistance, b.ra, b.n};
  return r;
}

SikNegativeFriction negative_friction_record(const Bearing& b, const std::array<double, 15>& f,
                                             int pile, const KuihanCal& cal) {
  SikNegativeFriction r;
  r.driven = cal.driving_method == 1;
  const int count = static_cast<int>(b.segments.size());
  // The last segment is the one at the tip and is written apart from the others, so the loop below
  // stops before it and the head gives count - 1. There must be at least one segment.
  const Segment& tip = b.segments.back();
  // Other than driven piles carry no clay flag for the tip, so an N of practically zero stands for
  // clay.
  const int in_clay = r.driven ? b.tip_in_clay : (tip.n < 0.0001 ? 1 : 0);
  r.head = {pile + 1,      in_clay,   r.driven ? 0 : cal.nkbr_sri,
            b.rule_switch, count - 1, b.negative_friction};
  const bool rule = b.rule_switch == 1;
  for (int m = 0; m + 1 < count; ++m) {
    const Segment& s = b.segments[m];
    const bool flagged = s.layer_flag == 1;
    // A layer without flag 1 shows zeros here, though its friction terms are still written. For
    // flagged layers rule 1 shows the friction values; otherwise N and cohesion are shown, the
    // cohesion of a driven pile as twice its input value.
    const double sand = !flagged ? 0.0 : rule ? s.sand_friction : s.n;
    const double clay = !flagged   ? 0.0
                        : rule     ? s.clay_friction
                        : r.driven ? 2.0 * s.cohesion_input
                                   : s.cohesion;
    r.segments.push_back({s.length, sand, s.neg_sand_term, clay, s.neg_clay_term});
  }
  const double lt = tip.length;
  if (r.driven) {
    r.tip_segment = {lt, tip.n, 2.0 * tip.n * lt, tip.cohesion, tip.cohesion * lt};
    r.tip_values = {b.tip_values[0], b.tip_values[1], b.n_mean, b.c_tip};
  } else {
    const bool embedded = cal.driving_method == 3;
    const int rr = cal.nkbr_integer;
    // Driving method 3 goes before the friction rule. For cohesion 50 over 2 m the clay term is
    // 1000 for method 3, 80 under rule 1 and 50 otherwise; for N = 30 the sand term is 120, 120
    // and 60.
    const double sand_factor = embedded || rr == 1 ? 2.0 : 1.0;
    const double clay_factor = embedded ? 10.0 : rr == 1 ? 0.8 : 0.5;
    r.tip_segment = {lt, tip.n, round_dec(sand_factor * tip.n * lt, 2), tip.cohesion,
                     round_dec(clay_factor * tip.cohesion * lt, 2)};
    r.tip_values = nkbr_tip_values(b, cal);
  }
  r.sums = {b.neg_sand, b.neg_clay};
  // The tip belongs to the lower section, so a two-section pile gives that section's inner
  // diameter.
  r.geometry = {b.d, b.two_section == 1 ? b.inner2 : b.inner, b.u, b.ap};
  // f is stored in the order of its calculation, and these three lists regroup it for the report.
  // Entries 7, 8 and 10 to 13 are not written.
  r.neg_f1 = {f[2], f[1], f[0]};
  r.neg_f2 = {f[4], f[5], f[6], f[9]};
  r.neg_f3 = {f[3], f[14]};
  return r;
}

SikJointAsd joint_asd_record(const kui_tou& t) {
  // The braces fill SikJointAsd by position, so a field moved there must be moved here as well.
  return {t.direction,
          t.edge_flag,
          {t.sigma_v, t.sigma_h, t.sigma_ca},
          {t.tau_v, t.tau_h, t.tau_a, t.tau_a},
          {t.n, t.s, t.m},
          {t.le, t.d, t.h, t.c}};
}

SikJointLsd joint_lsd_record(const KuihanState& state) {
  const LimitStateData& lsd = state.limit_state;
  SikJointLsd j;
  for (const PileRow& p : state.table.piles) {
    j.piles.push_back({p.d, p.embed_length, p.h_push, p.pw_push, p.h_pull, p.pw_pull});
  }
  j.switches = lsd.switches;
  j.member_factors = lsd.member_factors;
  j.gamma_c = lsd.material_factor;
  const bool standard = state.cal.pile_method == 2;
  for (int c = 0; c < state.cal.case_count; ++c) {
    SikJointLsdCase lc;
    // The first case has its own structure factor; the second case uses the other one.
    lc.gamma_i = lsd.structure_factor[c == 0 ? 0 : 1];
    for (int k = 0; k < 10; ++k) {
      // Entries 0 and 1 are the ordinary cases; after them come ten combinations, each with one
      // entry per ki case. Combination k = 3 of case c = 1 is entry 2 + 6 + 1 = 9. With two cases
      // the last index is 21, and the results are stored the same way.
      const LoadCase& l = state.load_cases[2 + 2 * k + c];
      lc.loads[k] = {l.v, l.h, l.mr, l.md};
    }
    for (int i = 0; i < state.table.count(); ++i) {
      const kui_tou& t = state.joints[c][i];
      SikJointLsdPile p;
      for (int k = 0; k < 10; ++k) {
        const CaseResult& res = state.results[2 + 2 * k + c];
        // Pile method 2 has its head forces in the vertical and horizontal tables, the other
        // methods in the pile results; both are put in the order axial, transverse, moment.
        p.head[k] = standard
                        ? std::array<double, 3>{res.vi.piles[i].v, res.hi.piles[i].h_force,
                                                res.hi.piles[i].m}
                        : std::array<double, 3>{res.piles[i].n, res.piles[i].hp, res.piles[i].mp};
        // Turns the factors round: the joint keeps them by kind and then combination, the record
        // by combination and then kind.
        p.factors[k] = {t.factors[0][k], t.factors[1][k], t.factors[2][k]};
      }
      p.design = t.design;
      p.condition = {t.direction, t.edge_flag, t.ki};
      p.geometry = {t.h, t.c, t.le, t.d, t.pw};
      p.forces = {t.n, t.s, t.m};
      p.betas = {t.beta_d, t.beta_p, t.beta_r};
      p.strengths = {t.um, t.up, t.f_cd, t.f_pcd};
      p.punching = {t.v_pcd, t.tau_v};
      p.anchorage = {t.f_bod, t.anchorage};
      p.moment = {t.f_cd_kn, t.moment_length};
      p.horizontal = {t.tau_h, t.tau_a};
      lc.piles.push_back(p);
    }
    j.cases.push_back(lc);
  }
  return j;
}

// Stresses, bearing capacity, negative skin friction and the joints.
void write_checks(TextWriter& out, const KuihanState& state) {
  const KuihanCal& cal = state.cal;
  write_stress_label(out);
  for (int i = 0; i < state.table.count(); ++i) {
    // Both entries of a pile are written whatever case_count is, so both must be filled even when
    // one case is calculated.
    write_stress_block(out, stress_record(state.kui_strs[0][i]),
                       stress_record(state.kui_strs[1][i]));
    if (cal.connected_pile != 1) continue;
    write_stress_block(out, stress_record(state.kui_strs_r[0][i]),
                       stress_record(state.kui_strs_r[1][i]));
    // Must use the same mark as the section blocks, since the report expects a lower-section row
    // exactly where that mark is 1.
    if (two_section_mark(state, state.table.piles[i]) == 1) {
      write_stress_block(out, stress_record(state.kui_strs_lower[0][i]),
                         stress_record(state.kui_strs_lower[1][i]));
    }
  }
  write_bearing_label(out);
  for (int c = 0; c < cal.case_count; ++c) {
    write_bearing_case_label(out, state.ki_cases[c].seismic != 0);
    for (const Bearing& b : state.bearing[c]) write_bearing_block(out, bearing_record(b, cal));
  }
  write_negative_friction_label(out);
  for (std::size_t w = 0; w < state.ki_cases.size(); ++w) {
    // Seismic cases get no negative-friction block. The index still runs over all ki cases, so
    // bearing and neg_f must stay in step with that list.
    if (state.ki_cases[w].seismic == 1) continue;
    for (int i = 0; i < state.table.count(); ++i) {
      write_negative_friction_block(
          out, negative_friction_record(state.bearing[w][i], state.neg_f[w][i], i, cal));
    }
  }
  if (cal.joint_method == 1) {
    std::vector<std::pair<int, std::vector<SikJointAsd>>> cases;
    for (int c = 0; c < cal.case_count; ++c) {
      std::vector<SikJointAsd> piles;
      for (const kui_tou& t : state.joints[c]) piles.push_back(joint_asd_record(t));
      // The case number is taken from the first joint; a case without joints falls back on its own
      // index.
      cases.push_back({state.joints[c].empty() ? c : state.joints[c][0].ki, piles});
    }
    write_osnk_asd(out, cases);
  } else {
    write_osnk_lsd(out, joint_lsd_record(state));
  }
}

}  // namespace

void write_sik(TextWriter& out, const KuihanState& state) {
  const KuihanCal& cal = state.cal;
  // The counts come first because the number of blocks that follow depends on them: cases, piles
  // and whether connected sections are present.
  write_counts(out, {cal.case_count, state.table.count(), cal.connected_pile});
  // The H-pile layout of pile type 2 has none (the input refuses that type).
  if (cal.pile_type != 2) write_section_blocks(out, state);
  for (int c = 0; c < cal.case_count; ++c) {
    write_collapse_angles(out, state.ki_cases[c].seismic != 0, collapse_record(state, c));
  }
  write_pile_constants(out, pile_constants(state));
  write_superstructure(out, superstructure(cal));
  for (int c = 0; c < cal.case_count; ++c) write_case(out, state, c);
  write_checks(out, state);
}

void write_kuihan_sik(const KuihanState& state) {
  TextWriter out;
  out.create_or_fatal("KUIHAN.SIK", kSikText);
  write_kuihan_sik_header(out, header_record(state));
  write_sik(out, state);
  out.close();
}
