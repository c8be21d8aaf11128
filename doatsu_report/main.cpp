/*
 * Hands doatsu_report_main to run_program and returns its result as the exit status.
 */
#include "doatsu_report.h"
#include "frame.h"

int main() {
  return run_program("土圧帳票作成", doatsu_report_main);
}
