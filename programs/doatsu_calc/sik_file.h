#pragma once

#include "common/textfile.h"
#include "formats/doatsu_sik.h"

struct DoatsuState;
struct ShindoWork;

// The blocks of DOATSU.SIK in their line formats. `c` is the case: 0 normal, 1 seismic.
void write_doatsu_sik_header(TextWriter& out, const DoatsuSikHeader& header);
void write_earth_pressure_side(TextWriter& out, const EarthPressureSide& side, int c, bool active);
void write_load_intensity_tables(TextWriter& out, const LoadIntensityTable& active,
                                 const LoadIntensityTable& passive, int c);
void write_other_force_list(TextWriter& out, const OtherForceList& list, int c);
void write_hydrodynamic_points(TextWriter& out, const HydrodynamicPoints& points);

// Scratch file names of a case.
std::string side_scratch_name(int c);   // DOATSU<c>.TMP
std::string load_scratch_name(int c);   // KAJYU<c>.TMP
std::string force_scratch_name(int c);  // ETC<c>.TMP
inline constexpr char kShindoScratch[] = "SHINDO.TMP";
inline constexpr char kDosuiScratch[] = "DOSUI.TMP";

// Appends the scratch files of the run to the open DOATSU.SIK: both cases when `case_switch` is
// 3, else the normal case. The shindo, load and force scratch files are removed
// afterwards; the side and hydrodynamic ones stay.
void assemble_doatsu_sik(TextWriter& out, int case_switch);

// The records of the current pass as DOATSU.SIK carries them.
EarthPressureSide active_side_record(const DoatsuState& state);
EarthPressureSide passive_side_record(const DoatsuState& state);
DoatsuSikHeader doatsu_sik_header(const DoatsuState& state);

// The scratch files of one pass (the SHINDO block and the hydrodynamic points in the seismic
// pass only). A scratch file that cannot be written ends the run.
void write_case_scratch(const DoatsuState& state, const ShindoWork& active_shindo,
                        const ShindoWork& passive_shindo);
