// The anchorage pages by the 港研 method (WBRM3030.PDT after the head groups), in the summary form
// and the detailed form.
#pragma once

#include <vector>

#include "common/textfile.h"
#include "formats/hikae_sik_blocks.h"
#include "pages_anchorage.h"

// The `KokenCaseDetail` of one case: D m.n from its two records.
struct KokenCaseView {
  const KokenDetailLines& first;   // lines 1 to 5
  const KokenDetailLines& second;  // lines 6 to 13
  double d(int m, int n) const { return (m <= 5 ? first : second).d[m][n]; }
};

// Ground g: 1 C-type, 2 S-type.
void pages_koken_basis(TextWriter& out, const AnchorageView& b, int g, bool detailed);
void pages_koken_moment(TextWriter& out, const AnchorageView& b, int g, int case_count);
void pages_koken_length(TextWriter& out, const AnchorageView& b, int g, int case_count);
void pages_koken_displacement(TextWriter& out, const AnchorageView& b, int g, int case_count);
// `cases` holds one view per case, normal first.
void pages_koken_detail(TextWriter& out, const AnchorageView& b,
                        const std::vector<KokenCaseView>& cases, int g);
void page_koken2(TextWriter& out, const AnchorageView& b, const KokenCaseView& d, int i, int g);
void page_koken4(TextWriter& out, const KokenCaseView& d, int i, int g);
void page_koken6(TextWriter& out, const AnchorageView& b, const KokenCaseView& d, int i, int q);
void page_koken8(TextWriter& out, const KokenCaseView& d, int i);
void pages_koken_stress(TextWriter& out, const AnchorageView& b, int case_count);
void pages_koken_length_detail(TextWriter& out, const AnchorageView& b, int case_count);
void pages_koken_displacement_detail(TextWriter& out, const AnchorageView& b, int case_count);
