/*
 * Turns HIKAE.SIK into the page files for the tie, the wale and, with structure type 2, the
 * anchorage. A single reader moves through the file once: the header fills the shared HikaeReport,
 * then each step reads its own block and prints from it. The calls must therefore keep the order
 * of the blocks, and a block has to be read even if its pages were not wanted.
 */
#include <memory>

#include "anchorage_files.h"
#include "common/allocate.h"
#include "common/run_info.h"
#include "common/textfile.h"
#include "formats/hikae_sik_readers.h"
#include "formats/prt_no.h"
#include "hikae_report.h"
#include "hikae_state.h"
#include "pages_tie_wale.h"
#include "report/page_data.h"

namespace {

const char kTieText[] = "(ERROR)-タイ材用のメモリーが確保できません.";
const char kWaleText[] = "(ERROR)-腹起こしの応力用のメモリーが確保できません.";

// Goes right after open_page_file, since the heading and the new page follow the title and run
// line.
void chapter_head(TextWriter& out, const std::string& title) {
  heading_line(out, 0, title);
  placement_line(out, kNewPage, "BLANK00.PFM");
}

void tie_rod_file(TextReader& in, const HikaeReport& state) {
  const HikaeSikHeader& h = state.header;
  const auto tie_rod = allocate_cleared<TieRodResult>(kTieText);
  read_sik_tie_rod(in, *tie_rod);
  TextWriter out;
  open_page_file(out, "WBRM3010.PDT", "タイロッドの検討", RunLine::eight_blanks, state);
  chapter_head(out, "タイロッドの検討");
  const TieRodResult& r = *tie_rod;
  page_tie_rod_material(out, r, h.case_count, h.tie_rod_material);
  page_tie_tension(out, h.tie_kind, h.case_count, r.R1, r.R2, r.spacing, r.angle, r.T1, r.T2);
  page_tie_rod_diameter(out, r, h.case_count);
  page_tie_rod_stress(out, r, h.case_count);
  out.close();
}

void tie_member_file(TextReader& in, const HikaeReport& state) {
  const HikaeSikHeader& h = state.header;
  const auto tie_member = allocate_cleared<TieMemberResult>(kTieText);
  read_sik_tie_member(in, *tie_member);
  const std::string title = kind_name(h.tie_kind) + "の検討";
  TextWriter out;
  open_page_file(out, "WBRM3010.PDT", title, RunLine::eight_blanks, state);
  chapter_head(out, title);
  const TieMemberResult& r = *tie_member;
  page_tie_tension(out, h.tie_kind, h.case_count, r.R1, r.R2, r.spacing, r.angle, r.T1, r.T2);
  page_tie_capacity(out, r, h.tie_kind, h.case_count);
  out.close();
}

void wale_file(TextReader& in, const HikaeReport& state) {
  const HikaeSikHeader& h = state.header;
  const auto wale = allocate_cleared<WaleResult>(kWaleText);
  read_sik_wale(in, *wale);
  TextWriter out;
  open_page_file(out, "WBRM3020.PDT", "腹起こしの検討", RunLine::eight_blanks, state);
  chapter_head(out, "腹起こしの検討");
  page_wale_moment(out, *wale, h.tie_kind, h.case_count);
  page_wale_stress(out, *wale, h.case_count);
  out.close();
}

}  // namespace

int hikae_report_main() {
  HikaeReport state;
  read_cal_data_inf(state.run_info);
  TextReader in;
  in.open_or_fatal("HIKAE.SIK", kHikaeSikMissing, WrittenBy::suite);
  read_hikae_sik_header(in, state.header);
  // Kind 1 alone has a tie-rod block. Every other number, even one outside the known kinds, is
  // read as a tie member.
  if (state.header.tie_kind == 1)
    tie_rod_file(in, state);
  else
    tie_member_file(in, state);
  wale_file(in, state);
  // Other structure types end here with chapter number 4. Type 2 leaves PRT_NO.DAT as it found it.
  if (state.header.structure_type != 2) {
    write_prt_no(4);
    return 0;
  }
  anchorage_files(in, state);
  return 0;
}
