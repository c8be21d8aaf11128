#include "example_pile_inputs.h"

#include <cmath>
#include <string>

#include "common/textfile.h"
#include "tests/job_dir.h"

namespace {

// From the sea bottom (depth 8.0 below the pile head +0.50) at the sheet pile, up through the
// clay at 45° to -4.00 and the fill at 57° (normal) or 48° (seismic) to the pile head.
std::string toss(double sand_angle) {
  const double x_top = 3.5 + 4.5 / std::tan(sand_angle * M_PI / 180.0);
  return format(
      "8.000000 0.000000\n4.500000 3.500000\n4.500000 12.500000 45.000000 45.000000 "
      "45.000000\n0.000000  %f\n0.000000 4.500000 %f %f %f\n",
      x_top, sand_angle, sand_angle, sand_angle);
}

}  // namespace

void write_kajyuu_long(double h_factor) {
  std::string text = "$\n2\n$\n0  0\n1  0\n$\n22\n$\n";
  text += format("0  1150.000000  %f  3650.000000  540.000000\n", 310.0 * h_factor);
  text += format("1  1150.000000  %f  3650.000000  980.000000\n", 560.0 * h_factor);
  for (int k = 0; k < 10; ++k) {
    for (int ki = 0; ki < 2; ++ki)
      text += format("%d  0.000000  0.000000  0.000000  0.000000\n", ki);
  }
  write_job_file("KAJYUU.DAT", text);
}

void write_example_pile_loads(double h_factor) {
  write_kajyuu_long(h_factor);
  write_job_file("JYO_TOSS.DAT", toss(57.0));
  write_job_file("JIS_TOSS.DAT", toss(48.0));
}

void example_inputs() {
  copy_example_job();
  write_example_pile_loads();
}
