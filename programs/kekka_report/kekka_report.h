#pragma once

extern const char kKuihanKekMissing[];

// The program's driver: reads the job's inputs from the current directory and writes its outputs.
int kekka_report_main();
