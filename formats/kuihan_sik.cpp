/*
 * Writes the pile calculation's report data as text, one function per block, to a TextWriter that
 * the caller has opened and will close. The order of the calls is the order of the blocks in the
 * file. Blocks open with label lines starting with "$", followed by lines of values whose position
 * alone tells what they are. Some lists are preceded by their length and others are not, so the
 * counts written elsewhere must agree with the lists handed in. Apart from
 * connection_tension_allowable, the functions only format what the records hold.
 */
#include "kuihan_sik.h"

#include "common/rounding.h"

// Seven value lines follow the label. The literals 0.0, 0.0 and 1 fill positions that no field of
// `g` supplies, so the lines keep their width.
void write_kuihan_sik_header(TextWriter& out, const gaibu& g) {
  out.printf("$     gaibu.h\n");
  // The reference level appears twice on this line, as the second and the sixth value.
  out.printf("%d %f %f %d %d %f %f\n", g.rounding_rule, g.reference_level, g.c_ref_depth,
             g.standard_switch, g.joint_method, g.reference_level, g.row_end);
  out.printf("%f %f %f %d %f %f %d\n", g.offset, g.item7[0], g.item7[1], g.service_life,
             g.corrosion_rate, g.corrosion, g.pile_method);
  out.printf("%f %f %d %d\n", g.e_mantissa, g.e_exponent, g.item9, g.driving_method);
  out.printf("%f %f\n", 0.0, g.slope_deg);
  out.printf("%d %d %f %d %d\n", g.nkbr_sri, g.friction_rule, 0.0, g.tip_condition, 1);
  // The name is last on its line, so blanks in it cannot shift another value.
  out.printf("%d %d %s\n", g.pile_type, g.corrosion_mark, g.type_name.c_str());
  out.printf("%f\n", g.sigma_ck);
}

void write_counts(TextWriter& out, const SikCounts& c) {
  out.printf("$ケース数と杭本数\n");
  out.printf("%d %d %d\n", c.cases, c.piles, c.connected);
}

// `kind` changes only the label; the row format is the same for all four kinds. The number of rows
// is not written.
void write_section_properties(TextWriter& out, SectionKind kind,
                              const std::vector<SectionRow>& rows) {
  // There is no default branch: a kind added without a case here would write its rows under no
  // label.
  switch (kind) {
    case SectionKind::uncorroded:
      out.printf("$ 杭の断面性能[腐食前](鋼管・任意)\n");
      break;
    case SectionKind::corroded:
      out.printf("$ 杭の断面性能[腐食後](鋼管・任意)\n");
      break;
    case SectionKind::connected_uncorroded:
      out.printf("$ 連結杭の断面性能[腐食前](鋼管・任意)\n");
      break;
    case SectionKind::connected_corroded:
      out.printf("$ 連結杭の断面性能[腐食後](鋼管・任意)\n");
      break;
  }
  for (const SectionRow& r : rows) {
    out.printf("%d %f %f %f %f %f %d\n", r.mark, r.d_or_level, r.t_mm, r.a_cm2, r.i_cm4, r.z_cm3,
               r.grade);
  }
}

// H-section rows carry four dimensions and neither mark nor grade, so they cannot share the format
// of write_section_properties.
void write_h_section_properties(TextWriter& out, bool corroded,
                                const std::vector<HSectionRow>& rows) {
  // The label itself is the format string, so it must not contain a percent sign. The same holds
  // for the other labels chosen this way.
  out.printf(corroded ? "$ 杭の断面性能[腐食後](H形鋼)\n" : "$ 杭の断面性能[腐食前](H形鋼)\n");
  for (const HSectionRow& r : rows) {
    out.printf("%f %f %f %f %f %f %f\n", r.dims[0], r.dims[1], r.dims[2], r.dims[3], r.a_cm2,
               r.i_cm4, r.z_cm3);
  }
}

// Two counted lists. With 3 rows and 2 points the block has "3", three lines of five values, a
// line with 2 and the protrusion rule, then two lines of two values.
void write_collapse_angles(TextWriter& out, bool seismic, const SikCollapse& c) {
  out.printf(seismic ? "$ 崩壊角[地震時]\n" : "$ 崩壊角[常  時]\n");
  out.printf("%d\n", static_cast<int>(c.rows.size()));
  for (const auto& r : c.rows) out.printf("%f %f %f %f %f\n", r[0], r[1], r[2], r[3], r[4]);
  out.printf("%d %d\n", static_cast<int>(c.points.size()), c.protrusion_rule);
  for (const auto& p : c.points) out.printf("%f %f\n", p[0], p[1]);
}

// The number of piles is not written here; the line with sum and centre closes the list.
void write_pile_constants(TextWriter& out, const SikPileConstants& c) {
  out.printf("$ 杭の諸定数\n");
  for (const PileConstant& p : c.piles) {
    out.printf("%f %f %f %f %f %d %f\n", p.length, p.protrusion[0], p.protrusion[1], p.position,
               p.batter, p.per_row, p.from_reference);
  }
  out.printf("%f %f\n", c.sum, c.centre);
}

// The three sizes stand together at the top, ahead of the lists they count. The extra numbers at
// the end have no label of their own and are found only by the third size.
void write_superstructure(TextWriter& out, const SikSuperstructure& s) {
  out.printf("$ 上部工構成座標数・構成ﾌﾞﾛｯｸ数\n");
  out.printf("%d %d %d\n", static_cast<int>(s.points.size()), static_cast<int>(s.blocks.size()),
             static_cast<int>(s.extra.size()));
  out.printf("$zhy.h\t上部工構成座標\n");
  // In printf formats %lf means the same as %f, so both spellings give six decimals.
  for (const auto& p : s.points) out.printf("%lf %lf\n", p[0], p[1]);
  out.printf("$brknaw.h\t上部工構成ﾌﾞﾛｯｸ\n");
  // A block takes three lines: vertex count, vertex numbers, label position. Vertices 1, 2, 3 and
  // 4 give "4", then "1 2 3 4 " with a trailing blank. A block without vertices still gets an
  // empty second line.
  for (const SikBlock& b : s.blocks) {
    out.printf("%d\n", static_cast<int>(b.vertices.size()));
    for (int v : b.vertices) out.printf("%d ", v);
    out.printf("\n");
    out.printf("%lf %lf\n", b.label_x, b.label_y);
  }
  for (int e : s.extra) out.printf("%d\n", e);
}

// One position per line without a count, then a single line of eight values.
void write_eccentricity(TextWriter& out, const SikEccentricity& e) {
  out.printf("$ka_case.h  杭群中心と合力の偏心距離 \n");
  for (double p : e.positions) out.printf("%f\n", p);
  const auto& v = e.values;
  out.printf("%f %f %f %f %f %f %f %f\n", v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
}

// Writes labels only. The three columns named here are those that write_pile_elements prints.
void write_finite_pile_label(TextWriter& out) {
  out.printf("$  変形法による杭反力(有限長杭)\n");
  out.printf("$kui_elm.h  L,Kh,β\n");
}

void write_semi_infinite_pile_label(TextWriter& out) {
  out.printf("$  変形法による杭反力(無限長杭)\n");
}

// The pile number is printed as passed, without adding 1, so the caller supplies the number to be
// shown.
void write_pile_elements(TextWriter& out, int pile_index, const std::vector<ElementRow>& rows) {
  out.printf("$第 %d 列の杭\n", pile_index);
  out.printf("%d\n", static_cast<int>(rows.size()));
  for (const ElementRow& r : rows) out.printf("%f %f %f\n", r.l, r.kh, r.beta);
}

// The line with d_mm and beta follows even when there are no rows.
void write_average_beta(TextWriter& out, const SikAverageBeta& a) {
  out.printf("$ 平均のβ\n");
  out.printf("%d\n", static_cast<int>(a.rows.size()));
  for (const auto& r : a.rows) {
    out.printf("%f %f %f %f %f %f\n", r[0], r[1], r[2], r[3], r[4], r[5]);
  }
  out.printf("%f %f\n", a.d_mm, a.beta);
}

void write_spring_constants(TextWriter& out, const std::vector<std::array<double, 5>>& springs) {
  out.printf("$K1 K2 K3 K4 Kv\n");
  // Exponent notation keeps seven significant digits at any magnitude; with %f a value such as
  // 1.5e-8 would come out as 0.000000.
  for (const auto& k : springs) out.printf("%e %e %e %e %e\n", k[0], k[1], k[2], k[3], k[4]);
}

// One line of six values for the group, then eight values per pile with no count in between.
void write_pile_reactions(TextWriter& out, const SikReactions& r) {
  out.printf("$  杭反力と杭頭作用力 \n");
  const auto& g = r.group;
  out.printf("%f %f %f %f %f %f\n", g[0], g[1], g[2], g[3], g[4], g[5]);
  for (const auto& p : r.piles) {
    out.printf("%f %f %f %f %f %f %f %f\n", p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
  }
}

void write_moment_tables_label(TextWriter& out) {
  out.printf("$最大モーメントと１ｍおきのＭ，Ｓ \n");
}

// The row count sits beside the pile number. After the rows come three lines of fixed width, with
// 4, 5 and 3 values.
void write_moment_table(TextWriter& out, const SikMomentTable& t) {
  out.printf("%d %d\n", t.pile, static_cast<int>(t.rows.size()));
  for (const auto& r : t.rows) {
    out.printf("%f %f %f %f %f %f\n", r[0], r[1], r[2], r[3], r[4], r[5]);
  }
  const auto& m = t.maximum;
  out.printf("%f %f %f %f\n", m[0], m[1], m[2], m[3]);
  const auto& p = t.points;
  out.printf("%f %f %f %f %f\n", p[0], p[1], p[2], p[3], p[4]);
  out.printf("%f %f %f\n", t.design[0], t.design[1], t.design[2]);
}

// `joint` selects only the label. The closing line is as wide as a row but is not counted: a pile
// with 3 rows writes "3" and then four lines of seven values.
void write_embedment(TextWriter& out, bool joint, const std::vector<SikEmbedment>& piles) {
  out.printf(joint ? "$ 継ぎ手位置\n" : "$ 根入れ長\n");
  for (const SikEmbedment& e : piles) {
    out.printf("%d\n", static_cast<int>(e.rows.size()));
    for (const auto& r : e.rows) {
      out.printf("%f %f %f %f %f %f %f\n", r[0], r[1], r[2], r[3], r[4], r[5], r[6]);
    }
    const auto& c = e.closing;
    out.printf("%f %f %f %f %f %f %f\n", c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
  }
}

// The pile count leads the first value line, ahead of the totals, and announces the rows of six
// values below.
void sik_kjn_vi(TextWriter& out, const SikVertical& v) {
  out.printf("$kjn_vi.h  %s\n", "設計基準の鉛直杭反力の印刷");
  out.printf("%d  %f %f  %f\n", static_cast<int>(v.piles.size()), v.v, v.e_g, v.sum_x2);
  for (const auto& p : v.piles) {
    out.printf("%f %f %f %f %f %f\n", p[0], p[1], p[2], p[3], p[4], p[5]);
  }
}

// Built like sik_kjn_vi but with nine values per pile, and the displacements follow under a label
// of their own.
void sik_kjn_hi(TextWriter& out, const SikHorizontal& h) {
  out.printf("$kjn_hi.h  %s\n", "設計基準の水平杭反力とモーメントの印刷");
  out.printf("%d  %f %f\n", static_cast<int>(h.piles.size()), h.h, h.sum_k);
  for (const auto& p : h.piles) {
    out.printf("%f %f %f %f %f %f %f %f %f\n", p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7],
               p[8]);
  }
  out.printf("$ 変位量\n");
  const auto& d = h.displacement;
  out.printf("%f %f %f\n", d[0], d[1], d[2]);
}

namespace {

// The separator goes before each value except the first, so the line has no trailing blank. The
// line end is included, so each call completes a line.
template <std::size_t N>
void write_values(TextWriter& out, const std::array<double, N>& v, const char* separator = " ") {
  for (std::size_t k = 0; k < N; ++k) out.printf("%s%f", k == 0 ? "" : separator, v[k]);
  out.printf("\n");
}

// Five lines per case, the first led by the pile number. The record's arrays fix the widths of the
// middle lines.
void write_stress_case(TextWriter& out, const SikStress& s) {
  const auto& a = s.line1;
  out.printf("%d %f %f %f %f %f %f %f\n", s.pile, a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
  write_values(out, s.line2);
  write_values(out, s.line3);
  // Puts one blank in front of the table line, since write_values starts directly with a number.
  out.printf(" ");
  write_values(out, s.table);
  out.printf("%d %f\n", s.joint_flag, s.efficiency);
}

// Indexed by load component, in step with the ten entries of `loads`, `head` and `factors` in
// write_osnk_lsd. Reordering this list alone would put the wrong heading over the values.
const char* const kComponentLabels[10] = {
    "$土圧(水平力)・水圧、矢板反力\n",
    "$土圧(鉛直力)、棚重量\n",
    "$上載荷重\n",
    "$地震時慣性力、動水圧\n",
    "$その他の外力(水平力)[偶発荷重]\n",
    "$その他の外力(鉛直力)[偶発荷重]\n",
    "$その他の外力(水平力)[変動荷重]\n",
    "$その他の外力(鉛直力)[変動荷重]\n",
    "$その他の外力(水平力)[永久荷重]\n",
    "$その他の外力(鉛直力)[永久荷重]\n",
};

}  // namespace

// The efficiency is a percentage and counts only when the flag is 1: 140 at 80 gives 140 * 80 /
// 100 = 112, which then goes through round_dec. With another flag the stress comes back unchanged
// and unrounded.
double connection_tension_allowable(double sigma_ta, int joint_flag, double efficiency) {
  return joint_flag == 1 ? round_dec(sigma_ta * efficiency / 100.0, 0) : sigma_ta;
}

void write_stress_label(TextWriter& out) {
  out.printf("$ 杭の応力を求める \n");
}

// An empty line opens the block. No label tells the two cases apart, so normal must come before
// seismic.
void write_stress_block(TextWriter& out, const SikStress& normal, const SikStress& seismic) {
  out.printf("\n");
  write_stress_case(out, normal);
  write_stress_case(out, seismic);
}

void write_bearing_label(TextWriter& out) {
  out.printf("$  支持力に対する検討\n");
}

void write_bearing_case_label(TextWriter& out, bool seismic) {
  out.printf(seismic ? "$地震時\n" : "$常時\n");
}

// `driven` changes only the label here. The segment lines follow the five head integers directly,
// with no count line of their own.
void write_bearing_block(TextWriter& out, const SikBearing& b) {
  out.printf(b.driven ? "$ 打ち込み鋼管杭 \n" : "$   中堀杭\n");
  const auto& h = b.head;
  out.printf("%d %d %d %d %d\n", h[0], h[1], h[2], h[3], h[4]);
  for (const auto& s : b.segments) write_values(out, s);
  write_values(out, b.sums, "  ");
  // Written in a loop over its size; an empty `tip` still leaves an empty line, which keeps the
  // line order.
  for (std::size_t k = 0; k < b.tip.size(); ++k) {
    out.printf("%s%f", k == 0 ? "" : " ", b.tip[k]);
  }
  out.printf("\n");
  for (const auto& w : b.weights) write_values(out, w);
  // The extra line with w appears only when exactly two weight lines were written.
  if (b.weights.size() == 2) out.printf("%f\n", b.w);
  const auto& l = b.last;
  // Six values and two fixed zeros make a line of eight.
  out.printf("%f %f %f %f %f %f 0 0\n", l[0], l[1], l[2], l[3], l[4], l[5]);
}

void write_negative_friction_label(TextWriter& out) {
  out.printf("$ 負の周辺摩擦の検討\n");
}

// Similar in build to write_bearing_block, but the tip segment is a line of its own after the
// listed segments and the block closes with friction lines and dimensions.
void write_negative_friction_block(TextWriter& out, const SikNegativeFriction& n) {
  out.printf(n.driven ? "$ 打ち込み鋼管杭 \n" : "$   中堀杭\n");
  const auto& h = n.head;
  out.printf("%d %d %d %d %d %d\n", h[0], h[1], h[2], h[3], h[4], h[5]);
  for (const auto& s : n.segments) write_values(out, s);
  write_values(out, n.tip_segment);
  write_values(out, n.sums, "  ");
  // `driven` also decides the spacing on this line, two blanks or one; the values are the same.
  write_values(out, n.geometry, n.driven ? "  " : " ");
  for (std::size_t k = 0; k < n.tip_values.size(); ++k) {
    out.printf("%s%f", k == 0 ? "" : " ", n.tip_values[k]);
  }
  out.printf("\n");
  write_values(out, n.neg_f1);
  write_values(out, n.neg_f2);
  write_values(out, n.neg_f3);
  const auto& d = n.dims;
  // One decimal only, unlike the lines above: 12.34 is written as 12.3, so the rest of the value
  // is not in the file.
  out.printf("%.1f %.1f %.1f %.1f\n", d[0], d[1], d[2], d[3]);
}

// Each case is a pair: the integer goes on a line of its own, then the joints follow without a
// count.
void write_osnk_asd(TextWriter& out,
                    const std::vector<std::pair<int, std::vector<SikJointAsd>>>& cases) {
  out.printf("$osnk.h  押し抜きせん断力など\n");
  out.printf("%d\n", static_cast<int>(cases.size()));
  for (std::size_t c = 0; c < cases.size(); ++c) {
    // Cases are numbered from 0 in this label.
    out.printf("$ケース番号  %d\n", static_cast<int>(c));
    out.printf("%d\n", cases[c].first);
    for (const SikJointAsd& j : cases[c].second) {
      out.printf("%d %d\n", j.direction, j.edge_flag);
      write_values(out, j.stresses);
      const auto& s = j.shear;
      const auto& f = j.forces;
      const auto& g = j.geometry;
      // The first two shear and force slots belong to directions 1 and 2, and the one that does
      // not apply gets 0.0. Either direction so yields lines of five, four and five values.
      if (j.direction == 1) {
        out.printf("%f 0.0 %f %f %f\n", s[0], s[1], s[2], s[3]);
        out.printf("%f 0.0 %f %f\n", f[0], f[1], f[2]);
        out.printf("%f %f %f %f 0.0\n", g[0], g[1], g[2], g[3]);
      } else if (j.direction == 2) {
        out.printf("0.0 %f %f %f %f\n", s[0], s[1], s[2], s[3]);
        out.printf("0.0 %f %f %f\n", f[0], f[1], f[2]);
        // g[3] keeps the fourth slot as for direction 1, while g[2] moves from the third slot to
        // the fifth and leaves 0.0 in its place.
        out.printf("%f %f 0.0 %f %f\n", g[0], g[1], g[3], g[2]);
      } else {
        // Any other direction writes zeros in the same three-line shape, so the joints after it
        // stay in position.
        out.printf("0.0 0.0 0.0 0.0 0.0\n0.0 0.0 0.0 0.0\n0.0 0.0 0.0 0.0 0.0\n");
      }
    }
  }
}

// Values common to the run come first: pile lines, switches, member factors and gamma_c. The case
// blocks follow. The leading count is that of the cases; the pile lines have none.
void write_osnk_lsd(TextWriter& out, const SikJointLsd& j) {
  out.printf("$osnk.h  押し抜きせん断力など\n");
  out.printf("%d\n", static_cast<int>(j.cases.size()));
  for (const auto& p : j.piles) {
    out.printf("%lf %lf %lf %lf %lf %lf\n", p[0], p[1], p[2], p[3], p[4], p[5]);
  }
  const auto& s = j.switches;
  out.printf("%d %d %d %d\n", s[0], s[1], s[2], s[3]);
  const auto& g = j.member_factors;
  out.printf("%lf %lf %lf %lf\n", g[0], g[1], g[2], g[3]);
  out.printf("%lf\n", j.gamma_c);
  for (std::size_t c = 0; c < j.cases.size(); ++c) {
    const SikJointLsdCase& lc = j.cases[c];
    out.printf("$ケース番号  %d\n", static_cast<int>(c));
    out.printf("%lf\n", lc.gamma_i);
    out.printf("$荷重ケース毎の荷重 V H MR MD\n");
    // Ten is the length of kComponentLabels. All components are written, including those with zero
    // loads, so the block has a fixed length.
    for (int k = 0; k < 10; ++k) {
      out.printf("%s", kComponentLabels[k]);
      const auto& l = lc.loads[k];
      out.printf("%lf %lf %lf %lf\n", l[0], l[1], l[2], l[3]);
    }
    // Each pile takes 41 lines: its label, three per component for the ten components, and ten
    // lines of results.
    for (std::size_t i = 0; i < lc.piles.size(); ++i) {
      const SikJointLsdPile& p = lc.piles[i];
      // Piles are numbered from 1 here, while the case label above counts from 0.
      out.printf("$各杭頭にかかる荷重及び荷重係数  杭%d  Vi Hi Mi\n", static_cast<int>(i) + 1);
      for (int k = 0; k < 10; ++k) {
        out.printf("%s", kComponentLabels[k]);
        out.printf("%lf %lf %lf\n", p.head[k][0], p.head[k][1], p.head[k][2]);
        out.printf("%lf %lf %lf\n", p.factors[k][0], p.factors[k][1], p.factors[k][2]);
      }
      // From here on the lines carry no labels, so their order and widths are all that identifies
      // the values.
      out.printf("%lf %lf %lf\n", p.design[0], p.design[1], p.design[2]);
      out.printf("%d %d %d\n", p.condition[0], p.condition[1], p.condition[2]);
      const auto& e = p.geometry;
      out.printf("%lf %lf %lf %lf %lf\n", e[0], e[1], e[2], e[3], e[4]);
      out.printf("%lf %lf %lf\n", p.forces[0], p.forces[1], p.forces[2]);
      out.printf("%lf %lf %lf\n", p.betas[0], p.betas[1], p.betas[2]);
      const auto& st = p.strengths;
      out.printf("%lf %lf %lf %lf\n", st[0], st[1], st[2], st[3]);
      out.printf("%lf %lf\n", p.punching[0], p.punching[1]);
      out.printf("%lf %lf\n", p.anchorage[0], p.anchorage[1]);
      out.printf("%lf %lf\n", p.moment[0], p.moment[1]);
      out.printf("%lf %lf\n", p.horizontal[0], p.horizontal[1]);
    }
  }
}
