/*
 * Hands checklist_main to run_program, whose result becomes the exit code.
 */
#include "checklist.h"
#include "frame.h"

int main() {
  return run_program("チェックリスト作成", checklist_main);
}
