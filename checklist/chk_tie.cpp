#include "chk_pages.h"

// Not written yet: the pages follow.
int write_chk_tie(TextWriter&, const CalFile&) {
  return 0;
}
