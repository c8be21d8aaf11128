/*
 * Hands hikae_report_main to run_program, whose result becomes the exit status.
 */
#include "common/frame.h"
#include "hikae_report.h"

int main() {
  return run_program("控え工帳票作成", hikae_report_main);
}
