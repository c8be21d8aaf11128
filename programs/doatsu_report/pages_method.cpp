// Method pages of the earth-pressure chapter, residual water and hydrodynamic pressure.
#include "pages.h"
#include "report/page_data.h"

namespace {

// Lines the templates place.
constexpr int kRwlKyo1Lines = 11;  // RWL_KYO1
// kept_heading receives this count together with the heading, so a template that gains or loses a
// line needs its constant changed too.
constexpr int kRwlKyo2Lines = 3;   // RWL_KYO2
constexpr int kJoDtjLines = 32;    // JO_DTJ
constexpr int kJsDtjLines = 33;    // JS_DTJ

// Opens the whole chapter: the level 0 and level 1 headings are written here, ahead of the level 2
// heading that the seismic case also has.
void normal_method(TextWriter& out, const DoatsuSikHeader& h) {
  heading_line(out, 0, "矢板の設計");
  placement_line(out, kNewPage, kBlankTemplate);
  heading_line(out, 1, "常時");
  placement_line(out, kSamePage, kBlankTemplate);
  heading_line(out, 2, "主働土圧の算定");
  placement_line(out, kSamePage, "JO_DTS1.PFM", "JO_DTS1.PZK");
  // Mode 0 alone prints clay_k; mode 1 takes JO_DTS3 and every other value JO_DTS4. Fields 99 and
  // 97 go to whichever of the three was placed last, so each template has to provide both.
  if (h.normal_mode == 0) {
    placement_line(out, kSamePage, "JO_DTS2.PFM");
    field_number(out, 98, 4, 1, h.clay_k);
  } else {
    placement_line(out, kSamePage, h.normal_mode == 1 ? "JO_DTS3.PFM" : "JO_DTS4.PFM");
  }
  field_number(out, 99, 5, 1, h.clay_angle_normal_deg);
  field_number(out, 97, 5, 1, h.clay_natural_angle_normal_deg);
}

// The sea-bottom band rule: with no_decrease the intensity is not taken below the one above.
const char* band_template(const DoatsuSikHeader& h) {
  static const char* const kNoDecrease[] = {"JS_DTS5.PFM", "JS_DTS4.PFM", "JS_DTS13.PFM",
                                            "JS_DTS14.PFM"};
  static const char* const kOther[] = {"JS_DTS18.PFM", "JS_DTS17.PFM", "JS_DTS19.PFM",
                                       "JS_DTS20.PFM"};
  // Options 1 to 3 map to entries 0 to 2, and any other value falls to the last entry, so the
  // index stays inside both tables. Option 2 with no_decrease 1 gives entry 1, JS_DTS4.
  const int i = h.band_option >= 1 && h.band_option <= 3 ? h.band_option - 1 : 3;
  return h.no_decrease == 1 ? kNoDecrease[i] : kOther[i];
}

void seismic_method(TextWriter& out, const DoatsuSikHeader& h) {
  heading_line(out, 2, "主働土圧の算定");
  placement_line(out, kNewPage, "JS_DTS1.PFM", "JS_DTS1.PZK");
  // Modes 1 and 2 start a new page with their template, the remaining mode continues on the
  // current one. Mode 1 has no angle field at this point.
  if (h.seismic_mode == 1) {
    placement_line(out, kNewPage, "JS_DTS2.PFM", "JS_DTS2.PZK");
  } else if (h.seismic_mode == 2) {
    placement_line(out, kNewPage, "JS_DTS3.PFM", "JS_DTS3.PZK");
    field_number(out, 99, 5, 1, h.clay_angle_seismic_deg);
  } else {
    placement_line(out, kSamePage, "JS_DTS30.PFM");
    field_number(out, 99, 5, 1, h.clay_angle_seismic_deg);
  }
  if (h.seismic_mode != 3) {
    if (h.clay_angle_fallback == 0) {
      placement_line(out, kSamePage, "JS_DTS10.PFM");
      field_number(out, 99, 5, 1, h.clay_angle_seismic_deg);
    } else if (h.clay_angle_fallback == 1) {
      placement_line(out, kSamePage, "JS_DTS11.PFM", "JS_DTS11.PZK");
    } else {
      placement_line(out, kSamePage, "JS_DTS12.PFM");
      // Values other than 0 and 1 share JS_DTS12; the "- 2c" term is added for 2 only.
      if (h.clay_angle_fallback == 2) field_line(out, 99, "- 2c");
    }
  }
  placement_line(out, kSamePage, "JS_DTS21.PFM");
  field_number(out, 97, 5, 1, h.clay_natural_angle_seismic_deg);
  placement_line(out, kSamePage, band_template(h));
  placement_line(out, kSamePage, h.no_decrease_below == 1 ? "JS_DTS15.PFM" : "JS_DTS16.PFM");
  if (h.seismic_mode == 1) {
    placement_line(out, kSamePage, "JS_DTS7.PFM");
    placement_line(out, kSamePage, "JS_DTS6.PFM");
  } else if (h.seismic_mode == 2) {
    placement_line(out, kSamePage, "JS_DTS8.PFM");
    placement_line(out, kSamePage, "JS_DTS9.PFM");
  } else {
    placement_line(out, kSamePage, "JS_DTS31.PFM");
    placement_line(out, kSamePage, "JS_DTS6.PFM");
  }
  // Fields 99 and 98 fill the template placed last in the branch above: JS_DTS9 for mode 2,
  // JS_DTS6 otherwise. A template placed in between would take them instead. Mode 2 gets no
  // clay_k.
  field_line(out, 99,
             h.clay_angle_fallback == 1 ? "α,ζ$Sa$Z : 土層の崩壊面が水平となす角(度)"
                                        : "   ζ$Sa$Z : 土層の崩壊面が水平となす角(度)");
  if (h.seismic_mode != 2) field_number(out, 98, 4, 1, h.clay_k);
}

}  // namespace

// The seismic branch writes no level 1 heading of its own; pages_shindo_method writes 地震時, so it
// has to run earlier for the headings to nest.
int pages_method(TextWriter& out, int case_flag, const DoatsuSikHeader& h) {
  if (case_flag == 0) {
    normal_method(out, h);
  } else {
    seismic_method(out, h);
  }
  return 0;
}

int pages_residual_water(TextWriter& out, const DoatsuSikHeader& h) {
  kept_heading(out, 2, "残留水圧強度", h.pw0 > 0.0 ? kRwlKyo1Lines : kRwlKyo2Lines);
  if (h.pw0 > 0.0) {
    placement_line(out, kSamePage, "RWL_KYO1.PFM");
    field_number(out, 0, 7, 3, h.gamma_water);
    // Head difference between the two water levels: 1.500 behind and 0.300 in front print 1.200.
    field_number(out, 1, 7, 3, h.residual_water_level - h.front_water_level);
    field_number(out, 2, 7, 3, h.pw0);
    return 0;
  }
  placement_line(out, kSamePage, "RWL_KYO2.PFM");
  return 1;
}

int pages_passive_method(TextWriter& out, int case_flag) {
  // The line count is chosen by the same test as the template below, and the two must stay paired.
  kept_heading(out, 2, "受働土圧の算定", case_flag == 0 ? kJoDtjLines : kJsDtjLines);
  if (case_flag == 0) {
    placement_line(out, kSamePage, "JO_DTJ.PFM", "JO_DTJ.PZK");
  } else {
    placement_line(out, kSamePage, "JS_DTJ.PFM", "JS_DTJ.PZK");
  }
  return 0;
}

int pages_hydrodynamic(TextWriter& out, const DoatsuSikHeader& h,
                       const HydrodynamicPoints& points) {
  // One line per point plus 17 for the heading, the templates and the closing blank: 10 points
  // reserve 27 lines.
  keep_lines(out, static_cast<int>(points.points.size()) + 17);
  heading_line(out, 2, "分割後の動水圧の算定");
  placement_line(out, kSamePage, "DOSUI_B1.PFM", "DOSUI_B1.PZK");
  placement_line(out, kSamePage, "DOSUI_BH.PFM");
  repeat_header(out, "DOSUI_BH.PFM");
  for (const HydrodynamicPoint& p : points.points) {
    placement_line(out, kSamePage, "DOSUI_B2.PFM");
    field_number(out, 0, 6, 2, p.hydro_depth);
    // The same water depth is repeated in each row: a front level of 0.50 over a bottom at -10.00
    // gives 10.50.
    field_number(out, 1, 6, 2, h.front_water_level - h.sea_bottom_level);
    field_number(out, 2, 6, 2, h.kh);
    field_number(out, 3, 8, 2, h.gamma_water);
    field_number(out, 4, 8, 3, p.hydro_p);
  }
  placement_line(out, kSamePage, kBlankTemplate);
  repeat_header_clear(out);
  return 0;
}
