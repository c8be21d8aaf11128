/*
 * Runs the checklist program from input to finished report. The design input is read first, then
 * the catalogue templates are written, and the report follows in two passes. Pass one collects the
 * pages in PFMTEMP.TMP; split_pages cuts them into numbered CHKLST files, and the number of pages
 * it returns sets the length of the list in CHECKLST.PDT.
 */
#include <string>

#include "checklist.h"
#include "chk_pages.h"
#include "common/textfile.h"
#include "formats/one_design.h"
#include "report/catalogue.h"
#include "report/page_data.h"
#include "report/page_split.h"
#include "switches.h"

namespace {

// Pass 1: every page into PFMTEMP.TMP. No line begins with input text, so input can never
// stand where a page marker does.
void write_pages(const CalFile& cal) {
  TextWriter out;
  out.create_or_fatal("PFMTEMP.TMP");
  write_chk_basic1(out, cal);
  write_chk_basic2(out, cal);
  write_chk_seismic(out, cal);
  write_chk_forces(out, cal);
  write_chk_points(out, cal);
  write_chk_segments(out, cal);
  for (int k = 0; k < block_count(cal); ++k) write_chk_block(out, cal, k);
  write_chk_checkpoints(out, cal);
  write_chk_pile_calc(out, cal);
  write_chk_pile_cond(out, cal);
  write_chk_any_sheetpile(out, cal);
  write_chk_pipe_sheetpile(out, cal);
  write_chk_tie(out, cal);
  write_chk_pile1(out, cal);
  write_chk_pile_bearing(out, cal);
  write_chk_pipe_pile(out, cal);
  write_chk_joint1(out, cal);
  write_chk_joint2(out, cal);
  write_chk_h_pile(out, cal);
  write_chk_any_pile(out, cal);
  write_chk_soil_active(out, cal);
  write_chk_soil_passive(out, cal);
  if (per_pile_soil(cal) == 1) write_chk_soil_piles(out, cal);
  // Closed here because the next pass works from the finished file.
  out.close();
}

void write_page_data(const RunInfo& run_info, std::size_t pages) {
  TextWriter out;
  out.create_or_fatal("CHECKLST.PDT");
  title_line(out, "入力データチェックリスト");
  run_line(out, run_info);
  for (std::size_t k = 0; k < pages; ++k) {
    placement_line(out, kSamePage, "CHKLST" + std::to_string(k) + ".PFM");
  }
  out.close();
}

}  // namespace

int checklist_main() {
  Checklist list;
  read_cal_data_inf(list.run_info);
  check_one_design({"CAL_FILE.DAT"});
  read_cal_file(list.cal);
  // Comes after the input is read, so a broken CAL_FILE.DAT ends the run with no template written.
  write_all_templates();
  write_pages(list.cal);
  // The split runs while the arguments are evaluated, before CHECKLST.PDT is created.
  write_page_data(list.run_info, split_pages("CHKLST", MarkerSections::none).size());
  return 0;
}
