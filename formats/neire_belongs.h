// Whether the outside embedment results belong to the earth pressure of this job. NEIRE.DAT and
// NEIRE.SIK restate what doatsu_calc wrote into GAIRYOK.DAT for the embedment calculation: per
// case the other external forces, the loads of the simple beam above the virtual sea bottom with
// their sums, and the virtual sea bottom; NEIRE.SIK's header also restates DOATSU.SIK's rounding
// rule and design sea bottom. Where they differ (beyond the 0.001 to which both files state
// them), the results were made for other loads: the run ends naming the first value that differs,
// in the embedment file and in the other, before anything is computed from them. A job without
// GAIRYOK.DAT has no earth pressure to compare with, and one without the embedment file meets
// the program's own stop.
#pragma once

// NEIRE.DAT as hikae_calc reads it: `case_count` cases, the virtual sea bottoms when
// `embedment_method` is 1 (free earth support). Called once the file has been read whole.
void check_neire_dat_belongs(int case_count, int embedment_method);
// NEIRE.SIK, as its header says.
void check_neire_sik_belongs();
