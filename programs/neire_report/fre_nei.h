// The fixed explanatory sketch of the free earth support method (FRE_NEI.PZK).
#pragma once

// Writes FRE_NEI.PZK: the same figure for every case.
void draw_fre_nei();
