/*
 * Hands doatsu_report_main to run_program and returns its result as exit code.
 */
#include "common/frame.h"
#include "doatsu_report.h"

int main() {
  return run_program("土圧帳票作成", doatsu_report_main);
}
