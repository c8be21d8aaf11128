/*
 * Turns the anchorage input into the header of HIKAE.SIK and writes it as five lines. Filling and
 * writing are separate, so the record holds the values exactly as they go to the file.
 */
#include "hikae_sik_writer.h"

#include "levels.h"

HikaeSikHeader hikae_sik_header(const HikaeCal& cal) {
  HikaeSikHeader h;
  h.rounding_rule = cal.rounding_rule;
  h.structure_type = cal.structure_type;
  h.case_count = cal.case_count;
  h.item_5 = cal.item_5;
  h.tie_kind = cal.tie_kind;
  h.tie_rod_material = cal.tie_rod_material;
  h.item_15 = cal.item_15;
  h.item_7 = cal.item_7;
  h.anchorage_method = cal.anchorage_method;
  h.item_55 = cal.item_55;
  h.item_50 = cal.item_50;
  // The input keeps items 22 and 11 as depths, while the file carries levels, so both are
  // converted with the same reference level.
  h.item_22_level = depth_to_level(cal.reference_level, cal.item_22);
  h.tie_angle = cal.tie_angle;
  h.tie_length_angles = cal.tie_length_angles;
  h.item_11_level = depth_to_level(cal.reference_level, cal.item_11);
  h.item_14 = cal.item_14;
  h.item_16 = cal.item_16;
  return h;
}

// The order and the line breaks are the file's layout. Real numbers get six decimals, so 0.67 is
// written as 0.670000 and finer digits are rounded off.
void write_hikae_sik_header(TextWriter& out_file, const HikaeSikHeader& h) {
  out_file.printf("%d %d %d %d %d %d %d %d\n", h.rounding_rule, h.structure_type, h.case_count,
                  h.item_5, h.tie_kind, h.tie_rod_material, h.item_15, h.item_7);
  out_file.printf("%d %lf %lf\n", h.anchorage_method, h.item_55, h.item_50);
  out_file.printf("%f %f\n", h.item_22_level, h.tie_angle);
  out_file.printf("%f %f %f %f\n", h.tie_length_angles[0], h.tie_length_angles[1],
                  h.tie_length_angles[2], h.tie_length_angles[3]);
  out_file.printf("%f %f %f\n", h.item_11_level, h.item_14, h.item_16);
}
