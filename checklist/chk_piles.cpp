/*
 * Holds page writers of one common signature; each returns 0 and touches neither the TextWriter
 * nor the CalFile it is given.
 */
#include "chk_pages.h"

// Not written yet: the pages follow.
int write_chk_pile1(TextWriter&, const CalFile&) {
  return 0;
}

int write_chk_pile_bearing(TextWriter&, const CalFile&) {
  return 0;
}

int write_chk_pipe_pile(TextWriter&, const CalFile&) {
  return 0;
}

int write_chk_joint1(TextWriter&, const CalFile&) {
  return 0;
}

int write_chk_joint2(TextWriter&, const CalFile&) {
  return 0;
}

int write_chk_h_pile(TextWriter&, const CalFile&) {
  return 0;
}

int write_chk_any_pile(TextWriter&, const CalFile&) {
  return 0;
}
