// Apparent seismic coefficient pages: the method page and one table per side in the form of the
// method that the calculation used, with the interpolation tables of the sea-bottom band.
#pragma once

#include "common/textfile.h"
#include "formats/doatsu_sik.h"
#include "formats/shindo_work.h"

int pages_shindo_method(TextWriter& out, const DoatsuSikHeader& h);
// `level`: the level whose layer the note on the platform load names; -1000.0 (not above
// -999.9) for none.
int pages_shindo_active(TextWriter& out, const DoatsuSikHeader& h, const ShindoWork& work,
                        double level);
int pages_shindo_passive(TextWriter& out, const ShindoWork& work);
// The band layers of the active side: `count` of them.
int pages_interpolation(TextWriter& out, int count, const ShindoWork& work);
