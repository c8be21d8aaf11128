/*
 * Starts the report driver inside the frame that the programs share.
 */
#include "common/frame.h"
#include "kekka_report.h"

int main() {
  return run_program("計算結果帳票作成", kekka_report_main);
}
