/*
 * Turns the parsed HIKAE.CAL values and the finished tie and wale checks into the text lines of
 * HIKAE.SIK. The header is first copied into its own record, then printed as five lines. Each
 * block writer appends a label and its value lines to the same open writer, so the order of calls
 * is the order in the file: header, one tie block, wale block. A tie rod job thus gives 5 + 4 + 4
 * = 13 lines, other tie kinds 5 + 3 + 4 = 12.
 */
#include "hikae_sik_writer.h"

#include "numeric/levels.h"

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
  // Undoes the shift to the reference level: with reference 0.5, a depth of -1.0 goes out as level
  // 1.5.
  h.item_22_level = depth_to_level(cal.reference_level, cal.item_22);
  h.tie_angle = cal.tie_angle;
  h.tie_length_angles = cal.tie_length_angles;
  h.item_11_level = depth_to_level(cal.reference_level, cal.item_11);
  h.item_14 = cal.item_14;
  h.item_16 = cal.item_16;
  return h;
}

void write_hikae_sik_header(TextWriter& out_file, const HikaeSikHeader& h) {
  out_file.printf("%d %d %d %d %d %d %d %d\n", h.rounding_rule, h.structure_type, h.case_count,
                  h.item_5, h.tie_kind, h.tie_rod_material, h.item_15, h.item_7);
  out_file.printf("%d %lf %lf\n", h.anchorage_method, h.item_55, h.item_50);
  out_file.printf("%f %f\n", h.item_22_level, h.tie_angle);
  out_file.printf("%f %f %f %f\n", h.tie_length_angles[0], h.tie_length_angles[1],
                  h.tie_length_angles[2], h.tie_length_angles[3]);
  out_file.printf("%f %f %f\n", h.item_11_level, h.item_14, h.item_16);
}

void write_sik_tie_rod(TextWriter& out_file, const TieRodResult& r, const char* label) {
  out_file.printf("%s\n", label);
  out_file.printf("%d %f %f %f %f %f\n", r.years, r.rate, r.corrosion, r.R1, r.R2, r.spacing);
  out_file.printf("%f %f %f %f %f\n", r.angle, r.T1, r.T2, r.sa1, r.sa2);
  // Required diameters per case come before the chosen one, e.g. 59.75 and 79.44, then 80.
  out_file.printf("%f %f %f %f %f %f\n", r.d_req1, r.d_req2, r.D, r.A, r.sigma1, r.sigma2);
}

void write_sik_tie_member(TextWriter& out_file, const TieMemberResult& r, const char* label) {
  out_file.printf("%s\n", label);
  out_file.printf("%f %f %f %f %f %f\n", r.R1, r.R2, r.spacing, r.angle, r.T1, r.T2);
  // The name goes last because it may hold spaces; it must be null-terminated for %s.
  out_file.printf("%f  %f  %f  %f  %f  %s\n", r.fixed_values[0], r.fixed_values[1],
                  r.fixed_values[2], r.Ta1, r.Ta2, r.member_name.data());
}

void write_sik_wale(TextWriter& out_file, const WaleResult& r, const char* label) {
  out_file.printf("%s\n", label);
  out_file.printf("%d %f %f %f %f %f\n", r.years, r.spacing, r.rate, r.corrosion, r.T1, r.T2);
  // With one case the seismic values still print, as zeros, so the columns keep their places.
  out_file.printf("%f %f %f %f %f %f\n", r.M1, r.M2, r.M_gov, r.sa1, r.sa2, r.sa_gov);
  out_file.printf("%f %f %f %f %f %f %f %f\n", r.H, r.B, r.t1, r.t2, r.Z, r.Z_eff, r.sigma1,
                  r.sigma2);
}
