#include "frame.h"
#include "checklist.h"

int main() { return run_program("チェックリスト作成", checklist_main); }
