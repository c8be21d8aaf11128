#pragma once

// The program's driver: reads the job's inputs from the current directory and writes its outputs.
int hikae_calc_main();
