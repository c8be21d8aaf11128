/*
 * Creates WBRM3000.PDT and writes its title line, followed by the run line from the report state.
 */
#include "pages_determination.h"

#include "page_data.h"

void write_determination(const NeireReport& state, const SheetPileStress& /*stress*/,
                         const RoweCorrection& /*rowe*/) {
  TextWriter out;
  out.create_or_fatal("WBRM3000.PDT");
  title_line(out, "矢板の決定");
  run_line(out, state.run_info);
  out.close();
}
