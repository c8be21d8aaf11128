// The chapter counter PRT_NO.DAT, and the text centring that the report pages share.
#pragma once

#include <string>

extern const char kPrtNoMissing[];  // "(ERROR)-帳票番号ファイル(PRT_NO.DAT)がオープンできません."

// The number on the first line (at most 9 characters); a missing file, an over-long line or a
// line without a number ends the run.
int read_prt_no();
// Creates PRT_NO.DAT anew with `chapter_counter` alone on its line.
void write_prt_no(int chapter_counter);

// `text` centred in `width` columns: the odd blank of the padding goes in front; a text as wide
// as the field or wider comes back unchanged.
std::string centre_text(const std::string& text, int width);
