/*
 * Hands the pile report's entry function and its title to run_program.
 */
#include "common/frame.h"
#include "kuihan_report.h"

int main() {
  return run_program("杭反力帳票作成", kuihan_report_main);
}
