/*
 * Turns lines of input files into checked values, and ends the run with a message naming the file
 * when a value cannot be used. Two forms are read: tokens, which take_token cuts from the front of
 * a line, and CSV records, which read_csv_line splits into the number and text slots that the
 * caller has sized. The numbers of both pass through checked_number, so one set of rules decides
 * what a number is. Tokens are used up as they are read, so items must be asked for in the order
 * they stand on the line.
 */
#include "readers.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "frame.h"

const char kUnmatchedQuote[] = "(ERROR)-対応する ' が検索できません.";
const char kUnmatchedQuoteKuihan[] = "(ERROR)-対応する ' がありません.";
const char kZeroFillText[] = "(ERROR)-配列の０クリアーで　n  が大きすぎます.";
const char kZeroFillTextKuihan[] = "(ERROR)-配列の初期化ができませんでした.";

void refuse_control_bytes(const std::string& line, const TextReader& in_file, bool tab_separates) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    // A line end passes just as the last byte of the line. Bytes from 0x80 up pass too, since
    // CP932 characters are built from them.
    const bool line_end = (c == '\n' || c == '\r') && i + 1 == line.size();
    if ((c < 0x20 && !line_end && !(tab_separates && c == '\t')) || c == 0x7F) {
      // i + 1 makes the reported position count from 1.
      bad_input(in_file, format("%zu バイト目に制御文字(0x%02X)があります", i + 1, c));
    }
  }
}

// Gives the next line that does not begin with '$'; an empty line counts as one. Skipped lines are
// not tested for control bytes. At the end of the file it returns false and leaves line_buf as it
// was.
bool read_line_skip_dollar(std::string& line_buf, TextReader& in_file) {
  std::string line;
  while (in_file.read_line(line, 256)) {
    if (line.empty() || line[0] != '$') {
      refuse_control_bytes(line, in_file, true);
      line_buf = std::move(line);
      return true;
    }
  }
  return false;
}

bool blanks_only(const std::string& line) {
  return line.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Reads on up to and including the first line that is not blank, so that line is gone for the
// caller. Use it where no further data is expected.
bool data_line_follows(TextReader& in_file) {
  std::string line;
  while (read_line_skip_dollar(line, in_file)) {
    if (!blanks_only(line)) return true;
  }
  return false;
}

// A line with data returns false without reading on. A blank line ends the data, and the rest of
// the file is then read to make sure that nothing but blank and '$' lines follows.
bool blank_end(const std::string& line, TextReader& in_file) {
  if (!blanks_only(line)) return false;
  if (data_line_follows(in_file)) bad_input(in_file, "空行の後ろにもデータがあります");
  return true;
}

void tabs_as_blanks(std::string& name) {
  std::replace(name.begin(), name.end(), '\t', ' ');
}

// buf_len counts as for a C buffer, with one byte kept for the terminator: with 5, "abcdefg"
// becomes "abcd". The text also ends at the first line feed or zero byte.
int strip_newline(std::string& line_buf, std::size_t buf_len) {
  if (buf_len == 0) return 0;
  std::size_t end = std::min(line_buf.size(), buf_len - 1);
  for (std::size_t i = 0; i < end; ++i) {
    if (line_buf[i] == '\n' || line_buf[i] == '\0') {
      end = i;
      break;
    }
  }
  line_buf.resize(end);
  return 0;
}

// Moves the first token of src_line into `token`. A quoted token keeps its quotes and may hold
// blanks: from "  'a b' 3" it takes "'a b'" and leaves " 3". A used-up line gives an empty token
// and still returns true; false means that a quote is not closed, and then both strings are
// unchanged.
bool take_token(std::string& src_line, std::string& token) {
  std::size_t pos = 0;
  const std::size_t n = src_line.size();
  const auto separator = [](char c) { return c == ' ' || c == '\t'; };
  while (pos < n && separator(src_line[pos])) ++pos;
  std::size_t rest;
  if (pos < n && src_line[pos] == '\'') {
    std::size_t close = pos + 1;
    while (close < n && src_line[close] != '\'' && src_line[close] != '\n' &&
           src_line[close] != '\0') {
      ++close;
    }
    if (close >= n || src_line[close] != '\'') return false;
    token = src_line.substr(pos, close + 1 - pos);
    rest = close + 1;
  } else {
    std::size_t end = pos;
    while (end < n && !separator(src_line[end]) && src_line[end] != '\n' && src_line[end] != '\0') {
      ++end;
    }
    token = src_line.substr(pos, end - pos);
    rest = end;
  }
  // A lone "-" stays on the line: it and every later value of the line read as "-".
  if (token != "-") src_line.erase(0, rest);
  return true;
}

// Returns 1 when `whole` begins with `prefix`, else 0; an empty prefix matches any text.
int match_prefix(const std::string& prefix, const std::string& whole) {
  return whole.compare(0, prefix.size(), prefix) == 0 && prefix.size() <= whole.size() ? 1 : 0;
}

bool is_sjis_pair(unsigned char lead, unsigned char trail) {
  // Leads 0x81-0x9F and 0xE0-0xEF cover the 94 rows of JIS X 0208; every valid trail byte
  // is one of a row pair's 94 cells.
  const bool lead_ok = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEF);
  const bool trail_ok = (trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFC);
  return lead_ok && trail_ok;
}

// Returns 0 for a record, 1 for a '#' line and -1 at the end of the file; with 1 and -1 the record
// is unchanged. Numbers and texts are counted apart: 1,"a",2 puts 1 and 2 into number slots 0 and
// 1 and a into text slot 0. The caller must have given num_fields at least one slot.
int read_csv_line(TextReader& in_file, CsvRecord& record, std::size_t buf_size) {
  std::string line;
  // A last line without a line end is a record like any other.
  if (!in_file.read_line(line, buf_size)) return -1;
  if (!line.empty() && line[0] == '#') return 1;
  // A line of blanks and tabs holds no field: it is no record.
  record.blank = blanks_only(line);
  refuse_control_bytes(line, in_file, record.blank);
  // Without this the line feed would become part of the last field.
  strip_newline(line, buf_size);
  if (record.num_fields.empty()) bad_input(in_file, "数値項目の置き場がありません");

  // Signed, because a quote takes one off: in "a",5 the opening quote makes it -1, the comma makes
  // it 0 again, and 5 lands in number slot 0.
  long num = 0;
  std::size_t text = 0;
  bool in_quotes = false;
  record.num_fields[0].clear();
  // True means that the field has no slot and is dropped; with refuse_further_fields set, the run
  // ends instead.
  const auto past_slots = [&](std::size_t slot, std::size_t slots, const char* refusal) {
    if (slot < slots) return false;
    if (record.refuse_further_fields) bad_input(in_file, refusal);
    return true;
  };
  auto append = [&](const char* bytes, std::size_t count) {
    if (in_quotes) {
      if (text >= record.text_fields.size()) return;  // a further field
      std::string& slot = record.text_fields[text];
      // The length is tested before the bytes are added, so exactly 64 still fit; number fields
      // work the same way with 10.
      if (slot.size() + count > 64) bad_input(in_file, "文字項目が 64 バイトを超えています");
      slot.append(bytes, count);
    } else {
      // Keeps a negative `num` from being cast to a huge index below.
      if (num < 0) bad_input(in_file, "引用符で囲んだ項目の後ろにカンマがありません");
      if (past_slots(static_cast<std::size_t>(num), record.num_fields.size(),
                     "項目の数が多すぎます")) {
        return;
      }
      std::string& slot = record.num_fields[static_cast<std::size_t>(num)];
      if (slot.size() + count > 10) bad_input(in_file, "数値項目が 10 バイトを超えています");
      slot.append(bytes, count);
    }
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (i + 1 < line.size() &&
        is_sjis_pair(static_cast<unsigned char>(c), static_cast<unsigned char>(line[i + 1]))) {
      // Both bytes go in together, so that a length limit cannot split a character and its second
      // byte is not taken for the first of another pair.
      append(&line[i], 2);
      ++i;
      continue;
    }
    if (in_quotes) {
      if (c != '"') {
        append(&c, 1);
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        // Two quotes inside a text stand for one: "a""b" is stored as a"b.
        append(&c, 1);
        ++i;
      } else {
        in_quotes = false;
        ++text;
        // A closing quote must be followed by a comma or the end of the line.
        if (i + 1 < line.size() && line[i + 1] != ',') {
          bad_input(in_file, "引用符で囲んだ項目の後ろにカンマがありません");
        }
      }
    } else if (c == ',') {
      // Past the last slot only a text field may follow: its quote takes the comma back.
      ++num;
      if (static_cast<std::size_t>(num) < record.num_fields.size()) {
        // Cleared when its comma is met, so that an empty field reads as empty and not as the
        // value of an earlier record.
        record.num_fields[static_cast<std::size_t>(num)].clear();
      }
    } else if (c == '"') {
      --num;  // the comma in front of a text field does not count
      if (!past_slots(text, record.text_fields.size(), "文字項目の数が多すぎます")) {
        record.text_fields[text].clear();
      }
      in_quotes = true;
    } else {
      append(&c, 1);
    }
  }
  if (in_quotes) bad_input(in_file, "引用符が閉じていません");
  if (num >= 0) {  // an empty field after the last comma
    past_slots(static_cast<std::size_t>(num), record.num_fields.size(), "項目の数が多すぎます");
  }
  // `num` is the index of the last number field: "1,2," ends with 2 and counts 3 fields, the last
  // one empty, while a record of one text ends with -1 and counts 0.
  record.num_count = static_cast<std::size_t>(num + 1);
  return 0;
}

// Exactly kZeroFillLimit bytes are still allowed; a size of zero or less leaves the area
// untouched.
void zero_fill(void* area, long nbytes, const char* over_limit_text) {
  if (nbytes > kZeroFillLimit) fatal(over_limit_text);
  if (nbytes > 0) std::memset(area, 0, static_cast<std::size_t>(nbytes));
}

// Differs from zero_fill in how it stops: a fixed text on standard output instead of a box.
void zero_fill_console(void* area, long nbytes) {
  if (nbytes > kZeroFillLimit) fatal_console(kZeroFillText);
  if (nbytes > 0) std::memset(area, 0, static_cast<std::size_t>(nbytes));
}

// The line number is asked from the reader at this moment, so call it before reading on from the
// faulty line.
void bad_input(const TextReader& in_file, const std::string& what) {
  fatal("(ERROR)-" + in_file.name() + " の " + std::to_string(in_file.line_number()) +
        " 行目: " + what + ".");
}

InputPlace place_in(const TextReader& in_file, const std::string& item) {
  return {in_file.name(), in_file.line_number(), item};
}

std::string input_place_line(const InputPlace& where, const std::string& what) {
  // A line number of 0 or less and an empty item are left out of the text.
  std::string text = "(ERROR)-" + where.file;
  if (where.line > 0) text += " の " + std::to_string(where.line) + " 行目";
  if (!where.item.empty()) text += ": " + where.item;
  return text + " " + what + ".";
}

void fatal_input(const std::string& text, const InputPlace& where, const std::string& caption) {
  fatal(text + "\n" + input_place_line(where), caption);
}

// Names the line that gave the count, which the caller must have kept, because the reader has
// moved on since.
void rows_missing(const TextReader& in_file, int count_line, int count, int got) {
  fatal("(ERROR)-" + in_file.name() + " の " + std::to_string(count_line) + " 行目: 行数 " +
        std::to_string(count) + " に対して行が " + std::to_string(got) + " 行しかありません.");
}

// The reader must stand on the first surplus row, as that is the line bad_input names.
void rows_beyond_count(const TextReader& in_file, int count) {
  bad_input(in_file, "行数 " + std::to_string(count) + " の行の後ろにも行があります");
}

std::string require_line(TextReader& in_file, const std::string& item) {
  std::string line;
  // A blank line is accepted here; the missing value is found when its token is read.
  if (!read_line_skip_dollar(line, in_file)) file_ends_before(in_file, item);
  return line;
}

void file_ends_before(const TextReader& in_file, const std::string& item) {
  fatal("(ERROR)-" + in_file.name() + " が途中で終わっています(" + item + " がありません).");
}

namespace {

// Blanks may stand around a number: the standard conversions skip them in front.
bool only_blanks(const char* p, const char* end) {
  for (; p != end; ++p) {
    if (!std::isspace(static_cast<unsigned char>(*p))) return false;
  }
  return true;
}

}  // namespace

// The standard conversions would read a token without digits as 0, and a number followed by other
// text ("2,50", "10a1") as its front part: neither token holds a value.
namespace {

// The number a token holds ("-", a value left out, holds 0), or none.
std::optional<double> number_in(const std::string& token) {
  if (token == "-") return 0.0;  // the input's way of leaving a value out
  const char* begin = token.c_str();
  char* end = nullptr;
  const double v = std::strtod(begin, &end);
  // strtod also takes "inf", "nan" and hexadecimal such as "0x10", and gives infinity for "1e999";
  // these tests refuse them. The last one refuses text behind the number: in "10a1" `end` points
  // at the "a".
  if (end == begin || std::strpbrk(begin, "0123456789") == nullptr || !std::isfinite(v) ||
      std::strpbrk(begin, "xXnN") != nullptr || !only_blanks(end, begin + token.size()))
    return std::nullopt;
  return v == 0.0 ? 0.0 : v;  // "-0" is a zero like any other, never printed with a minus
}

}  // namespace

bool is_number_token(const std::string& token) {
  return number_in(token).has_value();
}

double checked_number(const std::string& token, const TextReader& in_file,
                      const std::string& item) {
  // Tested first so that a missing value gets its own message and not the one for a token that is
  // no number.
  if (token.find_first_not_of(" \t") == std::string::npos)
    bad_input(in_file, item + " がありません");
  const std::optional<double> v = number_in(token);
  if (!v) bad_input(in_file, item + " が数値ではありません(\"" + token + "\")");
  return *v;
}

// Returns the next token, with its quotes if it has them. It may be empty when the line is used
// up: token_int_or_zero makes that 0, while checked_number refuses it.
std::string token_text(std::string& line, const TextReader& in_file, const std::string& item,
                       const char* unmatched_text) {
  std::string token;
  // The program's own text first; the second line says where.
  if (!take_token(line, token)) {
    fatal(std::string(unmatched_text) + "\n" +
          input_place_line(place_in(in_file, item), "の引用符(')が閉じていません"));
  }
  // A tab separates tokens; inside quotes it would reach a page.
  if (token.find('\t') != std::string::npos) {
    bad_input(in_file, item + " に制御文字(0x09)があります");
  }
  return token;
}

double token_double(std::string& line, TextReader& in_file, const std::string& item,
                    const char* unmatched_text) {
  return checked_number(token_text(line, in_file, item, unmatched_text), in_file, item);
}

namespace {

// The text-to-integer conversion would read "2.5" as 2 and "1e1" as 1: an integer item takes a
// whole number, however written ("1", "1.0", "1e1").
int checked_int(const std::string& token, const TextReader& in_file, const std::string& item) {
  const double v = checked_number(token, in_file, item);
  if (v != std::floor(v)) bad_input(in_file, item + " が整数ではありません(\"" + token + "\")");
  // The limits are tested on the double because casting a value outside the range of int is
  // undefined.
  if (v > INT_MAX || v < INT_MIN) bad_input(in_file, item + " が大きすぎます(\"" + token + "\")");
  return static_cast<int>(v);
}

// `k` counts number fields from 0, text fields left out. An empty slot is refused like one that
// does not exist. The reference is into the record, so it holds as long as the slot is not
// changed.
const std::string& csv_slot(const CsvRecord& record, std::size_t k, const TextReader& in_file,
                            const std::string& item) {
  if (k >= record.num_fields.size() || record.num_fields[k].empty()) {
    bad_input(in_file, item + " がありません");
  }
  return record.num_fields[k];
}

}  // namespace

int token_int(std::string& line, TextReader& in_file, const std::string& item,
              const char* unmatched_text) {
  return checked_int(token_text(line, in_file, item, unmatched_text), in_file, item);
}

// For a last item that may be left off the line: no token gives 0, while a token that is there
// must still be a whole number.
int token_int_or_zero(std::string& line, TextReader& in_file, const std::string& item,
                      const char* unmatched_text) {
  const std::string token = token_text(line, in_file, item, unmatched_text);
  return token.empty() ? 0 : checked_int(token, in_file, item);
}

double bounded_real(double v, const TextReader& in_file, const std::string& item) {
  // The sign does not matter, and a value equal to the limit passes.
  if (std::fabs(v) > kLargestValue) {
    bad_input(in_file, item + format(" %.10g が大きすぎます(絶対値 %.0f まで)", v, kLargestValue));
  }
  return v;
}

double real_in_range(double v, double low, double high, const TextReader& in_file,
                     const std::string& item) {
  // Written as a negated test so that a NaN, for which both comparisons are false, is refused too.
  // Both ends belong to the range.
  if (!(v >= low && v <= high)) {
    bad_input(in_file, item + format(" %.10g が %g から %g の範囲にありません", v, low, high));
  }
  return v;
}

int int_in_range(int v, int low, int high, const TextReader& in_file, const std::string& item) {
  if (v < low || v > high) {
    bad_input(in_file, item + format(" %d が %d から %d の範囲にありません", v, low, high));
  }
  return v;
}

double csv_double(const CsvRecord& record, std::size_t k, const TextReader& in_file,
                  const std::string& item) {
  return checked_number(csv_slot(record, k, in_file, item), in_file, item);
}

int csv_int(const CsvRecord& record, std::size_t k, const TextReader& in_file,
            const std::string& item) {
  return checked_int(csv_slot(record, k, in_file, item), in_file, item);
}

// Takes the first token of the next line and drops the rest, as `line` is local: an item read this
// way has a line to itself.
double read_double_item(TextReader& in_file, const std::string& item) {
  std::string line = require_line(in_file, item);
  return token_double(line, in_file, item);
}

int token_count(std::string& line, TextReader& in_file, const std::string& item) {
  const int n = token_int(line, in_file, item);
  // Zero is a valid count; "-", a value left out, gives zero as well.
  if (n < 0) bad_input(in_file, item + " が負です");
  return n;
}

int read_count_item(TextReader& in_file, const std::string& item) {
  std::string line = require_line(in_file, item);
  return token_count(line, in_file, item);
}

// Like read_count_item, but a negative value is accepted.
int read_int_item(TextReader& in_file, const std::string& item) {
  std::string line = require_line(in_file, item);
  return token_int(line, in_file, item);
}
