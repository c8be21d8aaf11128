/*
 * Runs sekkei_report_main under run_program, with the report's title.
 */
#include "common/frame.h"
#include "sekkei_report.h"

int main() {
  return run_program("設計条件帳票作成", sekkei_report_main);
}
