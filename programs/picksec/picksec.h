#pragma once

// The selection program of the virtual sea bottom: shows the candidate levels that doatsu_calc
// left in PICKSEC.DAT, reads the user's 0-based choice from standard input (0 at end of input)
// and puts it on the file's first line.
int picksec_main();
