/*
 * Holds four more writers of the page signature, each returning 0 without using its arguments.
 */
#include "chk_pages.h"

// Not written yet: the pages follow.
int write_chk_pile_calc(TextWriter&, const CalFile&) {
  return 0;
}

int write_chk_pile_cond(TextWriter&, const CalFile&) {
  return 0;
}

int write_chk_any_sheetpile(TextWriter&, const CalFile&) {
  return 0;
}

int write_chk_pipe_sheetpile(TextWriter&, const CalFile&) {
  return 0;
}
