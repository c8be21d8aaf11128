/*
 * Starts the check-list program by handing checklist_main to run_program.
 */
#include "checklist.h"
#include "common/frame.h"

int main() {
  return run_program("チェックリスト作成", checklist_main);
}
