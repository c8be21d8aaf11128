/*
 * Hands kuihan_calc_main to run_program and returns its result as exit code.
 */
#include "common/frame.h"
#include "kuihan_calc.h"

int main() {
  return run_program("杭反力の計算", kuihan_calc_main);
}
