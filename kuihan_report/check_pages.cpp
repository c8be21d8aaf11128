#include "check_pages.h"

void upper_check_fields(TextWriter& out, int nn, bool pass) {
  const Verdict v = check_verdict(pass, Bound::upper);
  field_line(out, nn, v.sign + " ");
  field_line(out, nn + 1, pass ? v.verdict + " " : v.verdict);
}
