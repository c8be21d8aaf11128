/*
 * Process entry point, which runs the report driver under its title.
 */
#include "common/frame.h"
#include "gogan_report.h"

int main() {
  return run_program("護岸帳票作成", gogan_report_main);
}
