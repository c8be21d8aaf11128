/*
 * Turns the results in DOATSU.SIK into the report's page files. One reader goes through the input
 * in sequence: header, normal sides, seismic blocks, then loads and other forces. Each case has an
 * earth-pressure file, which includes its diagram, and a loads file; the seismic pair is written
 * only when the header gives two cases. The shared state carries the heading counters from chapter
 * to chapter, and their final values go to PRT_NO.TMP.
 */
#include <memory>

#include "common/allocate.h"
#include "common/frame.h"
#include "diagram.h"
#include "doatsu_report.h"
#include "formats/doatsu_sik_readers.h"
#include "pages.h"
#include "pages_shindo.h"
#include "report/page_data.h"

namespace {

const char kActiveSideText[] = "(ERROR)-主働側土圧強度用のメモリーが確保できません.";
const char kPassiveSideText[] = "(ERROR)-受働側土圧強度用のメモリーが確保できません.";

const char* case_label(int case_flag) {
  return case_flag == 0 ? "[常  時]" : "[地震時]";
}

void open_page_file(TextWriter& out, const char* name, const std::string& title,
                    const DoatsuReport& state) {
  out.create_or_fatal(name);
  title_line(out, title);
  run_line(out, state.run_info);
}

struct Sides {
  std::unique_ptr<EarthPressureSide> active;
  std::unique_ptr<EarthPressureSide> passive;
};

// Reads the active block before the passive one. Case 0 asks for 土圧データ[常  時][主働側], then for the
// same label ending in [受働側].
Sides read_sides(TextReader& in, int case_flag) {
  Sides sides{allocate_record<EarthPressureSide>(kActiveSideText),
              allocate_record<EarthPressureSide>(kPassiveSideText)};
  const std::string label = std::string("土圧データ") + case_label(case_flag);
  read_doatsu_sik_side(in, *sides.active, label + "[主働側]");
  read_doatsu_sik_side(in, *sides.passive, label + "[受働側]");
  return sides;
}

// The earth-pressure chapter of one case, from the method page to the passive table.
void earth_pressure_pages(TextWriter& out, int case_flag, DoatsuReport& state,
                          const EarthPressureSide& active, const EarthPressureSide& passive) {
  // A reference, so the three increments below reach the shared state: the normal counter goes
  // from 1 to 4 here, the seismic one from 2 to 5.
  int& counter = case_flag == 0 ? state.ordinary_counter : state.seismic_counter;
  const DoatsuSikHeader& h = state.header;
  pages_method(out, case_flag, h);
  ++counter;
  pages_soil_table(out, case_flag, band_levels(h), active, 0);
  pages_coef_table(out, case_flag, h, active);
  pages_residual_water(out, h);
  ++counter;
  pages_passive_method(out, case_flag);
  ++counter;
  pages_passive_soil_table(out, case_flag, passive);
  pages_passive(out, passive);
}

void write_wbrm1001(DoatsuReport& state, const EarthPressureSide& active,
                    const EarthPressureSide& passive) {
  TextWriter out;
  open_page_file(out, "WBRM1001.PDT", "[常  時]土圧及び残留水圧", state);
  earth_pressure_pages(out, 0, state, active, passive);
  // Comes after the passive table and before the close, because the diagram's page is appended to
  // this same file.
  draw_doatu_z(out, 0, state.header, active, passive);
  out.close();
}

// The level of the row that S.4 of the seismic active side names; -1000.0 for none.
double shindo_level(const EarthPressureSide& active) {
  // Only a negative number means no row; 0 is still looked up.
  if (active.s4 < 0) return -1000.0;
  return rv(side_row(active, active.s4, "S.4"), 1, 4);
}

void write_wbrm2001(DoatsuReport& state, const ShindoWork& active_work,
                    const ShindoWork& passive_work, const EarthPressureSide& active,
                    const EarthPressureSide& passive, const HydrodynamicPoints& points) {
  TextWriter out;
  open_page_file(out, "WBRM2001.PDT", "[地震時]土圧及び残留水圧", state);
  pages_shindo_method(out, state.header);
  // Counts the heading of the seismic coefficient chapter, so the earth-pressure chapter that
  // follows starts from 2.
  ++state.seismic_counter;
  pages_shindo_active(out, state.header, active_work, shindo_level(active));
  pages_shindo_passive(out, passive_work);
  earth_pressure_pages(out, 1, state, active, passive);
  draw_doatu_z(out, 1, state.header, active, passive);
  // Without points there are no hydrodynamic pages, the counter stays put and hydro_written
  // remains 0. The load pages read that flag later, so this file must be written before them.
  if (!points.points.empty()) {
    pages_hydrodynamic(out, state.header, points);
    ++state.seismic_counter;
    state.hydro_written = 1;
  }
  out.close();
}

void load_pages(TextReader& in, TextWriter& out, int case_flag, DoatsuReport& state) {
  auto active =
      allocate_record<LoadIntensityTable>("(ERROR)-主働側荷重用のメモリーが確保できません.");
  auto passive =
      allocate_record<LoadIntensityTable>("(ERROR)-受働側荷重用のメモリーが確保できません.");
  const std::string label = std::string("荷重データ") + case_label(case_flag);
  read_doatsu_sik_loads(in, *active, label + "[主働側]");
  read_doatsu_sik_loads(in, *passive, label + "[受働側]");
  pages_loads(out, case_flag, state.hydro_written, *active, *passive);
  // The conditional picks the counter itself, not a copy, so the increment stays in the state.
  ++(case_flag == 0 ? state.ordinary_counter : state.seismic_counter);
}

void other_force_pages(TextReader& in, TextWriter& out, int case_flag, DoatsuReport& state) {
  auto list = allocate_record<OtherForceList>("(ERROR)-その他外力用のメモリーが確保できません.");
  read_doatsu_sik_etc(in, *list, std::string("その他外力データ") + case_label(case_flag));
  // A return of 1 leaves the heading number unused for whatever follows.
  if (pages_external_forces(out, *list) != 1) {
    ++(case_flag == 0 ? state.ordinary_counter : state.seismic_counter);
  }
}

}  // namespace

int doatsu_report_main() {
  DoatsuReport state;
  read_cal_data_inf(state.run_info);
  TextReader in;
  in.open_or_fatal("DOATSU.SIK", "(ERROR)-報告書データファイル(DOATSU.SIK)がオープンできません.",
                   WrittenBy::suite);
  read_doatsu_sik_header(in, state.header);
  const bool two_cases = state.header.case_count == 2;
  {
    // The inner scope frees the normal case's sides before the seismic ones are allocated.
    const Sides sides = read_sides(in, 0);
    write_wbrm1001(state, *sides.active, *sides.passive);
  }
  if (two_cases) {
    // Seismic numbering starts only here, so a run with one case leaves the counter at 0.
    state.seismic_counter = 1;
    auto active_work =
        allocate_record<ShindoWork>("(ERROR)-主働側見かけの震度算出用データ領域が確保できません.");
    auto passive_work =
        allocate_record<ShindoWork>("(ERROR)-受働側見かけの震度算出用データ領域が確保できません.");
    // All seismic blocks are read before any seismic page is written, because the writer needs
    // them together.
    read_shindo_block(in, *active_work, "見かけの震度[主働側]");
    read_shindo_block(in, *passive_work, "見かけの震度[受働側]");
    const Sides sides = read_sides(in, 1);
    auto points =
        allocate_record<HydrodynamicPoints>("(ERROR)-動水圧用のメモリーが確保できません.");
    read_doatsu_sik_dosui(in, *points);
    write_wbrm2001(state, *active_work, *passive_work, *sides.active, *sides.passive, *points);
  }
  // Both loads files stay open across the next steps: the input gives the loads of both cases
  // first and then the other forces of both, so each file is written in two turns.
  TextWriter normal_loads;
  open_page_file(normal_loads, "WBRM1002.PDT", "[常  時]荷重のまとめ", state);
  load_pages(in, normal_loads, 0, state);
  TextWriter seismic_loads;
  if (two_cases) {
    open_page_file(seismic_loads, "WBRM2002.PDT", "[地震時]荷重のまとめ", state);
    load_pages(in, seismic_loads, 1, state);
  }
  other_force_pages(in, normal_loads, 0, state);
  if (two_cases) other_force_pages(in, seismic_loads, 1, state);
  normal_loads.close();
  seismic_loads.close();
  in.close();

  TextWriter prt_no;
  prt_no.create_or_fatal("PRT_NO.TMP");
  // Written last, since the load and force pages still advance the counters. The normal counter
  // runs 1, 4 after earth pressure, 5 after loads, and 6 if the other forces take a number.
  prt_no.printf("%d\n%d\n", state.ordinary_counter, state.seismic_counter);
  prt_no.close();
  return 0;
}
