/*
 * Turns one design input into listing pages, a page index and a drawing. The sections are written
 * to one marked listing, the split cuts it into pages tagged with their section number, and that
 * number picks each page's heading. The input must be read first, because even the headings depend
 * on it.
 */
#include <vector>

#include "common/textfile.h"
#include "formats/one_design.h"
#include "formats/t_progsw.h"
#include "report/page_data.h"
#include "report/page_split.h"
#include "sections.h"
#include "sekkei_report.h"
#include "sjoken.h"

namespace {

void fill_headings(SekkeiReport& report) {
  const int method = report.cal.r(17).integer(1);
  // The position is the section number. Only the last title varies: method 1 or 3 gives the safety
  // factor title, any other value the deflection curve one.
  report.headings = {
      "設計条件",
      "形状寸法",
      "設計潮位",
      "残留水位   (R.W.L)",
      "粘着基準線 (C.D.L)",
      "上載荷重",
      "水の単位体積重量",
      "設計震度",
      "許容応力度",
      "腐食しろ",
      method == 1 || method == 3 ? "矢板の根入れ安全率" : "矢板の根入れ長 (たわみ曲線法)"};
}

void write_listing(const CalFile& cal) {
  TextWriter out;
  out.create_or_fatal("PFMTEMP.TMP");
  out.write("@-00\n\n");
  write_sec_shape(out, cal);
  write_sec_tide(out, cal);
  write_sec_rwl(out, cal);
  write_sec_cdl(out, cal);
  write_sec_surcharge(out, cal);
  write_sec_water_weight(out, cal);
  write_sec_seismic(out, cal);
  write_sec_allow_stress(out, cal);
  write_sec_corrosion(out, cal);
  write_sec_embed_factor(out, cal);
  out.close();
}

// Each page under the heading of its own section, kept with it; the figure on a page of its own
// last.
void write_page_data(const SekkeiReport& report, const std::vector<ListPage>& pages) {
  TextWriter out;
  out.create_or_fatal("WBRM1000.PDT");
  title_line(out, "設計条件");
  run_line(out, report.run_info);
  for (std::size_t j = 0; j < pages.size(); ++j) {
    // Looked up by section, not by j: without the seismic page, page 7 is section 8.
    kept_heading(out, j == 0 ? 0 : 1,
                 report.headings.at(static_cast<std::size_t>(pages[j].section)), pages[j].lines);
    placement_line(out, kSamePage, "SEKLST" + std::to_string(j) + ".PFM");
  }
  figure_line(out, kNewPage, "SJOKEN.PZK");
  out.close();
}

}  // namespace

int sekkei_report_main() {
  SekkeiReport report;
  read_t_progsw(TProgswUse::reals_present);  // required, though nothing of it is used
  read_cal_data_inf(report.run_info);
  check_one_design({"CAL_FILE.DAT"});
  read_cal_file(report.cal);
  fill_headings(report);
  write_listing(report.cal);
  write_page_data(report, split_pages("SEKLST", MarkerSections::parsed));
  draw_sjoken(report.cal);
  return 0;
}
