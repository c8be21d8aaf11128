/*
 * Small field printers for the check chapters: each call writes preformatted text into numbered
 * fields through the caller's TextWriter, and nothing is kept between calls.
 */
#include "check_pages.h"

#include "report/page_data.h"

// A value exactly equal to its allowable passes, since only a strictly greater one is out.
void verdict(TextWriter& out, int nn, double value, double allowable) {
  const bool out_of = value > allowable;
  field_line(out, nn, out_of ? "＞ " : "≦ ");
  field_line(out, nn + 1, out_of ? "OUT" : "OK ");
}

double value_or_zero(const std::vector<double>& values, int k) {
  // For k = 0 the cast turns -1 into the largest size_t, so the single upper-bound test below also
  // rejects k under 1.
  const auto i = static_cast<std::size_t>(k - 1);
  return i < values.size() ? values[i] : 0.0;
}

void tip_treatment_page(TextWriter& out, int code, const TipTemplates& t, const TipValues& v) {
  switch (code) {
    case 1:
      placement_line(out, kSamePage, t.code1);
      // Here b fills field 0 and a field 1, the reverse of their order in TipValues.
      field_spelled(out, 0, "%4.1f", v.b);
      field_spelled(out, 1, "%6.2f", v.a);
      field_spelled(out, 2, "%7.1f", v.qd);
      break;
    case 2:
    case 3:
      placement_line(out, kSamePage, t.code23);
      // Codes 2 and 3 differ only in fields 0 and 1.
      field_line(out, 0, code == 2 ? "（先端砂層）" : "（先端砂礫層）");
      field_line(out, 1, code == 2 ? "150" : "200");
      field_spelled(out, 2, "%4.1f", v.a);
      field_spelled(out, 3, "%7.1f", v.qd);
      break;
    case 4:
      placement_line(out, kSamePage, t.code4);
      field_spelled(out, 0, "%7.1f", v.qd);
      break;
    case 5:
      placement_line(out, kSamePage, t.code5);
      field_spelled(out, 0, "%6.1f", v.param);
      field_spelled(out, 1, "%7.1f", v.qd);
      break;
    default:
      placement_line(out, kSamePage, t.other);
      field_spelled(out, 0, "%7.1f", v.qd);
  }
}
