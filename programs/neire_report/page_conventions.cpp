/*
 * Formats the recurring pieces of the report's pages and orders the levels marked on the moment
 * diagram. Both term functions go through one helper, so a sign and its magnitude always come from
 * the same value.
 */
#include "page_conventions.h"

#include <cmath>

#include "report/page_data.h"

namespace {

void signed_term(TextWriter& out, int sign_field, int value_field, int width, int places,
                 double value, bool subtracted) {
  // Subtracting flips the sign: -2.0 prints " - " when added and " + " when subtracted. The test
  // is on the unrounded value, so a tiny negative term can print " - " before 0.000.
  const bool minus = (value < 0.0) != subtracted;
  field_line(out, sign_field, minus ? " - " : " + ");
  field_number(out, value_field, width, places, std::fabs(value));
}

}  // namespace

void added_term(TextWriter& out, int sign_field, int value_field, int width, int places,
                double value) {
  signed_term(out, sign_field, value_field, width, places, value, false);
}

void subtracted_term(TextWriter& out, int sign_field, int value_field, int width, int places,
                     double value) {
  signed_term(out, sign_field, value_field, width, places, value, true);
}

void relation_field(TextWriter& out, int nn, double first, double second) {
  field_line(out, nn, first < second ? " ＜ " : " ＞ ");
}

std::string half_load(double intensity, double thickness) {
  return "1/2x" + fixed(8, 3, intensity) + "x" + fixed(7, 3, thickness);
}

const char* case_name(int case_index) {
  return case_index == 0 ? "常  時" : "地震時";
}

std::vector<double> moment_level_list(const OtherForceList& forces, double platform_bottom_level) {
  std::vector<double> levels;
  bool placed = false;
  for (const OtherForce& f : forces.forces) {
    // The comparison is strict, so a force exactly at the bottom stays in front and the level
    // appears twice: forces -2, -5 with bottom -2 give -2, -2, -5.
    if (!placed && f.force_level < platform_bottom_level) {
      levels.push_back(platform_bottom_level);
      placed = true;
    }
    levels.push_back(f.force_level);
  }
  // Reached with no force below the bottom, including an empty list, which gives the bottom alone.
  if (!placed) levels.push_back(platform_bottom_level);
  return levels;
}
