/*
 * Formats the blocks of the calculation's text result, one function per block, from records the
 * caller has already filled. Nothing is computed or kept between calls, so the order of the calls
 * alone sets the layout of the file. Blocks with a variable number of rows either print a count
 * first or leave it out, in which case the reader has to be given the number of piles. The label
 * functions write only a heading, for the rows that the caller adds next.
 */
#include "kuihan_sik.h"

// Seven data lines whose token positions are the format; read_kuihan_sik_header takes them in the
// same order, so a field added or removed here must change there too.
void write_kuihan_sik_header(TextWriter& out, const gaibu& g) {
  out.printf("$     gaibu.h\n");
  // reference_level fills both the second and the sixth column. The repeat must stay, or row_end
  // would move into its place.
  out.printf("%d %f %f %d %d %f %f\n", g.rounding_rule, g.reference_level, g.c_ref_depth,
             g.standard_switch, g.joint_method, g.reference_level, g.row_end);
  out.printf("%f %f %f %d %f %f %d\n", g.offset, g.item7[0], g.item7[1], g.service_life,
             g.corrosion_rate, g.corrosion, g.pile_method);
  out.printf("%f %f %d %d\n", g.e_mantissa, g.e_exponent, g.item9, g.driving_method);
  // The constant 0.0 holds a column that the reader skips before it takes slope_deg; the 0.0 and
  // the final 1 in the next line are placeholders of the same kind.
  out.printf("%f %f\n", 0.0, g.slope_deg);
  out.printf("%d %d %f %d %d\n", g.nkbr_sri, g.friction_rule, 0.0, g.tip_condition, 1);
  out.printf("%d %d %s\n", g.pile_type, g.corrosion_mark, g.type_name.c_str());
  out.printf("%f\n", g.sigma_ck);
}

void write_counts(TextWriter& out, const SikCounts& c) {
  out.printf("$ケース数と杭本数\n");
  out.printf("%d %d %d\n", c.cases, c.piles, c.connected);
}

// The kind changes only the heading. No row count is printed, so rows must have as many entries as
// the reader will be told to expect.
void write_section_properties(TextWriter& out, SectionKind kind,
                              const std::vector<SectionRow>& rows) {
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

// These rows also have seven columns, but start with four dimensions and carry neither mark nor
// grade.
void write_h_section_properties(TextWriter& out, bool corroded,
                                const std::vector<HSectionRow>& rows) {
  out.printf(corroded ? "$ 杭の断面性能[腐食後](H形鋼)\n" : "$ 杭の断面性能[腐食前](H形鋼)\n");
  for (const HSectionRow& r : rows) {
    out.printf("%f %f %f %f %f %f %f\n", r.dims[0], r.dims[1], r.dims[2], r.dims[3], r.a_cm2,
               r.i_cm4, r.z_cm3);
  }
}

// The layer count has its own line, while the point count shares one with protrusion_rule. Empty
// lists still print their 0, so the block stays readable.
void write_collapse_angles(TextWriter& out, bool seismic, const SikCollapse& c) {
  out.printf(seismic ? "$ 崩壊角[地震時]\n" : "$ 崩壊角[常  時]\n");
  out.printf("%d\n", static_cast<int>(c.rows.size()));
  for (const auto& r : c.rows) out.printf("%f %f %f %f %f\n", r[0], r[1], r[2], r[3], r[4]);
  out.printf("%d %d\n", static_cast<int>(c.points.size()), c.protrusion_rule);
  for (const auto& p : c.points) out.printf("%f %f\n", p[0], p[1]);
}

// The line with sum and centre directly follows the last pile with no count before the rows, so
// only the number of piles marks where it begins.
void write_pile_constants(TextWriter& out, const SikPileConstants& c) {
  out.printf("$ 杭の諸定数\n");
  for (const PileConstant& p : c.piles) {
    out.printf("%f %f %f %f %f %d %f\n", p.length, p.protrusion[0], p.protrusion[1], p.position,
               p.batter, p.per_row, p.from_reference);
  }
  out.printf("%f %f\n", c.sum, c.centre);
}

// The first line gives the three counts the reader loops by; each block then adds its own vertex
// count.
void write_superstructure(TextWriter& out, const SikSuperstructure& s) {
  out.printf("$ 上部工構成座標数・構成ﾌﾞﾛｯｸ数\n");
  out.printf("%d %d %d\n", static_cast<int>(s.points.size()), static_cast<int>(s.blocks.size()),
             static_cast<int>(s.extra.size()));
  out.printf("$zhy.h\t上部工構成座標\n");
  for (const auto& p : s.points) out.printf("%lf %lf\n", p[0], p[1]);
  out.printf("$brknaw.h\t上部工構成ﾌﾞﾛｯｸ\n");
  for (const SikBlock& b : s.blocks) {
    out.printf("%d\n", static_cast<int>(b.vertices.size()));
    // Vertices are 0-based here, unlike the 1-based numbers in OutlineBlock: with 5 points the
    // reader accepts 0 to 4. They all go on one line, which the reader fetches once per block.
    for (int v : b.vertices) out.printf("%d ", v);
    out.printf("\n");
    out.printf("%lf %lf\n", b.label_x, b.label_y);
  }
  // One index per line, also 0-based; the reader refuses a file with none.
  for (int e : s.extra) out.printf("%d\n", e);
}

void write_eccentricity(TextWriter& out, const SikEccentricity& e) {
  out.printf("$ka_case.h  杭群中心と合力の偏心距離 \n");
  for (double p : e.positions) out.printf("%f\n", p);
  const auto& v = e.values;
  out.printf("%f %f %f %f %f %f %f %f\n", v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
}

void write_finite_pile_label(TextWriter& out) {
  out.printf("$  変形法による杭反力(有限長杭)\n");
  out.printf("$kui_elm.h  L,Kh,β\n");
}

void write_semi_infinite_pile_label(TextWriter& out) {
  out.printf("$  変形法による杭反力(無限長杭)\n");
}

// pile_index is printed as given and only inside the "$" heading, so read_pile_elements does not
// return it; the order of the blocks identifies the pile.
void write_pile_elements(TextWriter& out, int pile_index, const std::vector<ElementRow>& rows) {
  out.printf("$第 %d 列の杭\n", pile_index);
  out.printf("%d\n", static_cast<int>(rows.size()));
  for (const ElementRow& r : rows) out.printf("%f %f %f\n", r.l, r.kh, r.beta);
}

void write_average_beta(TextWriter& out, const SikAverageBeta& a) {
  out.printf("$ 平均のβ\n");
  out.printf("%d\n", static_cast<int>(a.rows.size()));
  for (const auto& r : a.rows) {
    out.printf("%f %f %f %f %f %f\n", r[0], r[1], r[2], r[3], r[4], r[5]);
  }
  out.printf("%f %f\n", a.d_mm, a.beta);
}

// Exponent form keeps seven significant digits at any magnitude, where %f would cut a small
// constant to a few digits or to zero.
void write_spring_constants(TextWriter& out, const std::vector<std::array<double, 5>>& springs) {
  out.printf("$K1 K2 K3 K4 Kv\n");
  for (const auto& k : springs) out.printf("%e %e %e %e %e\n", k[0], k[1], k[2], k[3], k[4]);
}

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

// The pile number is data here, not part of a heading. The row count covers only the six-value
// rows; the lines of four, five and three values after them are fixed.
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

// The joint flag selects only the heading. One call writes every pile, while read_embedment takes
// one pile per call.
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

// The count is taken from the pile list itself, so it cannot disagree with the rows that follow.
void sik_kjn_vi(TextWriter& out, const SikVertical& v) {
  out.printf("$kjn_vi.h  %s\n", "設計基準の鉛直杭反力の印刷");
  out.printf("%d  %f %f  %f\n", static_cast<int>(v.piles.size()), v.v, v.e_g, v.sum_x2);
  for (const auto& p : v.piles) {
    out.printf("%f %f %f %f %f %f\n", p[0], p[1], p[2], p[3], p[4], p[5]);
  }
}

// Also writes the displacement line after the pile rows; on the reading side that line belongs to
// a separate function, read_displacement.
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
