/*
 * Runs hikae_calc_main through run_program and returns its result as the exit code.
 */
#include "common/frame.h"
#include "hikae_calc.h"

int main() {
  return run_program("控え工の計算", hikae_calc_main);
}
