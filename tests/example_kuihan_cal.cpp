// KUIHAN.CAL's share of the example's design sheet.
#include "example_values.h"
#include "numeric/levels.h"
#include "programs/kuihan_calc/input.h"

FileValues kuihan_cal_values() {
  KuihanState state;
  TextWriter chwrite;
  read_kuihan_cal(state, chwrite);
  const KuihanCal& cal = state.cal;
  const auto level = [&cal](double depth) { return depth_to_level(cal.reference_level, depth); };
  FileValues f{"KUIHAN.CAL", {}, {}, {}, false};
  // The pile head is the slab bottom; the pile row ends at the platform's rear end; the collapse
  // line starts at the sheet pile.
  f.named = {{"rounding_rule", cal.rounding_rule},
             {"slab_bottom_level", cal.reference_level},
             {"platform_a", cal.row_end},
             {"platform_b", cal.offset},
             {"residual_water_level", level(cal.water_depth)},
             {"c_ref_level", level(cal.c_ref_depth)},
             {"case_count", cal.case_count},
             {"gamma_water", cal.bearing_real},
             {"failure_plane_start", cal.protrusion_rule}};
  return f;
}
