#include "check_pages.h"

#include "frame.h"

void upper_check_fields(TextWriter& out, int nn, bool pass) {
  const Verdict v = check_verdict(pass, Bound::upper);
  field_line(out, nn, v.sign + " ");
  field_line(out, nn + 1, pass ? v.verdict + " " : v.verdict);
}

void check_joint_case_count(int cases, std::size_t count, const std::string& section) {
  if (count == static_cast<std::size_t>(cases)) return;
  fatal(format("(ERROR)-KUIHAN.SIK の%s: ケース数 %d がケース数の行の %d と合いません.",
               section.c_str(), static_cast<int>(count), cases));
}
