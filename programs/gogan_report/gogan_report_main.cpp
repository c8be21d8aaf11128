/*
 * Turns the results in GOGAN.SIK into page-data files, one for each check point and load case,
 * together with the figures. The driver first fills a GoganReport completely, then walks the
 * intermediate check points and last the whole platform, which sits at index intermediate_count.
 * For each case a TextWriter of its own receives the page groups in their printed order, with
 * either the face or the platform groups in front. The functions share the GoganReport, which is
 * read-only once the inputs are in.
 */
#include <string>

#include "blk_z_figure.h"
#include "common/frame.h"
#include "formats/prt_no.h"
#include "formats/t_progsw.h"
#include "gogan_report.h"
#include "pages_forces.h"
#include "pages_pressure.h"
#include "pages_seismic.h"
#include "pages_stability.h"
#include "pages_weights.h"
#include "report/page_data.h"
#include "soktz_figure.h"

namespace {

// Header lines 4 and 5 carry five check-point levels: four intermediate ones and the platform.
constexpr int kMostIntermediatePoints = 4;

const char kGoganSikMissing[] = "(ERROR)-報告書データファイル(GOGAN.SIK)がオープンできません.";

void read_inputs(GoganReport& g) {
  TextReader in;
  // The flag is true only for a mode_flag of exactly 1; it later decides on the platform's moment
  // lines.
  g.mode_word_flag = read_t_progsw(TProgswUse::mode_word_only).mode_flag == 1;
  g.chapter_counter = read_prt_no();
  read_cal_data_inf(g.run_info);
  in.open_or_fatal("GOGAN.SIK", kGoganSikMissing, WrittenBy::suite);
  read_gogan_sik_header(in, g.sik.header);
  const int n = g.sik.header.intermediate_count;
  // The platform takes one more level after the intermediate ones, so n = 4 uses indexes 0 to 4.
  // The test comes before any level is looked up by index.
  if (n > kMostIntermediatePoints) {
    fatal(format(
        "(ERROR)-GOGAN.SIK の中間検討点が %d 点あります. 帳票に載せられるのは %d 点までです.", n,
        kMostIntermediatePoints));
  }
  // The whole file is read before the first page, so that a damaged file leaves no pages.
  read_gogan_sik_body(in, g.sik);
  in.close();
}

// The page-data file of check point i (0-based) and case c.
void open_case_file(const GoganReport& g, TextWriter& out, int i, int c) {
  // Both numbers in the name count from 1: i = 1 with c = 0 gives GOGN2101.PDT.
  out.create_or_fatal(format("GOGN%d%d01.PDT", i + 1, c + 1));
  title_line(out, format("%s安定計算(%+7.3lfm)", c == 0 ? "[常  時]" : "[地震時]",
                         g.sik.header.check_level[static_cast<std::size_t>(i)]));
  run_line(out, g.run_info);
}

void case_heading(TextWriter& out, int c) {
  heading_line(out, 1, c == 0 ? "常　時" : "地震時");
  placement_line(out, kSamePage, "BLANK00.PFM");
}

// Groups N1 and S1: the earth pressure on the face of an intermediate check point.
void pages_face_pressure(const GoganReport& g, TextWriter& out, const GoganCase& k, int i, int c) {
  const GoganSikHeader& h = g.sik.header;
  // Only the normal case opens the chapter on a new page; the seismic file starts directly with
  // its own subheading.
  if (c == 0) {
    heading_line(
        out, 0, format("上部工の安定計算(%+7.3lfm面)", h.check_level[static_cast<std::size_t>(i)]));
    placement_line(out, kNewPage, "BLANK00.PFM");
  }
  case_heading(out, c);
  if (c == 1) {
    pages_seismic_formula(out, h);
    pages_seismic_active(out, h, k.active, false);
  }
  pages_pressure_formula(out, h, c, false);
  pages_soil_table(out, k.active, c);
  pages_coefficient_table(out, h, k.active, c);
}

// Groups W1 and V1: the active and passive sides of the whole platform.
void pages_platform_pressure(const GoganReport& g, TextWriter& out, const GoganCase& k, int c) {
  const GoganSikHeader& h = g.sik.header;
  if (c == 0) {
    heading_line(out, 0, "外力及び棚重量の計算");
    placement_line(out, kNewPage, "BLANK00.PFM");
  }
  case_heading(out, c);
  if (c == 1) {
    pages_seismic_formula(out, h);
    pages_seismic_active(out, h, k.active, true);
    pages_seismic_passive(out, h, k.passive);
  }
  pages_pressure_formula(out, h, c, true);
  pages_soil_table(out, k.active, c);
  pages_coefficient_table(out, h, k.active, c);
  pages_passive_pressure(out, k.passive, c);
}

// The page-data file of one check point and case, its groups in page order.
void case_file(const GoganReport& g, const GoganCheckPoint& p, int i, int c) {
  const GoganSikHeader& h = g.sik.header;
  const bool whole = i == h.intermediate_count;
  const GoganCase& k = p.cases[static_cast<std::size_t>(c)];
  const double level = h.check_level[static_cast<std::size_t>(i)];
  TextWriter out;
  open_case_file(g, out, i, c);
  if (whole) {
    pages_platform_pressure(g, out, k, c);
    pages_balance_depth(out, k.balance);
  } else {
    pages_face_pressure(g, out, k, i, c);
  }
  pages_earth_forces(out, k.doahvm);
  pages_residual_water(out, h, p.zan_sui);
  // All three conditions must hold: the seismic case, method 3 and the switch at 1.
  if (c == 1 && h.seismic_method == 3 && h.hydro_switch == 1) {
    pages_hydrodynamic(out, h, p.dosui, level);
  }
  if (c == 0) {
    pages_platform_vertical(out, p.self_weight);
  } else {
    pages_platform_horizontal(out, p.self_weight);
  }
  pages_buoyancy(out, p.buoyancy);
  pages_external_forces(out, p.gai.forces[static_cast<std::size_t>(c)], whole);
  write_soktz_figure(g.run_info,
                     {h, g.sik.superstructure, p, i, c, whole ? k.balance.bottom_level : level});
  // One flag goes to both the acting-force and the pile-load pages, so their moment lines appear
  // or vanish together.
  const bool moment_lines = whole && g.mode_word_flag && h.pile_method != 2;
  pages_acting_forces(out, k.acting, moment_lines);
  if (whole) {
    pages_pile_loads(out, k.pile_loads, moment_lines);
  } else {
    pages_stability(out, k.factors);
  }
  out.close();
}

}  // namespace

int gogan_report_main() {
  GoganReport g;
  read_inputs(g);
  const int n = g.sik.header.intermediate_count;
  // The bound is inclusive: n = 2 gives three passes, the last for the platform.
  for (int i = 0; i <= n; ++i) {
    const GoganCheckPoint& p = g.sik.points[static_cast<std::size_t>(i)];
    for (int c = 0; c < g.sik.header.case_count; ++c) case_file(g, p, i, c);
    write_blk_z_figure(g.run_info, g.sik.header, g.sik.superstructure, p, i);
  }
  // The counter goes back with the value that was read, after the last page is written.
  write_prt_no(g.chapter_counter);
  return 0;
}
