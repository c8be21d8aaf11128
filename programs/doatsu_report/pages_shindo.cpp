/*
 * Writes the pages on the seismic coefficient k' and the angle θ of each soil layer: the method
 * text, the active and passive tables, and the table for layers in the 10 m band below the sea
 * bottom. The layer values come computed in ShindoWork; the code here chooses templates by
 * shindo_method, turns radians into degrees and decides which cells are dashed. Each table
 * reserves its lines first, registers its header for repetition, writes the layers from
 * first_layer on, and clears the header at the end. The active page also adds the load note and
 * calls pages_interpolation itself, so the band table follows the active table.
 */
#include "pages_shindo.h"

#include <cmath>

#include "common/rounding.h"
#include "report/page_data.h"

namespace {

// The angles in ShindoWork are radians: 0.1 prints as 5.7.
double degrees(double rad) {
  return rad * 180.0 / 3.141592653589793;
}

// No range check: -1 would become a huge subscript, so indexes that may be missing go through
// valid_layer first.
std::size_t at(int j) {
  return static_cast<std::size_t>(j);
}

// The printed layers run from `top_row` to the last; a top row that was not found (-1) leaves
// them all printed rather than read a layer before the first.
int first_layer(const ShindoWork& w) {
  return w.top_row > 0 ? w.top_row : 0;
}
// With count 8 and top_row 3 this gives 5, layers 3 to 7. The line reservations multiply it, so it
// must agree with the loops that start at first_layer.
int printed_layers(const ShindoWork& w) {
  return w.count - first_layer(w);
}

bool valid_layer(const ShindoWork& w, int j) {
  return j >= 0 && j < w.count;
}

// Tells whether the layer's top end is dashed on the active side, which happens with band option 4
// only. The sea bottom itself counts, within 0.001, but the band floor does not: with the bottom
// at -10.00, a top at -10.00 is inside and one at -20.00 is outside.
bool top_in_band(const ShindoWork& w, int j) {
  const double top = w.level_top[at(j)];
  const double l = w.sea_bottom_level;
  return w.kind[at(j)] == 1 && w.band_option == 4 && (top < l || std::fabs(top - l) <= 0.001) &&
         top > l - 10.0;
}

// The counterpart for the lower end, which applies to band option 1 as well. Both limits are
// exclusive: with the sea bottom at -10.00, a layer ending at -10.00 or at -20.00 keeps its
// printed values.
bool bottom_in_band(const ShindoWork& w, int j) {
  const double bottom = w.level_bottom[at(j)];
  const double l = w.sea_bottom_level;
  return w.kind[at(j)] == 1 && (w.band_option == 1 || w.band_option == 4) && l - 10.0 < bottom &&
         bottom < l;
}

// The caption line of a table: the design coefficient, and for 荒井・横井 the Σγh_i of `sum_j`
// ("────" when that layer does not exist).
std::string caption_line(const ShindoWork& w, bool with_sum, int sum_j) {
  if (!with_sum) return format("(設計震度 k = %s)", fixed(6, 2, w.kh).c_str());
  // The active table passes water_row and the passive one the last layer; the check keeps an index
  // of -1 from being read.
  const std::string sum = valid_layer(w, sum_j) ? fixed(8, 3, w.sum_dry[at(sum_j)]) : dash_value(4);
  return format("(設計震度 k = %s , ∑γh$Si$Z = %s kN/m$U2$Z)", fixed(6, 2, w.kh).c_str(),
                sum.c_str());
}

void table_head(TextWriter& out, const char* title, const char* side, const char* header,
                const std::string& caption) {
  placement_line(out, kSamePage, title);
  field_line(out, 99, side);
  placement_line(out, kSamePage, header);
  field_line(out, 98, caption);
  repeat_header(out, header);
  // Field 98 is written a second time because the first one fills the header just placed and this
  // one the header registered for repetition. Without it the following pages would show the header
  // without its caption.
  field_line(out, 98, caption);
}

// Takes fields 0 to 2 in all the layer tables, so the callers number their own columns from 3.
void level_columns(TextWriter& out, const ShindoWork& w, int j) {
  field_number(out, 0, 6, 2, w.level_top[at(j)]);
  field_number(out, 1, 6, 2, w.level_bottom[at(j)]);
  field_number(out, 2, 6, 2, w.h[at(j)]);
}

// Fields 00-06 of the 荒井・横井 table.
void arai_yokoi_columns(TextWriter& out, const ShindoWork& w, int j) {
  level_columns(out, w, j);
  field_number(out, 3, 8, 3, w.gamma_sat[at(j)]);
  field_number(out, 4, 8, 3, w.gamma[at(j)]);
  // Layers before water_row count as dry and have no saturated or submerged sums to show. With
  // water_row -1 no layer is dry.
  const bool dry = j < w.water_row;
  field_number_or_dash(out, 5, dry, 4, 8, 3, w.sum_sat[at(j)]);
  field_number_or_dash(out, 6, dry, 4, 8, 3, w.sum_sub[at(j)]);
}

// Fields 00-05 of the 二建 table.
void niken_columns(TextWriter& out, const ShindoWork& w, int j) {
  level_columns(out, w, j);
  field_number(out, 3, 8, 3, w.gamma[at(j)]);
  field_number(out, 4, 8, 3, w.ovb[at(j)].top);
  field_number(out, 5, 8, 3, w.ovb[at(j)].bottom);
}

// k' and θ of the active side at both ends: the k' fields (top, bottom) and θ fields.
void active_kd_theta(TextWriter& out, const ShindoWork& w, int j, int kd_top_nn, int theta_top_nn,
                     int kd_bottom_nn, int theta_bottom_nn) {
  const std::size_t i = at(j);
  const bool dry = j < w.water_row;
  // Under water level rule 2 the layer at water_row dashes k' at its top only. With water_row 2,
  // layers 0 and 1 dash both k' values, while layer 2 still prints the one at its bottom.
  const bool in_air_top = j == w.water_row && w.water_level_rule == 2;
  field_number_or_dash(out, kd_top_nn, dry || in_air_top || top_in_band(w, j), 3, 6, 2,
                       w.kd[i].top);
  // θ is dashed only for a submerged end in the band. A dry layer prints θ although its k' is
  // dashed, hence the different condition from the line above.
  field_number_or_dash(out, theta_top_nn, !dry && top_in_band(w, j), 3, 6, 1,
                       degrees(w.theta[i].top));
  field_number_or_dash(out, kd_bottom_nn, dry || bottom_in_band(w, j), 3, 6, 2, w.kd[i].bottom);
  field_number_or_dash(out, theta_bottom_nn, !dry && bottom_in_band(w, j), 3, 6, 1,
                       degrees(w.theta[i].bottom));
}

// The submerged-depth term and k' of the 二建 table (fields 08-11); `band` dashes the k' of
// the ends in the sea-bottom band (active side only).
void niken_water(TextWriter& out, const ShindoWork& w, int j, bool band) {
  const std::size_t i = at(j);
  if (j < w.water_row) {
    field_dash(out, 8, 4);
    field_dash(out, 10, 3);
    field_dash(out, 9, 4);
    field_dash(out, 11, 3);
    return;
  }
  // Water unit weight times submerged depth at each end: 10.1 and 2.00 give 20.200.
  field_number(out, 8, 8, 3, w.gamma_water * w.hw[i].top);
  field_number(out, 9, 8, 3, w.gamma_water * w.hw[i].bottom);
  // The passive table passes band as false, so its k' is printed inside the band too.
  field_number_or_dash(out, 10, band && top_in_band(w, j), 3, 6, 2, w.kd[i].top);
  field_number_or_dash(out, 11, band && bottom_in_band(w, j), 3, 6, 2, w.kd[i].bottom);
}

// For the passive tables, where θ is printed for each layer, dry or in the band. The bottom value
// takes the field right after the top one.
void theta_pair(TextWriter& out, const ShindoWork& w, int j, int top_nn) {
  field_number(out, top_nn, 6, 1, degrees(w.theta[at(j)].top));
  field_number(out, top_nn + 1, 6, 1, degrees(w.theta[at(j)].bottom));
}

// The note on the layers that carry the platform load, for the layer d whose top is the
// level handed in (荒井・横井 form).
void arai_yokoi_note(TextWriter& out, const DoatsuSikHeader& h, const ShindoWork& w, int d) {
  // Used as a subscript without a check: note_layer has already refused an invalid water_row for
  // method 3.
  const int i0 = w.water_row;
  // pages_shindo_active repeats this test when it reserves 11 or 9 lines; change both together.
  const bool full = h.residual_water_level >= h.slab_bottom_level;
  placement_line(out, kSamePage, full ? "ARAYOKO4.PFM" : "ARAYOKO5.PFM");
  field_number(out, 0, 6, 2, w.level_top[at(d)]);
  // What sum_dry gains between the water layer and layer d: 45.000 less 30.000 prints 15.000.
  field_number(out, 1, 8, 3, w.sum_dry[at(d)] - w.sum_dry[at(i0)]);
  if (full) {
    double sat = 0.0;
    double in_use = 0.0;
    // Covers the layers from the water level down to just above the first printed one. Each
    // product is rounded to three decimals before it is added, so the total matches a hand sum of
    // rounded layer values: 18.05 × 1.333 enters as 24.061. When top_row is not below water_row,
    // both sums stay 0.
    for (int j = i0; j < w.top_row; ++j) {
      sat += round_dec(w.gamma_sat[at(j)] * w.h[at(j)], 3);
      in_use += round_dec(w.gamma[at(j)] * w.h[at(j)], 3);
    }
    field_number(out, 2, 8, 3, sat);
    field_number(out, 3, 8, 3, in_use);
  }
  field_number(out, 4, 8, 3, w.sum_dry[at(i0)]);
  field_number(out, 5, 8, 3, w.sum_dry[at(d)]);
}

// The same note in the 二建 form; above the first layer the overburden is nil.
void niken_note(TextWriter& out, const ShindoWork& w, int d) {
  const double above = d > 0 ? w.ovb[at(d - 1)].bottom : 0.0;
  placement_line(out, kSamePage, "SND_MSG.PFM");
  field_number(out, 0, 6, 2, w.level_top[at(d)]);
  // The step in overburden across the layer boundary, which is the load added at that level:
  // 55.000 at the top of d over 35.000 at the bottom of the layer above prints 20.000.
  field_number(out, 1, 8, 3, w.ovb[at(d)].top - above);
}

// The layer whose top is `level`, when the note can be printed for it; -1 otherwise.
int note_layer(const DoatsuSikHeader& h, const ShindoWork& w, double level) {
  // No note for platform method 1 or for a level of -999.9 or lower, and none when no layer top
  // matches the level.
  if (h.platform_method == 1 || level <= -999.9) return -1;
  const int d = index_of_level(level, w.count, [&](int i) { return w.level_top[at(i)]; });
  if (d < 0) return -1;
  // The method 3 note subscripts sum_dry with water_row, so a missing water layer suppresses it.
  if (w.shindo_method == 3 && !valid_layer(w, w.water_row)) return -1;
  return d;
}

// A layer reaching into the 10 m band below the sea bottom.
bool band_layer(const ShindoWork& w, int j) {
  const double l = w.sea_bottom_level;
  // A true overlap is needed, touching a limit is not enough. With the sea bottom at -10.00, a
  // layer from -8.00 to -12.00 counts and one from -20.00 to -25.00 does not. Any nonzero kind
  // qualifies here, whereas the dash tests accept kind 1 only.
  return w.level_bottom[at(j)] < l && w.level_top[at(j)] > l - 10.0 && w.kind[at(j)] != 0;
}

// Must count just the layers that pages_interpolation prints, since the result becomes its line
// reservation.
int band_layers(const ShindoWork& w) {
  int n = 0;
  for (int j = first_layer(w); j < w.count; ++j) n += band_layer(w, j) ? 1 : 0;
  return n;
}

}  // namespace

// Starts the seismic part with its level 1 heading; the level 2 headings that follow hang under
// it.
int pages_shindo_method(TextWriter& out, const DoatsuSikHeader& h) {
  heading_line(out, 1, "地震時");
  placement_line(out, kNewPage, kBlankTemplate);
  heading_line(out, 2, "各層毎の震度及び地震合成角");
  placement_line(out, kSamePage, kBlankTemplate);
  if (h.shindo_method == 0) {
    placement_line(out, kSamePage, "SHINDO3.PFM");
    // Method 0 is the one that prints the entered k'; the others place their text without a value.
    field_number(out, 98, 6, 2, h.kd_input);
  } else if (h.shindo_method == 1) {
    placement_line(out, kSamePage, "SHINDO2.PFM");
  } else if (h.shindo_method == 2) {
    placement_line(out, kSamePage, "SHINDO1.PFM");
  } else {
    placement_line(out, kSamePage, "SHINDO7.PFM");
  }
  static const char* const kBandNotes[] = {"SND_MSG2.PFM", "SND_MSG1.PFM", "SND_MSG3.PFM"};
  const bool known = h.band_option >= 1 && h.band_option <= 3;
  // The template numbers do not run with the option: option 1 takes SND_MSG2 and option 2
  // SND_MSG1. Values outside 1 to 3 take SND_MSG4, which also keeps the index within the table.
  placement_line(out, kSamePage, known ? kBandNotes[h.band_option - 1] : "SND_MSG4.PFM");
  return 0;
}

int pages_shindo_active(TextWriter& out, const DoatsuSikHeader& h, const ShindoWork& w,
                        double level) {
  // Looked up before anything is written, because the note's lines belong to the reservation that
  // keeps table and note together.
  const int d = note_layer(h, w, level);
  const int r = printed_layers(w);
  // The caption (3 lines), the header (3), three lines per layer, the closing template (2 lines
  // ARAYOKO3, else 1) and the note on the platform's load: ARAYOKO4 (11) or ARAYOKO5 (9) after
  // the Arai-Yokoi table, SND_MSG (5) after the Niken one, none after the others.
  int keep = 3 * r + (w.shindo_method == 3 ? 8 : 7);
  // Six layers with method 3 and the water at or above the slab bottom reserve 18 + 8 + 11 = 37
  // lines; with method 2 and a note it is 18 + 7 + 5 = 30.
  if (d >= 0 && w.shindo_method == 3)
    keep += h.residual_water_level >= h.slab_bottom_level ? 11 : 9;
  if (d >= 0 && w.shindo_method == 2) keep += 5;
  keep_lines(out, keep);
  if (w.shindo_method == 3) {
    table_head(out, "ARAYOKO1.PFM", "1) 主働側", "ARAYOKOH.PFM",
               caption_line(w, true, w.water_row));
    for (int j = first_layer(w); j < w.count; ++j) {
      placement_line(out, kSamePage, "ARAYOKO2.PFM");
      arai_yokoi_columns(out, w, j);
      field_number(out, 7, 8, 3, w.w[at(j)].bottom);
      // The arguments run end by end but the columns are grouped by quantity: k' in fields 8 and
      // 9, θ in 10 and 11.
      active_kd_theta(out, w, j, 8, 10, 9, 11);
    }
    placement_line(out, kSamePage, "ARAYOKO3.PFM");
    // Cleared before the note, so that a page break inside the note does not bring the table
    // header back.
    repeat_header_clear(out);
    if (d >= 0) arai_yokoi_note(out, h, w, d);
  } else if (w.shindo_method == 2) {
    table_head(out, "NIKEN1.PFM", "1) 主働側", "NIKEN_HD.PFM", caption_line(w, false, 0));
    for (int j = first_layer(w); j < w.count; ++j) {
      placement_line(out, kSamePage, "NIKEN2.PFM");
      niken_columns(out, w, j);
      field_number(out, 6, 8, 3, w.w[at(j)].top);
      field_number(out, 7, 8, 3, w.w[at(j)].bottom);
      niken_water(out, w, j, true);
      const bool dry = j < w.water_row;
      // niken_water has dashed k' for the ends in the band; θ follows here, except that dry layers
      // keep it.
      field_number_or_dash(out, 12, !dry && top_in_band(w, j), 3, 6, 1,
                           degrees(w.theta[at(j)].top));
      field_number_or_dash(out, 13, !dry && bottom_in_band(w, j), 3, 6, 1,
                           degrees(w.theta[at(j)].bottom));
    }
    placement_line(out, kSamePage, kBlankTemplate);
    repeat_header_clear(out);
    if (d >= 0) niken_note(out, w, d);
  } else {
    // Methods 0 and 1 share this standard table, which has no load note.
    table_head(out, "HYOJN1.PFM", "1) 主働側", "HYOJN_HD.PFM", caption_line(w, false, 0));
    for (int j = first_layer(w); j < w.count; ++j) {
      placement_line(out, kSamePage, "HYOJN2.PFM");
      level_columns(out, w, j);
      field_number(out, 3, 8, 3, w.gamma_sat[at(j)]);
      active_kd_theta(out, w, j, 4, 6, 5, 7);
    }
    placement_line(out, kSamePage, kBlankTemplate);
    repeat_header_clear(out);
  }
  if (w.band_option == 3 || w.band_option == 4) {
    const int n = band_layers(w);
    // Skipped for zero layers, so that no header stands without rows. The table reserves its own
    // lines, apart from those above.
    if (n > 0) pages_interpolation(out, n, w);
  }
  return 0;
}

int pages_shindo_passive(TextWriter& out, const ShindoWork& w) {
  // The same heights as the active table, but neither a note nor a band table follows on this
  // side.
  keep_lines(out, 3 * printed_layers(w) + (w.shindo_method == 3 ? 8 : 7));
  if (w.shindo_method == 3) {
    table_head(out, "ARAYOKO1.PFM", "2) 受働側", "ARAYOKOH.PFM",
               caption_line(w, true, w.count - 1));
  } else if (w.shindo_method == 2) {
    table_head(out, "NIKEN1.PFM", "2) 受働側", "NIKEN_HD.PFM", caption_line(w, false, 0));
  } else {
    // Written out instead of calling table_head because the title here also takes kh in field 98.
    placement_line(out, kSamePage, "HYOJN1.PFM");
    field_line(out, 99, "2) 受働側");
    field_number(out, 98, 6, 2, w.kh);
    placement_line(out, kSamePage, "HYOJN_HD.PFM");
    field_line(out, 98, caption_line(w, false, 0));
    repeat_header(out, "HYOJN_HD.PFM");
    field_line(out, 98, caption_line(w, false, 0));
  }
  for (int j = first_layer(w); j < w.count; ++j) {
    const std::size_t i = at(j);
    const bool dry = j < w.water_row;
    // Unlike the active side, the band plays no part in the dashes: only dry layers, and under
    // rule 2 the top of the layer at water_row, lose k'.
    const bool in_air_top = dry || (j == w.water_row && w.water_level_rule == 2);
    if (w.shindo_method == 3) {
      placement_line(out, kSamePage, "ARAYOKO2.PFM");
      arai_yokoi_columns(out, w, j);
      // The column that holds the w values on the active side stays dashed for the passive side.
      field_dash(out, 7, 4);
      field_number_or_dash(out, 8, in_air_top, 3, 6, 2, w.kd[i].top);
      field_number_or_dash(out, 9, dry, 3, 6, 2, w.kd[i].bottom);
      theta_pair(out, w, j, 10);
    } else if (w.shindo_method == 2) {
      placement_line(out, kSamePage, "NIKEN2.PFM");
      niken_columns(out, w, j);
      field_dash(out, 6, 4);
      field_dash(out, 7, 4);
      niken_water(out, w, j, false);
      theta_pair(out, w, j, 12);
    } else {
      placement_line(out, kSamePage, "HYOJN2.PFM");
      level_columns(out, w, j);
      field_number(out, 3, 8, 3, w.gamma_sat[i]);
      field_number_or_dash(out, 4, in_air_top, 3, 6, 2, w.kd[i].top);
      field_number_or_dash(out, 5, dry, 3, 6, 2, w.kd[i].bottom);
      theta_pair(out, w, j, 6);
    }
  }
  placement_line(out, kSamePage, w.shindo_method == 3 ? "ARAYOKO3.PFM" : kBlankTemplate);
  repeat_header_clear(out);
  return 0;
}

// `count` has to equal band_layers(w): it sizes the reservation, while the loop selects the rows
// by its own test. Band options other than 3 and 4 return before anything is written.
int pages_interpolation(TextWriter& out, int count, const ShindoWork& w) {
  const char* header = nullptr;
  const char* row_template = nullptr;
  if (w.band_option == 3) {
    keep_lines(out, count + 3);  // a 2-row header, one row per layer, the closing blank line
    header = "HOKAN01.PFM";
    row_template = "HOKAN02.PFM";
  } else if (w.band_option == 4) {
    keep_lines(out, count + 4);  // a 3-row header, one row per layer, the closing blank line
    header = w.shindo_method == 3   ? "HOKAN11.PFM"
             : w.shindo_method == 2 ? "HOKAN21.PFM"
                                    : "HOKAN31.PFM";
    row_template = w.shindo_method == 3   ? "HOKAN12.PFM"
                   : w.shindo_method == 2 ? "HOKAN22.PFM"
                                          : "HOKAN32.PFM";
  } else {
    return 0;
  }
  placement_line(out, kSamePage, header);
  repeat_header(out, header);
  const double l = w.sea_bottom_level;
  for (int j = first_layer(w); j < w.count; ++j) {
    const std::size_t i = at(j);
    if (!band_layer(w, j)) continue;
    placement_line(out, kSamePage, row_template);
    field_line(out, 0, fixed(6, 2, w.level_top[i]) + "～" + fixed(6, 2, w.level_bottom[i]));
    if (w.band_option == 3) {
      field_number(out, 2, 8, 2, w.kd_sea_bottom[i].top);
      // The dashes mark ends lying outside the band or on its floor. With the sea bottom at
      // -10.00, a layer from -8.00 to -12.00 dashes field 3, and one from -12.00 to -20.00 dashes
      // field 4.
      field_number_or_dash(out, 3, w.level_top[i] > l && l > w.level_bottom[i], 4, 10, 2,
                           w.kd[i].top);
      field_number_or_dash(out, 4, std::fabs(w.level_bottom[i] - (l - 10.0)) < 0.001, 4, 10, 2,
                           w.kd[i].bottom);
    } else if (w.shindo_method == 3) {
      // With band option 4 the columns depend on the method, in step with the header chosen above.
      // Each form ends with k' and θ at the sea bottom, read from the `top` member.
      field_number(out, 2, 6, 2, w.h_uniform[i]);
      field_number(out, 3, 8, 3, w.sum_sat_uniform[i]);
      field_number(out, 4, 8, 3, w.sum_sub_uniform[i]);
      field_number(out, 5, 6, 2, w.kd_sea_bottom[i].top);
      field_number(out, 6, 6, 1, degrees(w.theta_sea_bottom[i].top));
    } else if (w.shindo_method == 2) {
      field_number(out, 2, 8, 3, w.ovb_uniform[i].top);
      field_number(out, 3, 8, 3, w.gamma_water * w.hw_uniform[i].top);
      field_number(out, 4, 6, 2, w.kd_sea_bottom[i].top);
      field_number(out, 5, 6, 1, degrees(w.theta_sea_bottom[i].top));
    } else {
      field_number(out, 2, 8, 3, w.gamma_sat[i]);
      field_number(out, 3, 6, 2, w.kd_sea_bottom[i].top);
      field_number(out, 4, 6, 1, degrees(w.theta_sea_bottom[i].top));
    }
  }
  placement_line(out, kSamePage, kBlankTemplate);
  repeat_header_clear(out);
  return 0;
}
