/*
 * Writes the loads to KAJYUU.DAT in the order given, after a head block that announces how many
 * follow.
 */
#include "kajyuu_dat.h"

void write_kajyuu_dat(const std::vector<KajyuuLoad>& loads) {
  TextWriter out;
  out.create_or_fatal("KAJYUU.DAT", "(ERROR)-荷重用ファイル(KAJYUU.DAT)がオープンできません.");
  out.printf("$\n%d\n$\n0  0\n1  0\n$\n%d\n$\n", kKajyuuStates, static_cast<int>(loads.size()));
  for (const KajyuuLoad& l : loads) {
    out.printf("%d  %f  %f  %f  %f\n", l.ki, l.v, l.h, l.mr, l.md);
  }
  out.close();
}
