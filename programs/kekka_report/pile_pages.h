// The pile part of the results chapter, appended to WBRM0000.PDT for the relieving platform.
#pragma once

#include "common/textfile.h"
#include "formats/kuihan_kek.h"

// `case_count` is the TRLSW of NEIRE.TRL; `embed_target` the embedment target of T_PROGSW.DAT.
void write_pile_pages(TextWriter& out, const kuihan_kek& piles, int case_count,
                      double embed_target);
