/*
 * Marks a value OUT only above its allowable, so equality still passes.
 */
#include "check_pages.h"

#include "page_data.h"

void verdict(TextWriter& out, int nn, double value, double allowable) {
  const bool out_of = value > allowable;
  field_line(out, nn, out_of ? "＞ " : "≦ ");
  field_line(out, nn + 1, out_of ? "OUT" : "OK ");
}
