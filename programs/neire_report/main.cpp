/*
 * Hands the report body to run_program, whose result becomes the exit status.
 */
#include "common/frame.h"
#include "neire_report.h"

int main() {
  return run_program("根入れ帳票作成", neire_report_main);
}
