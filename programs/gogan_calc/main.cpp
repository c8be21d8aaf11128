/*
 * Runs gogan_calc_main through run_program under the title 護岸の計算.
 */
#include "common/frame.h"
#include "gogan_calc.h"

int main() {
  return run_program("護岸の計算", gogan_calc_main);
}
