/*
 * Gathers the forces acting at a check point into a table and, in parallel, into load components,
 * then derives safety factors and pile loads from them. make_trai_t comes first: it enters each
 * contribution as a printed row and as an addition to a component, and sums the columns once all
 * rows are in. safety_factors reads only those sums, while pile_loads scales sums and components
 * alike. Case j is 0 for the normal state and 1 for the seismic one.
 */
#include "acting_forces.h"

#include <cmath>

#include "common/frame.h"
#include "common/readers.h"
#include "common/rounding.h"
#include "common/textfile.h"
#include "numeric/levels.h"

namespace {

constexpr double kNa = kNotApplicable;

class Table {
 public:
  explicit Table(ActingForces& out) : out_(out) {}
  void row(const char* name, double v, double h, double mr, double md) {
    out_.table.rows.push_back(SyrknRow{name, v, h, mr, md});
  }
  // Separate from row(): a force given to only one of the two would make the components disagree
  // with the table sums.
  void add(int k, double force, double moment) {
    out_.components[static_cast<std::size_t>(k)].force += force;
    out_.components[static_cast<std::size_t>(k)].moment += moment;
  }

 private:
  ActingForces& out_;
};

}  // namespace

bool component_is_vertical(int k) {
  // Parity does not decide: 2 (surcharge) is vertical, 3 (inertia, hydrodynamic) horizontal. The
  // list must match the add() calls of make_trai_t, because pile_loads picks its slots by it.
  return k == 1 || k == 2 || k == 5 || k == 7 || k == 9;
}

ActingForces make_trai_t(const GoganCal& cal, int j, std::size_t i, const Doahvm& resultants,
                         const BlockTables& blocks, const ZanSuiT& zn_sui, const Dosui& dosui,
                         double reaction) {
  const GoganSettings& s = cal.settings;
  const CheckPoint& cp = cal.check_points[i];
  const ZhyPoint& point = cal.zhy[static_cast<std::size_t>(cp.point)];
  const bool seismic = j == 1;
  const bool whole = i + 1 == cal.check_points.size();
  ActingForces out;
  Table t(out);
  t.row("土　　圧", resultants.sum_pv, resultants.sum_ph, resultants.sum_pvx, resultants.sum_phy);
  t.add(0, resultants.sum_ph, resultants.sum_phy);
  t.add(1, resultants.sum_pv, resultants.sum_pvx);
  if (!zn_sui.parts.empty()) {
    t.row("残留水圧", kNa, zn_sui.sum_pw, kNa, zn_sui.sum_m);
    t.add(0, zn_sui.sum_pw, zn_sui.sum_m);
  }
  if (seismic && dosui.acts == 1) {
    // The part above the ground-surface top carries its moment about the check point (M'dw).
    const double h = dosui.whole.pdw - dosui.above.pdw;
    const double md = dosui.whole.m - dosui.above.m;
    t.row("動水圧", kNa, h, kNa, md);
    t.add(3, h, md);
  }
  const Jijyu &c = blocks.c_jijyu, &b = blocks.s_jijyu;
  const double w = c.sum_v + b.sum_v, wx = c.sum_vx + b.sum_vx;
  const double kw = c.sum_h + b.sum_h, kwy = c.sum_hy + b.sum_hy;
  t.row("棚，壁体", w, seismic ? kw : kNa, wx, seismic ? kwy : kNa);
  t.add(1, w, wx);
  if (seismic) t.add(3, kw, kwy);
  if (!blocks.f_jijyu.elements.empty()) {
    t.row("浮　　力", -blocks.f_jijyu.sum_v, kNa, -blocks.f_jijyu.sum_vx, kNa);
    t.add(1, -blocks.f_jijyu.sum_v, -blocks.f_jijyu.sum_vx);
  }
  const double x0 = cal.zhy[static_cast<std::size_t>(cp.face_points.front())].x;
  if (s.surcharge_switch != 0 && s.surcharge_x < x0 && x0 - s.surcharge_x > 0.00001) {
    const double width = x0 - s.surcharge_x;
    const double v = round_dec3(width * s.surcharge[static_cast<std::size_t>(j)]);
    // The moment uses the rounded force. A surcharge of 10 from x 1.5 to a face at 6.0 gives v =
    // 45 and, about x 0, mr = 3.75 · 45 = 168.75.
    const double mr = round_dec3((s.surcharge_x + width / 2.0 - point.x) * v);
    t.row("上載荷重", v, kNa, mr, kNa);
    t.add(2, v, mr);
  }
  if (reaction != 0.0) {
    t.row("矢板反力", kNa, reaction, kNa, kNa);
    t.add(0, reaction, 0.0);
  }
  for (const ExternalForce& f : cal.gai_xy[static_cast<std::size_t>(j)]) {
    // Only the last check point takes every force; at the others a force on the point's own level,
    // such as 1.50 against 1.50, is left out.
    if (!whole && !(f.level - point.level >= 0.00001)) continue;
    const double mr = (f.x - point.x) * f.v;
    const double md = (f.level - point.level) * f.h;
    out.table.rows.push_back(SyrknRow{f.name, f.v, f.h, mr, md});
    const int k = f.kind == 1 ? 4 : f.kind == 2 ? 6 : 8;
    t.add(k, f.h, md);
    t.add(k + 1, f.v, mr);
  }
  for (const SyrknRow& row : out.table.rows) {
    // kNa marks a cell that does not apply and must stay out of the sums.
    if (row.v > kNa) out.table.sum_v += row.v;
    if (row.h > kNa) out.table.sum_h += row.h;
    if (row.mr > kNa) out.table.sum_mr += row.mr;
    if (row.md > kNa) out.table.sum_md += row.md;
  }
  return out;
}

double cut_factor(double numerator, double denominator) {
  if (denominator <= 0.0) return 99.999;
  // Far below the third decimal: 6.0·0.7/3.5 is 1.2, not 1.1999999999999997.
  return std::floor((numerator / denominator + 1e-9) * 1000.0) / 1000.0;
}

KatuTn safety_factors(const SyrknGki& table, double mu, int j) {
  // Tested before any division: without a horizontal force cut_factor returns 99.999 whatever mu
  // is, and a missing coefficient would pass.
  if (mu <= 0.0) {
    fatal_input(format("(ERROR)-静止摩擦係数が入力されていません  %f", mu),
                {"GOGAN.CAL", 0, "静止摩擦係数"});
  }
  KatuTn k;
  k.mu = mu;
  k.slide_v = table.sum_v;
  k.slide_h = table.sum_h;
  k.slide_fs = cut_factor(table.sum_v * mu, table.sum_h);
  k.slide_required = j == 0 ? 1.2 : 1.0;
  // The cut value is compared, so 1.19999 becomes 1.199 and misses 1.2; 1 means met, 2 not met.
  k.slide_ok = k.slide_fs >= k.slide_required ? 1 : 2;
  k.sum_mr = table.sum_mr;
  k.sum_md = table.sum_md;
  k.turn_fs = cut_factor(table.sum_mr, table.sum_md);
  k.turn_required = j == 0 ? 1.2 : 1.1;
  k.turn_ok = k.turn_fs >= k.turn_required ? 1 : 2;
  return k;
}

PileLoads pile_loads(const ActingForces& forces, double b) {
  const SyrknGki& t = forces.table;
  PileLoads p;
  p.totals.b = b;
  p.totals.v = t.sum_v;
  p.totals.vb = round_dec3(b * t.sum_v);
  p.totals.h = t.sum_h;
  p.totals.hb = round_dec3(b * t.sum_h);
  p.totals.vx = t.sum_mr;
  p.totals.vxb = round_dec3(b * t.sum_mr);
  p.totals.hy = t.sum_md;
  p.totals.hyb = round_dec3(b * t.sum_md);
  for (int k = 0; k < kLoadComponents; ++k) {
    const LoadComponent& c = forces.components[static_cast<std::size_t>(k)];
    // Slots are V, H, MR, MD. Since each product is rounded separately, the components may differ
    // from the totals in the last decimals.
    auto& out = p.components_b[static_cast<std::size_t>(k)];
    if (component_is_vertical(k)) {
      out = {round_dec3(b * c.force), 0.0, round_dec3(b * c.moment), 0.0};
    } else {
      out = {0.0, round_dec3(b * c.force), 0.0, round_dec3(b * c.moment)};
    }
  }
  return p;
}
