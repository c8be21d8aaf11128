// Readers of the blocks of DOATSU.SIK (and of the files that carry the same block layouts:
// the side blocks of HIKAE.SIK, the other-force blocks of NEIRE.SIK). Every reader ends the run
// with a message naming the file and the block when a block is cut short, a count does not fit
// or a value holds no number.
#pragma once

#include <string>

#include "common/textfile.h"
#include "doatsu_sik.h"
#include "shindo_work.h"

// The five header lines; also sets the rounding rule of the run from H1.1.
void read_doatsu_sik_header(TextReader& in, DoatsuSikHeader& header);
// `block` names the block in messages, e.g. "土圧データ[常  時][主働側]".
void read_doatsu_sik_side(TextReader& in, EarthPressureSide& side, const std::string& block);
// One SHINDO block (the apparent seismic coefficient of one side).
void read_shindo_block(TextReader& in, ShindoWork& work, const std::string& block);
void read_doatsu_sik_dosui(TextReader& in, HydrodynamicPoints& points);
void read_doatsu_sik_loads(TextReader& in, LoadIntensityTable& table, const std::string& block);
void read_doatsu_sik_etc(TextReader& in, OtherForceList& list, const std::string& block);
// The `count` forces of such a block, each a line of four values and its name, without the
// totals line (GAIRYOK.DAT's form).
void read_other_force_entries(TextReader& in, int count, std::vector<OtherForce>& forces,
                              const std::string& block);

// Row `index` of a side, for the head values that name a row; an index outside the rows ends
// the run naming the value.
const EarthPressureRow& side_row(const EarthPressureSide& side, int index, const char* value);
