#include "chk_pages.h"

// Not written yet: the pages follow.
int write_chk_soil_active(TextWriter&, const CalFile&) {
  return 0;
}

int write_chk_soil_passive(TextWriter&, const CalFile&) {
  return 0;
}

int write_chk_soil_piles(TextWriter&, const CalFile&) {
  return 0;
}
