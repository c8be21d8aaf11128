// Self-weight and buoyancy tables of a check point's related blocks and their division lines.
#pragma once

#include <string>
#include <vector>

#include "clipping.h"
#include "decomposition.h"
#include "formats/gogan_sik.h"
#include "gogan_cal.h"

// Fills `table` (k, elements, totals) and `lines` from the parts of the related blocks of
// `cp`. With mode 1 a related block without a part is passed over. `where` names the check
// point in messages.
void make_jijyu_table(std::vector<ZhyPoint>& points, const CheckPoint& cp, double k,
                      const std::vector<BlockPart>& parts, Jijyu& table, int mode, BnktZhy& lines,
                      const std::string& where);

// The internal edges of a decomposed part: element edges split at the points of earlier edges,
// each listed once, none along the outline.
BnktZhy make_division_lines(std::vector<ZhyPoint>& points, const std::vector<Element>& elements,
                            const VertexList& part);
