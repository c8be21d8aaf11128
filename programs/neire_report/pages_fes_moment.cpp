/*
 * Writes the maximum bending moment pages of one load case in the order of the calculation: acting
 * pressures, virtual sea bottom, moments about the platform bottom, support reactions, zero-shear
 * point, and moments about that point. write_fes_moment passes one TextWriter through the page
 * functions and adds the diagrams before closing it. The two moment tables are used twice, with
 * pass 1 for the platform bottom and pass 2 for the zero-shear point. The other-force class sets
 * the caption numbers, while an empty or filled force list decides which tables appear. The
 * results are read from the blocks; the pages themselves only form sums, differences and shear
 * values for display.
 */
#include <cmath>
#include <vector>

#include "case_file.h"
#include "common/frame.h"
#include "load_diagrams.h"
#include "moment_diagram.h"
#include "page_conventions.h"
#include "pages_fes.h"
#include "report/page_data.h"
#include "template_lines.h"

namespace {

// An item number of the captions: with other forces (classes 1 and 3) the item of the moments
// of all forces comes in and the later items move down by one.
std::string item(int item_class, int without_forces) {
  // The argument is the number in the list without forces: 4 gives "4) " for class 2 and "5) " for
  // the other classes.
  return format("%d) ", item_class == 2 ? without_forces : without_forces + 1);
}

// FRE_S0E1: the zero-shear point solved within the last interval of the table.
void zero_shear_solution(TextWriter& out, const ZeroShearPoint& z) {
  placement_line(out, kSamePage, "FRE_S0E1.PFM");
  const std::size_t rows = z.rows.size();
  // A table of fewer than two rows has no interval: dashes, nothing read before the table.
  const auto row_level = [&](int nn, std::size_t back) {
    // back counts from the end of the table, 1 being the last row. The size is unsigned, so
    // without this test rows - back would wrap round on an empty table.
    if (rows < 2) {
      field_dash(out, nn, 3);
    } else {
      field_number(out, nn, 7, 3, z.rows[rows - back][0]);
    }
  };
  // Fields 0 and 1 bound the interval: rows at 1.0, -3.0 and -10.0 print -3.000 and -10.000.
  row_level(0, 2);
  row_level(1, 1);
  const auto& t = z.shear_terms;
  // The first five terms keep their own sign. The last two are the coefficients of X and X², whose
  // sign and size go to separate fields, so -25.0 prints as " - " and 25.000.
  for (int i = 0; i < 5; ++i) field_number(out, 2 + i, 8, 3, t[static_cast<std::size_t>(i)]);
  added_term(out, 7, 8, 8, 3, t[5]);
  added_term(out, 9, 10, 8, 3, t[6]);
  field_number(out, 11, 7, 3, z.x);
  row_level(12, 2);
  // x is the depth below the interval's upper level, which field 12 repeats: -3.000 less 1.900 is
  // the zero-shear level -4.900.
  subtracted_term(out, 13, 14, 7, 3, z.x);
  field_number(out, 15, 7, 3, z.zero_shear_level);
  field_number(out, 16, 8, 3, z.intensity);
}

}  // namespace

void write_fes_moment(const NeireReport& state, int case_index, const FesMomentBlocks& b) {
  const NeireSikHeader& h = state.header;
  const int item_class = state.other_force_class;
  TextWriter out;
  open_case_file(out, CaseFile::moment, case_index, "最大曲げモーメント", state.run_info);
  heading_line(out, 2, "最大曲げモーメントの算出");
  placement_line(out, kNewPage, "FRE_MO.PFM");
  pages_acting_pressure(out, b.active, b.passive);
  pages_virtual_bottom(out, b.bottom, h);
  pages_layer_moments(out, b.beam, b.bottom, 1, item_class, 0);
  // The force table appears only when the list has entries, so no empty table is printed between
  // items 3 and 5.
  if (!b.forces.forces.empty()) pages_all_force_moments(out, b.beam, b.forces, 1, 0);
  pages_support_reaction(out, b.beam, b.bottom.bottom_level, h.support_level, item_class);
  draw_fre_hnr(out, case_index, b.active, b.passive, b.beam, h);
  // Here the force list itself, not the class, selects the table; the class is passed on only for
  // the caption number.
  if (!b.forces.forces.empty()) {
    pages_zero_shear_forces(out, b.shear_loads, b.zero_shear, h.support_level, item_class);
  } else {
    pages_zero_shear_plain(out, b.shear_loads, b.zero_shear, h.support_level, item_class);
  }
  // The maximum moment's page has no block of its own: it ends the block before it.
  const int max_moment_lines = template_lines("FRE_NMO4.PFM");
  const bool max_forces = !b.max_forces.forces.empty();
  // Exactly one table counts the lines of the maximum moment's page: this one when no forces
  // follow, otherwise the force table below. Giving them to both would overstate this block.
  pages_layer_moments(out, b.max_loads, b.bottom, 2, item_class, max_forces ? 0 : max_moment_lines);
  if (max_forces) pages_all_force_moments(out, b.max_loads, b.max_forces, 2, max_moment_lines);
  // The block name serves only the error message about a missing zero-shear entry.
  pages_max_moment(out, b.max_loads, h.support_level, item_class,
                   case_block(case_index, "ブロックI(最大曲げモーメントの荷重)"));
  draw_fre_mo(out, case_index, b.active, b.passive, b.max_loads, h);
  // The diagram's levels come from the full force list, not from the forces used for the maximum
  // moment.
  write_moment_diagram(out, case_index, b.moments,
                       moment_level_list(b.forces, h.platform_bottom_level), b.shear_loads,
                       state.reference_level, case_block(case_index, "ブロックK(曲げモーメント)"));
  out.close();
}

// Sets the passive intensities beside the active ones and prints the net pressure. The rows follow
// the active layers from layer 1, so with n = 3 there are two rows.
void pages_acting_pressure(TextWriter& out, const LayeredPressure& a, const LayeredPressure& b) {
  const int n = a.layer_count;
  keep_lines(out, template_lines("D_TUKI1.PFM") + template_lines("D_TUKIHD.PFM") +
                      (n - 1) * template_lines("D_TUKI2.PFM"));
  placement_line(out, kSamePage, "D_TUKI1.PFM");
  placement_line(out, kSamePage, "D_TUKIHD.PFM");
  repeat_header(out, "D_TUKIHD.PFM");
  int j = 1;
  for (int i = 1; i < n; ++i) {
    const PressureLayer& l = layer(a, i);
    placement_line(out, kSamePage, "D_TUKI2.PFM");
    field_number(out, 0, 6, 2, l.top.level);
    field_number(out, 1, 6, 2, l.bottom.level);
    field_number(out, 2, 10, 3, l.top.intensity);
    field_number(out, 3, 10, 3, l.bottom.intensity);
    // The passive layer of the same levels; matching stops at the passive side's end.
    if (j < b.layer_count && std::fabs(layer(b, j).top.level - l.top.level) < 0.001 &&
        std::fabs(layer(b, j).bottom.level - l.bottom.level) < 0.001) {
      // A match needs both levels within 0.001, and j moves on only then. Both records must
      // therefore run downwards, or later passive layers would never be reached.
      const PressureLayer& m = layer(b, j);
      field_number(out, 4, 10, 3, m.top.intensity);
      field_number(out, 5, 10, 3, m.bottom.intensity);
      // Net pressure is active less passive and may be negative: 40.000 less 100.000 prints
      // -60.000.
      field_number(out, 6, 10, 3, l.top.intensity - m.top.intensity);
      field_number(out, 7, 10, 3, l.bottom.intensity - m.bottom.intensity);
      ++j;
    } else {
      // Without a passive layer at these levels the active intensity is itself the net value,
      // while the passive columns get dashes.
      field_dash(out, 4, 5);
      field_dash(out, 5, 5);
      field_number(out, 6, 10, 3, l.top.intensity);
      field_number(out, 7, 10, 3, l.bottom.intensity);
    }
  }
  repeat_header_clear(out);
}

void pages_virtual_bottom(TextWriter& out, const p_ksktm& e, const NeireSikHeader& header) {
  // The order of the tests matters: rule 2 takes the sea bottom level even when bottom_given is
  // also set.
  if (header.bottom_rule == 2) {
    keep_lines(out, template_lines("KASOU3.PFM"));
    placement_line(out, kSamePage, "KASOU3.PFM");
    field_number(out, 0, 7, 3, header.sea_bottom_level);
    return;
  }
  if (header.bottom_given != 0) {
    // A block of its own, or it would run on into the acting pressures' one.
    keep_lines(out, template_lines("KASOU4.PFM"));
    placement_line(out, kSamePage, "KASOU4.PFM");
    field_number(out, 0, 7, 3, e.bottom_level);
    return;
  }
  // Flag 1 means the virtual bottom falls on a layer boundary, so a single level is enough.
  // Otherwise it lies inside a layer, and both bounding levels are shown.
  const bool at_boundary = e.ksktm_flag == 1;
  if (at_boundary) {
    keep_lines(out, template_lines("KASOU1.PFM"));
    placement_line(out, kSamePage, "KASOU1.PFM");
    field_number(out, 0, 7, 3, e.bottom_level);
  } else {
    keep_lines(out, template_lines("KASOU2.PFM"));
    placement_line(out, kSamePage, "KASOU2.PFM");
    field_number(out, 0, 7, 3, e.level_a);
    field_number(out, 1, 7, 3, e.level_b);
  }
  // The values are compared in pairs, 3 with 5 and 4 with 6. A ＞ for the first pair and a ＜ for
  // the second mean the two quantities cross between level_a and level_b.
  relation_field(out, 2, e.value_3, e.value_5);
  relation_field(out, 3, e.value_4, e.value_6);
  field_number(out, 4, 8, 3, e.value_3);
  field_number(out, 5, 8, 3, e.value_5);
  field_number(out, 6, 8, 3, e.value_4);
  field_number(out, 7, 8, 3, e.value_6);
  if (!at_boundary) {
    field_number(out, 8, 6, 2, e.level_a);
    // The distance between the bounding levels: -7.50 and -12.00 give 4.50, with the virtual
    // bottom -8.977 lying between them.
    field_number(out, 9, 6, 2, e.level_a - e.level_b);
    field_number(out, 10, 7, 3, e.bottom_level);
  }
}

// Lists the pressure parts with force, arm and moment. following_lines enlarges the block so that
// a page written straight after it stays with it.
void pages_layer_moments(TextWriter& out, const LayeredPressure& p, const p_ksktm& e, int pass,
                         int item_class, int following_lines) {
  const int n = p.layer_count;
  // The parts with a positive intensity; within a layer the virtual sea bottom ends the last
  // one, whose lower part is then left out.
  struct Part {
    // Points into the caller's record, so that record must stay unchanged while the list is in
    // use.
    const PressurePoint* point;
    double thickness;
  };
  // The parts are gathered before anything is written, because keep_lines needs the row count
  // ahead of the first placement.
  std::vector<Part> parts;
  for (int i = pass == 1 ? 0 : 1; i < n; ++i) {
    const PressureLayer& l = layer(p, i);
    // With flag 0 the last layer gives only its upper part in pass 1. Parts of intensity 20, 25
    // and 40 then leave two rows; with flag 1, or in pass 2, all three stay.
    const int count = pass == 1 && e.ksktm_flag == 0 && i == n - 1 ? 1 : 2;
    for (int j = 0; j < count; ++j) {
      const PressurePoint& pt = j == 0 ? l.top : l.bottom;
      if (pt.intensity > 0.0) parts.push_back({&pt, l.top.level - l.bottom.level});
    }
  }
  keep_lines(out, template_lines("FRE_NMO1.PFM") + template_lines("FRE_NMHD.PFM") +
                      static_cast<int>(parts.size()) * template_lines("FRE_NMO2.PFM") +
                      template_lines("FRE_NM99.PFM") + template_lines("FRE_NMO3.PFM") +
                      following_lines);
  placement_line(out, kSamePage, "FRE_NMO1.PFM");
  field_line(out, 99,
             pass == 1 ? "3) 棚底面位置に関するモーメントの算出"
                       : item(item_class, 6) + "分布荷重によるモーメントの算出");
  placement_line(out, kSamePage, "FRE_NMHD.PFM");
  repeat_header(out, "FRE_NMHD.PFM");
  int k = 1;
  for (const Part& part : parts) {
    placement_line(out, kSamePage, "FRE_NMO2.PFM");
    field_line(out, 0, format("%3d", k++));
    field_line(out, 1, half_load(part.point->intensity, part.thickness));
    field_number(out, 4, 8, 3, part.point->force);
    field_number(out, 5, 8, 3, part.point->arm);
    field_number(out, 6, 10, 3, part.point->moment);
  }
  placement_line(out, kSamePage, "FRE_NM99.PFM");
  if (pass == 1) {
    // The force total is shown only in pass 1; pass 2 prints a dash and gives the moment alone.
    field_number(out, 0, 8, 3, p.total_force_a);
  } else {
    field_dash(out, 0, 4);
  }
  field_number(out, 1, 10, 3, p.total_moment_a);
  placement_line(out, kSamePage, "FRE_NMO3.PFM");
  if (pass == 1) {
    field_line(out, 98, "l : 棚底面位置からの距離(m)");
    field_line(out, 99, "M : 棚底面位置まわりのモーメント(kN・m/m)");
  } else {
    field_line(out, 98, "l : せん断力 0点からの距離(m)");
    field_line(out, 99, "M : せん断力 0点に関するモーメント(kN・m/m)");
  }
  repeat_header_clear(out);
}

// Adds the other forces to the earth and water pressure. The totals ending in _a hold the pressure
// alone and fill its row; those ending in _b include the forces and fill the closing row.
void pages_all_force_moments(TextWriter& out, const LayeredPressure& p,
                             const OtherForceList& forces, int pass, int following_lines) {
  // The forces and the earth-pressure row.
  const int rows = static_cast<int>(forces.forces.size()) + 1;
  keep_lines(out, template_lines("FRE_MG1.PFM") + template_lines("FRE_MGH.PFM") +
                      rows * template_lines("FRE_MG2.PFM") + template_lines("FRE_MG9.PFM") +
                      template_lines("FRE_MG3.PFM") + following_lines);
  placement_line(out, kSamePage, "FRE_MG1.PFM");
  // These numbers are fixed because this table is the extra item itself: 4 falls between 3 and the
  // support reaction's 5, and 8 between 7 and the maximum moment's 9.
  field_line(out, 99, pass == 1 ? "4) " : "8) ");
  placement_line(out, kSamePage, "FRE_MGH.PFM");
  repeat_header(out, "FRE_MGH.PFM");
  int r = 1;
  for (const OtherForce& f : forces.forces) {
    placement_line(out, kSamePage, "FRE_MG2.PFM");
    field_line(out, 0, format("%4d", r++));
    field_line(out, 1, format("%-20s", f.name.c_str()));
    field_number(out, 2, 8, 3, f.force_value);
    field_number(out, 3, 8, 3, f.force_arm);
    field_number(out, 4, 10, 3, f.force_moment);
  }
  // The pressure row uses the same template as a force row, which is why the row count has one
  // more than the list.
  placement_line(out, kSamePage, "FRE_MG2.PFM");
  field_dash(out, 0, 2);
  field_line(out, 1, "土圧・水圧");
  if (pass == 1) {
    field_number(out, 2, 8, 3, p.total_force_a);
  } else {
    field_dash(out, 2, 4);
  }
  field_dash(out, 3, 4);
  field_number(out, 4, 10, 3, p.total_moment_a);
  placement_line(out, kSamePage, "FRE_MG9.PFM");
  if (pass == 1) {
    field_number(out, 0, 8, 3, p.total_force_b);
  } else {
    field_dash(out, 0, 4);
  }
  field_number(out, 1, 10, 3, p.total_moment_b);
  placement_line(out, kSamePage, "FRE_MG3.PFM");
  repeat_header_clear(out);
}

// Prints stored results without checking them, so span, totals and reactions must already agree.
// For example, a moment of 1650.000 over a span of 11.000 gives the bottom reaction 150.000, and a
// total force of 300.000 leaves 150.000 for the tie.
void pages_support_reaction(TextWriter& out, const LayeredPressure& f, double bottom_level,
                            double support_level, int item_class) {
  keep_lines(out, template_lines("FRE_SHNR.PFM"));
  placement_line(out, kSamePage, "FRE_SHNR.PFM");
  field_line(out, 99, item(item_class, 4));
  field_number(out, 0, 7, 3, support_level);
  field_number(out, 1, 7, 3, bottom_level);
  field_number(out, 2, 7, 3, f.support_span);
  field_number(out, 3, 8, 3, f.total_moment_b);
  field_number(out, 4, 8, 3, f.bottom_reaction);
  field_number(out, 5, 8, 3, f.total_force_b);
  field_number(out, 6, 8, 3, f.tie_reaction);
}

void pages_zero_shear_plain(TextWriter& out, const LayeredPressure& g, const ZeroShearPoint& z,
                            double support_level, int item_class) {
  placement_line(out, kNewPage, "FRE_S01.PFM");
  field_line(out, 99, item(item_class, 5));
  placement_line(out, kSamePage, "FRE_S0HD.PFM");
  repeat_header(out, "FRE_S0HD.PFM");
  const int n = g.layer_count;
  // Layer 0 is listed only when it ends at the support level, so that the reaction has a row
  // there. The row shows no forces, since its pressure is not part of the sum.
  const int start = n > 0 && std::fabs(layer(g, 0).bottom.level - support_level) < 0.0001 ? 0 : 1;
  double sum = 0.0;
  double reaction = 0.0;
  for (int i = start; i < n; ++i) {
    const PressureLayer& l = layer(g, i);
    placement_line(out, kSamePage, "FRE_S02.PFM");
    if (i >= 1) {
      field_number(out, 0, 6, 2, l.top.level);
      field_number(out, 1, 8, 3, l.top.force);
    }
    field_number(out, 2, 6, 2, l.bottom.level);
    if (i >= 1) {
      field_number(out, 3, 8, 3, l.bottom.force);
      sum += l.top.force + l.bottom.force;
      field_number(out, 4, 8, 3, sum);
    }
    // Above the support the reaction stays 0 and the shear is negative. With loads of 10.000 per
    // layer and a reaction of 100.000, a row above the support shows -10.000 and the next, at the
    // support, 80.000.
    if (l.bottom.level <= support_level) {
      field_number(out, 5, 8, 3, z.support_reaction);
      reaction = z.support_reaction;
    }
    field_number(out, 6, 8, 3, reaction - sum);
  }
  placement_line(out, kSamePage, "FRE_S03.PFM");
  repeat_header_clear(out);
  repeat_footer_clear(out);
  table_close(out);
  zero_shear_solution(out, z);
}

// Works like the plain table but adds each layer's other force to the sum and can recognise a
// zero-shear point that falls on a layer bottom.
void pages_zero_shear_forces(TextWriter& out, const LayeredPressure& g, const ZeroShearPoint& z,
                             double support_level, int item_class) {
  placement_line(out, kNewPage, "FRE_GS01.PFM");
  field_line(out, 99, item(item_class, 5));
  placement_line(out, kSamePage, "FRE_GS0H.PFM");
  repeat_header(out, "FRE_GS0H.PFM");
  const int n = g.layer_count;
  // Layer 0 is also listed when it carries a force moment, even if it does not end at the support;
  // otherwise its force would be missing from the sum.
  const bool from_0 = n > 0 && (layer(g, 0).layer_value_2 != 0.0 ||
                                std::fabs(layer(g, 0).bottom.level - support_level) < 0.0001);
  double sum = 0.0;
  double reaction = 0.0;
  bool exact = false;
  for (int i = from_0 ? 0 : 1; i < n; ++i) {
    const PressureLayer& l = layer(g, i);
    placement_line(out, kSamePage, "FRE_GS02.PFM");
    if (i >= 1) {
      field_number(out, 0, 6, 2, l.top.level);
      field_number(out, 1, 8, 3, l.top.force);
    }
    field_number(out, 2, 6, 2, l.bottom.level);
    if (i >= 1) {
      field_number(out, 3, 8, 3, l.bottom.force);
      sum += l.top.force + l.bottom.force;
    }
    if (l.layer_value_1 != 0.0) {
      field_number(out, 4, 8, 3, l.layer_value_1);
      // The force joins the sum before the total and shear are printed. A force of 10.000 in layer
      // 0 and a pressure of 40.000 in layer 1 sum to 50.000, so a reaction of 100.000 leaves a
      // shear of 50.000.
      sum += l.layer_value_1;
    }
    field_number(out, 5, 8, 3, sum);
    if (l.bottom.level <= support_level) {
      field_number(out, 6, 8, 3, z.support_reaction);
      reaction = z.support_reaction;
    }
    field_number(out, 7, 8, 3, reaction - sum);
    // Remembers whether the zero-shear level meets a listed layer bottom within 0.001, as -3.0004
    // does with -3.0.
    if (i >= 1 && std::fabs(z.zero_shear_level - l.bottom.level) < 0.001) exact = true;
  }
  placement_line(out, kSamePage, "FRE_GS03.PFM");
  repeat_header_clear(out);
  // On a layer bottom there is no interval to solve, so level and intensity are printed directly
  // instead of the quadratic.
  if (exact) {
    placement_line(out, kSamePage, "FRE_S0E2.PFM");
    field_number(out, 0, 7, 3, z.zero_shear_level);
    field_number(out, 1, 8, 3, z.intensity);
  } else {
    zero_shear_solution(out, z);
  }
}

void pages_max_moment(TextWriter& out, const LayeredPressure& p, double support_level,
                      int item_class, const std::string& block) {
  // Entry n, the zero-shear point, is the record's extra layer.
  if (p.extra_layer == 0) {
    // The read below relies on fatal not returning: without the extra layer, index layer_count
    // would lie past the last entry.
    fatal("(ERROR)-報告書データファイル(NEIRE.SIK)の " + block +
          " にせん断力 0点(追加層)がありません.");
  }
  // The extra entry sits after the counted layers, so loops that stop at layer_count do not list
  // it as a pressure layer.
  const PressurePoint& zero = layer(p, p.layer_count).top;
  placement_line(out, kSamePage, "FRE_NMO4.PFM");
  // Item 8 is the moments of the forces for the maximum moment, present or not.
  field_line(out, 99, item_class == 2 ? "7) " : "9) ");
  field_number(out, 0, 7, 3, support_level);
  field_number(out, 1, 7, 3, zero.level);
  field_number(out, 2, 7, 3, zero.arm);
  field_number(out, 3, 8, 3, p.tie_reaction);
  // The maximum moment is the tie reaction times its arm plus the load moment about the zero-shear
  // point: 100.000 × 5.900 - 200.000 = 390.000. The sign goes to field 98 and the size to field 4.
  added_term(out, 98, 4, 8, 3, p.total_moment_b);
  field_number(out, 5, 8, 3, zero.moment);
}
