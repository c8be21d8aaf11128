/*
 * Builds the texts shared by the result pages; check_text and section_heading rely on the
 * page-data helpers for the verdict and the lines.
 */
#include "result_texts.h"

std::string form_text(const NumberForm& form, int c, double value) {
  return form.label[c] + fixed(form.width, form.places, value);
}

std::string check_text(const std::string& before, double value, double limit,
                       const std::string& after, const std::string& gap,
                       std::size_t verdict_width) {
  // Equality passes; a NaN on either side compares false and gives OUT.
  const Verdict v = check_verdict(value <= limit, Bound::upper);
  std::string verdict = v.verdict;
  // Pads but does not cut: with width 4, "OK" gets two blanks and "OUT" one.
  if (verdict.size() < verdict_width) verdict.resize(verdict_width, ' ');
  return before + v.sign + after + gap + verdict;
}

std::string family_template(const char* family, int first, int second) {
  return format("%s%d%d.PFM", family, first, second);
}

void section_heading(TextWriter& out, PagePlace place, const std::string& text) {
  placement_line(out, place, "KEKKA.PFM");
  field_line(out, 99, text);
  placement_line(out, kSamePage, "BLANK00.PFM");
}
