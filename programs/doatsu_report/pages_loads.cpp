// Load summary (loads per layer handed to the later stages) and other external forces.
#include "pages.h"
#include "report/page_data.h"

namespace {

// "a+b=sum", or "a+b+c= sum" when the hydrodynamic pressure is added.
std::string sum_text(bool hydro, double earth, double water, double hydro_p) {
  if (hydro) {
    return fixed(8, 3, earth) + "+" + fixed(8, 3, water) + "+" + fixed(8, 3, hydro_p) + "= " +
           fixed(8, 3, earth + water + hydro_p);
  }
  return fixed(8, 3, earth) + "+" + fixed(8, 3, water) + "=" + fixed(8, 3, earth + water);
}

}  // namespace

int pages_loads(TextWriter& out, int case_flag, int hydro_written, const LoadIntensityTable& active,
                const LoadIntensityTable& passive) {
  const bool hydro = case_flag == 1 && hydro_written == 1;
  const char* header = hydro ? "KAJYUDHD.PFM" : "KAJYU_HD.PFM";
  heading_line(out, 2, "荷重のまとめ");
  placement_line(out, kNewPage, "BLANK00.PFM");
  placement_line(out, kSamePage, hydro ? "KAJYUD1.PFM" : "KAJYU1.PFM");
  placement_line(out, kSamePage, header);
  repeat_header(out, header);
  const std::size_t na = active.rows.size();
  const std::size_t np = passive.rows.size();
  // The passive rows stand beside the lowest active rows; the rows above them have none.
  const std::size_t first_passive = na > np ? na - np : 0;
  for (std::size_t j = 0; j < na; ++j) {
    const LoadIntensityRow& a = active.rows[j];
    placement_line(out, kSamePage, hydro ? "KAJYUD2.PFM" : "KAJYU2.PFM");
    field_number(out, 0, 6, 2, a.level_top);
    field_number(out, 1, 6, 2, a.level_bottom);
    field_line(out, 2, sum_text(hydro, a.p_earth_top, a.p_water_top, a.p_hydro_top));
    field_line(out, 3, sum_text(hydro, a.p_earth_bottom, a.p_water_bottom, a.p_hydro_bottom));
    if (j < first_passive) {
      field_dash(out, 4, 6);
      field_dash(out, 5, 6);
    } else {
      const LoadIntensityRow& p = passive.rows[j - first_passive];
      field_number(out, 4, 14, 3, p.p_earth_top);
      field_number(out, 5, 14, 3, p.p_earth_bottom);
    }
  }
  repeat_header_clear(out);
  placement_line(out, kSamePage, "BLANK00.PFM");
  return 0;
}

int pages_external_forces(TextWriter& out, const OtherForceList& list) {
  if (list.forces.empty()) return 1;
  // The heading, the caption (3 lines), the header (2), one line per force, the closing blank.
  keep_lines(out, static_cast<int>(list.forces.size()) + 7);
  heading_line(out, 2, "その他外力");
  placement_line(out, kSamePage, "GAI_MTM1.PFM");
  placement_line(out, kSamePage, "GAI_MTMH.PFM");
  repeat_header(out, "GAI_MTMH.PFM");
  for (std::size_t i = 0; i < list.forces.size(); ++i) {
    const OtherForce& f = list.forces[i];
    placement_line(out, kSamePage, "GAI_MTM2.PFM");
    field_line(out, 0, format("%4zu", i + 1));
    field_line(out, 1, format("%-20s", f.name.c_str()));
    field_number(out, 2, 8, 3, f.force_value);
    field_number(out, 3, 8, 3, f.force_level);
  }
  placement_line(out, kSamePage, "BLANK00.PFM");
  repeat_header_clear(out);
  return 0;
}
