/*
 * Reads and rewrites the one-line chapter counter through the shared text reader and writer, and
 * centres report text by leading blanks alone.
 */
#include "prt_no.h"

#include "common/readers.h"
#include "common/textfile.h"

const char kPrtNoMissing[] = "(ERROR)-帳票番号ファイル(PRT_NO.DAT)がオープンできません.";

int read_prt_no() {
  TextReader in;
  in.open_or_fatal("PRT_NO.DAT", kPrtNoMissing);
  std::string line;
  if (!in.read_line(line, 10)) bad_input(in, "章番号がありません");
  refuse_control_bytes(line, in, true);
  return token_int(line, in, "章番号");
}

void write_prt_no(int chapter_counter) {
  TextWriter out;
  out.create_or_fatal("PRT_NO.DAT");
  out.printf("%d\n", chapter_counter);
  out.close();
}

std::string centre_text(const std::string& text, int width) {
  const int pad = width - static_cast<int>(text.size());
  const int lead = pad / 2 + pad % 2;
  // A text wider than the field gives a negative lead, as division truncates toward zero: pad -3
  // gives -1 - 1 = -2.
  if (lead <= 0) return text;
  return (std::string(static_cast<std::size_t>(lead), ' ') + text)
      .substr(0, static_cast<std::size_t>(width));
}
