/*
 * Passes doatsu_calc_main to run_program and exits with its result.
 */
#include "common/frame.h"
#include "doatsu_calc.h"

int main() {
  return run_program("土圧の計算", doatsu_calc_main);
}
