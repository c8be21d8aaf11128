// The texts that the page groups of the results chapter share: check texts (a value passes when
// it is at most its limit), template names and section headings.
#pragma once

#include <cstddef>
#include <string>

#include "report/page_data.h"

// A label for each case and the number format of the value that follows it: "σ =" / "σ'="
// with %8.1lf.
struct NumberForm {
  const char* label[2];
  int width;
  int places;
};

// The label of case c followed by the formatted value.
std::string form_text(const NumberForm& form, int c, double value);

// `before` + "≦" or "＞" + `after` + `gap` + the verdict "OK" or "OUT" padded with blanks to
// `verdict_width`; the sign and verdict say whether `value` ≤ `limit`.
std::string check_text(const std::string& before, double value, double limit,
                       const std::string& after, const std::string& gap = "  ",
                       std::size_t verdict_width = 3);

// "<family><first><second>.PFM": the results templates are told apart by two digits, for
// example ZTRIAL10 (stress check, two cases) and ZTRIAL21 (moment check, one case).
std::string family_template(const char* family, int first, int second);

// A section heading: KEKKA.PFM with the text in field 99, then a blank line.
void section_heading(TextWriter& out, PagePlace place, const std::string& text);
