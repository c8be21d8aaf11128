/*
 * Compares a value with its upper limit and writes the resulting sign and word as two fields.
 */
#include "verdict_fields.h"

#include "report/page_data.h"

void verdict_fields(TextWriter& out, int sign_field, int word_field, double value,
                    double allowable) {
  const Verdict v = check_verdict(!(value > allowable), Bound::upper);
  field_line(out, sign_field, " " + v.sign + " ");
  field_line(out, word_field, v.verdict);
}
