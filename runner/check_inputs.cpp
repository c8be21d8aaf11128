// scripts/run_job's check that the job states one design, started in the job directory before
// anything is copied into it: every value that more than one input file states must read the same
// in each (formats/one_design.h). Exit code 0; 1 with one line per disagreement, each naming both
// files with line and value.
#include "common/frame.h"
#include "formats/one_design.h"

namespace {

int check_inputs() {
  check_one_design({});
  return 0;
}

}  // namespace

int main() {
  return run_program("入力データの照合", check_inputs);
}
