#include "readers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <vector>

#include "frame.h"
#include "tests/fatal_text.h"
#include "tests/job_dir.h"

namespace {

struct TokenCase {
  const char* line;
  const char* token;
  const char* rest;
};

class NextToken : public ::testing::TestWithParam<TokenCase> {};

TEST_P(NextToken, TakesTheFirstToken) {
  std::string line = GetParam().line, token;
  EXPECT_TRUE(take_token(line, token));
  EXPECT_EQ(token, GetParam().token);
  EXPECT_EQ(line, GetParam().rest);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NextToken,
    ::testing::Values(TokenCase{"  12.5  abc\n", "12.5", "  abc\n"},
                      TokenCase{"'A B' 3\n", "'A B'", " 3\n"},
                      TokenCase{"- 5\n", "-", "- 5\n"},  // a lone minus stays on the line
                      TokenCase{"-5 x\n", "-5", " x\n"},
                      TokenCase{"\tx\ty\n", "x", "\ty\n"},  // a tab separates as a blank does
                      TokenCase{"   \n", "", "\n"}, TokenCase{"", "", ""}));

TEST(NextToken, LoneMinusIsSticky) {
  std::string line = "1 - 5\n", token;
  take_token(line, token);
  EXPECT_EQ(token, "1");
  take_token(line, token);
  EXPECT_EQ(token, "-");
  take_token(line, token);
  EXPECT_EQ(token, "-");
}

// The checked readers end the run on it (CheckedItems.UnclosedQuoteNamesFileLineAndItem), with
// the system's own text first.
TEST(NextToken, UnmatchedApostropheIsRefusedAndLeftInPlace) {
  std::string line = "'AB\n", token;
  EXPECT_FALSE(take_token(line, token));
  EXPECT_EQ(line, "'AB\n");
  line = "'AB";
  EXPECT_FALSE(take_token(line, token));
  EXPECT_STREQ(kUnmatchedQuote, "(ERROR)-対応する ' が検索できません.");
}

TEST(MatchPrefix, Cases) {
  EXPECT_EQ(match_prefix("", "abc"), 1);
  EXPECT_EQ(match_prefix("ab", "abc"), 1);
  EXPECT_EQ(match_prefix("abc", "abc"), 1);
  EXPECT_EQ(match_prefix("abcd", "abc"), 0);
  EXPECT_EQ(match_prefix("b", "abc"), 0);
}

TEST(StripNewline, CutsAtNewlineAndBuffer) {
  std::string s = "abc\n";
  strip_newline(s, 256);
  EXPECT_EQ(s, "abc");
  s = "abcdef";
  strip_newline(s, 4);
  EXPECT_EQ(s, "abc");
}

TEST(ReadLineSkipDollar, SkipsLabels) {
  TempJobDir dir;
  write_job_file("A.DAT", "$ label\n$x\n3.0\n");
  TextReader in;
  ASSERT_TRUE(in.open("a.dat"));  // names match without regard to case
  std::string line = "old";
  EXPECT_TRUE(read_line_skip_dollar(line, in));
  EXPECT_EQ(line, "3.0\n");
  EXPECT_FALSE(read_line_skip_dollar(line, in));
  EXPECT_EQ(line, "3.0\n");
}

TEST(ReadCsvLine, QuotedTextCommentsAndEnd) {
  TempJobDir dir;
  // A final line without a line end is still a record.
  write_job_file("C.DAT", "1,2,\"a,\"\"b\",3\n#comment\n\"\x95\x5c\",7\n9");
  TextReader in;
  ASSERT_TRUE(in.open("C.DAT"));
  CsvRecord rec(4, 2);
  EXPECT_EQ(read_csv_line(in, rec), 0);
  EXPECT_EQ(rec.num_fields[0], "1");
  EXPECT_EQ(rec.num_fields[1], "2");
  EXPECT_EQ(rec.num_fields[2], "3");
  EXPECT_EQ(rec.text_fields[0], "a,\"b");
  EXPECT_EQ(read_csv_line(in, rec), 1);
  // 0x955C (表) carries a backslash trail byte; the pair stays whole.
  EXPECT_EQ(read_csv_line(in, rec), 0);
  EXPECT_EQ(rec.text_fields[0], "\x95\x5c");
  EXPECT_EQ(rec.num_fields[0], "7");
  EXPECT_EQ(rec.num_fields[2], "3");  // not reached: keeps the earlier value
  EXPECT_EQ(read_csv_line(in, rec), 0);
  EXPECT_EQ(rec.num_fields[0], "9");
  EXPECT_EQ(read_csv_line(in, rec), -1);
}

TEST(ReadCsvLine, SjisPairIsNeverASeparator) {
  TempJobDir dir;
  // 0x8D2C would read as a lead byte followed by ',' if bytes were taken one at a time;
  // 0x2C is no trail byte, so the comma separates.  0x81 0x41 is a pair ("、").
  write_job_file("C.DAT", "\"\x81\x41\",5\n");
  TextReader in;
  ASSERT_TRUE(in.open("C.DAT"));
  CsvRecord rec(2, 1);
  EXPECT_EQ(read_csv_line(in, rec), 0);
  EXPECT_EQ(rec.text_fields[0], "\x81\x41");
  EXPECT_EQ(rec.num_fields[0], "5");
}

// The comma in front of a closing text field takes no numeric slot, so a record whose slots are
// sized exactly to its fields reads whole.
TEST(ReadCsvLine, TextFieldLastNeedsNoSpareNumericSlot) {
  TempJobDir dir;
  write_job_file("C.DAT", "ZDNMN,1,12.5,\"SP-III\"\n\"a\",\"b\"\n");
  TextReader in;
  ASSERT_TRUE(in.open("C.DAT"));
  CsvRecord rec(3, 2);
  ASSERT_EQ(read_csv_line(in, rec), 0);
  EXPECT_EQ(rec.num_fields[0], "ZDNMN");
  EXPECT_EQ(rec.num_fields[2], "12.5");
  EXPECT_EQ(rec.text_fields[0], "SP-III");
  ASSERT_EQ(read_csv_line(in, rec), 0);
  EXPECT_EQ(rec.text_fields[0], "a");
  EXPECT_EQ(rec.text_fields[1], "b");
  EXPECT_EQ(rec.num_fields[2], "12.5");  // not reached
}

TEST(ReadCsvLine, MalformedRecordsAreFatal) {
  const char* bad[] = {
      "12345678901\n",
      "1,2,3\n",
      "1,2,\n",
      "1,2,,\"a\"\n",
      "\"abc\"x,1\n",
      "\"abc\n",
      "\""
      "0123456789012345678901234567890123456789012345678901234567890123456789\"\n"};
  for (const char* text : bad) {
    TempJobDir dir;
    write_job_file("C.DAT", text);
    TextReader in;
    ASSERT_TRUE(in.open("C.DAT"));
    CsvRecord rec(2, 1);
    EXPECT_THROW(read_csv_line(in, rec), FatalError) << text;
  }
}

// Fields of exactly 10 and 64 bytes fit (a doubled quote counts once, a double-byte character
// twice). A record's line holds 256 bytes with its line end, in the 256-byte form 255.
TEST(ReadCsvLine, LimitsAreInclusive) {
  TempJobDir dir;
  write_job_file("C.DAT", "1234567890,\"" + std::string(61, 't') + "\"\"\x81\x41\"\n");
  TextReader in;
  ASSERT_TRUE(in.open("C.DAT"));
  CsvRecord rec(2, 1);
  ASSERT_EQ(read_csv_line(in, rec), 0);
  EXPECT_EQ(rec.num_fields[0], "1234567890");
  EXPECT_EQ(rec.text_fields[0], std::string(61, 't') + "\"\x81\x41");

  const std::string full = "\"" + std::string(64, 'a') + "\",";
  const std::string three = full + full + full;  // 201 bytes
  for (std::size_t buf : {256u, 257u}) {
    // 254 and 255 bytes before the line end.
    write_job_file("L.DAT", three + "\"" + std::string(51, 'b') + "\"\n" + three + "\"" +
                                std::string(52, 'b') + "\"\n");
    TextReader lines;
    ASSERT_TRUE(lines.open("L.DAT"));
    CsvRecord wide(1, 4);
    EXPECT_EQ(read_csv_line(lines, wide, buf), 0);
    EXPECT_EQ(wide.text_fields[3], std::string(51, 'b'));
    if (buf == 256) {
      EXPECT_THROW(read_csv_line(lines, wide, buf), FatalError);
    } else {
      EXPECT_EQ(read_csv_line(lines, wide, buf), 0);
      EXPECT_EQ(wide.text_fields[3], std::string(52, 'b'));
    }
  }
}

TEST(ZeroFill, LimitIs65000Bytes) {
  std::vector<char> area(65001, 'x');
  zero_fill(area.data(), 65000);
  EXPECT_EQ(area[64999], 0);
  EXPECT_EQ(area[65000], 'x');
  try {
    zero_fill(area.data(), 65001);
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message, "(ERROR)-配列の０クリアーで　n  が大きすぎます.");
    EXPECT_EQ(e.show, FatalError::Show::box);
  }
  EXPECT_EQ(area[65000], 'x');
  try {
    zero_fill_console(area.data(), 65001);
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.show, FatalError::Show::console);
  }
  try {
    zero_fill(area.data(), 65001, kZeroFillTextKuihan);
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message, "(ERROR)-配列の初期化ができませんでした.");
  }
  zero_fill(area.data(), -5);  // clears nothing
}

TEST(CheckedItems, MissingLineAndNonNumberNameFileAndItem) {
  TempJobDir dir;
  write_job_file("X.CAL", "$ head\n2.5 label\nabc\n- 4\n");
  TextReader in;
  ASSERT_TRUE(in.open("X.CAL"));
  EXPECT_DOUBLE_EQ(read_double_item(in, "first"), 2.5);
  try {
    read_int_item(in, "count");
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find("X.CAL"), std::string::npos);
    EXPECT_NE(e.message.find("count"), std::string::npos);
  }
  EXPECT_EQ(read_int_item(in, "dash"), 0);  // "-" leaves a value out
  try {
    read_double_item(in, "last");
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find("last"), std::string::npos);
  }
}

// A NUL or other control byte inside a line is refused with the file, the line and the byte, in
// a token line and in a comma-separated one; the line end alone passes, and so do a '$' label and
// a '#' comment (the programs write tabs into their labels).
TEST(ControlBytes, RefusedInTokenAndCsvLines) {
  struct Case {
    std::string text;
    bool csv;
    const char* expected;
  };
  const Case cases[] = {
      {std::string("$ x\n-\0"
                   "1\n",
                   8),
       false, "X.DAT の 2 行目: 2 バイト目に制御文字(0x00)"},
      {"#\n18,\t\n", true, "X.DAT の 2 行目: 4 バイト目に制御文字(0x09)"},  // tokens only
      {"$ a\t\n1\x1b\n", false, "X.DAT の 2 行目: 2 バイト目に制御文字(0x1B)"},
      {"1\r2\n", false, "制御文字(0x0D)"},
      {"1\x7f\n", false, "制御文字(0x7F)"},
      {std::string("# a\tb\n101,\"SP\0II\",874\n", 22), true,
       "X.DAT の 2 行目: 8 バイト目に制御文字(0x00)"},
  };
  for (const Case& c : cases) {
    TempJobDir dir;
    write_job_file("X.DAT", c.text);
    TextReader in;
    ASSERT_TRUE(in.open("X.DAT"));
    try {
      std::string line;
      CsvRecord rec(3, 1);
      if (c.csv) {
        EXPECT_EQ(read_csv_line(in, rec), 1);  // a comment may hold a tab
        read_csv_line(in, rec);
      } else {
        read_line_skip_dollar(line, in);
      }
      ADD_FAILURE() << c.expected;
    } catch (const FatalError& e) {
      EXPECT_NE(e.message.find(c.expected), std::string::npos) << utf8(e.message);
    }
  }
  TempJobDir dir;
  write_bytes("X.DAT", "1 2\r\n3\r");
  TextReader in;
  ASSERT_TRUE(in.open("X.DAT"));
  std::string line;
  EXPECT_TRUE(read_line_skip_dollar(line, in));
  EXPECT_EQ(line, "1 2\n");
  EXPECT_TRUE(read_line_skip_dollar(line, in));
}

// A trailing value no program reads: absent, it reads 0; present, it must be a number.
TEST(CheckedItems, TrailingTokensMayBeLeftOff) {
  TempJobDir dir;
  write_job_file("X.CAL", "");
  TextReader in;
  ASSERT_TRUE(in.open("X.CAL"));
  std::string line = "3 2\n";
  EXPECT_EQ(token_int_or_zero(line, in, "a"), 3);
  EXPECT_EQ(token_int_or_zero(line, in, "b"), 2);
  EXPECT_EQ(token_int_or_zero(line, in, "c"), 0);
  line = "7 x\n";
  EXPECT_EQ(token_int_or_zero(line, in, "a"), 7);
  EXPECT_THROW(token_int_or_zero(line, in, "b"), FatalError);
}

// A tab separates tokens in a data line; inside quotes it is refused, since the text reaches a
// page.
TEST(CheckedItems, TabSeparatesTokensButStaysOutOfTexts) {
  TempJobDir dir;
  write_job_file("T.CAL", "1\t2.5\tlabel\n'a\tb' 3\n");
  TextReader in;
  ASSERT_TRUE(in.open("T.CAL"));
  std::string line = require_line(in, "a");
  EXPECT_EQ(token_int(line, in, "a"), 1);
  EXPECT_DOUBLE_EQ(token_double(line, in, "b"), 2.5);
  line = require_line(in, "c");
  try {
    token_text(line, in, "c");
    ADD_FAILURE();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message, "(ERROR)-T.CAL の 2 行目: c に制御文字(0x09)があります.");
  }
}

// After the last record, blank lines (blanks and tabs too) and labels are nothing; a data line
// after a blank line is refused naming its line.
TEST(BlankEnd, BlankLinesEndTheDataOnlyWhenNothingFollows) {
  TempJobDir dir;
  write_job_file("B.DAT", "1\n \t \n$ x\n\n");
  TextReader in;
  ASSERT_TRUE(in.open("B.DAT"));
  std::string line = require_line(in, "a");
  EXPECT_FALSE(blank_end(line, in));
  line = require_line(in, "b");
  EXPECT_TRUE(blank_end(line, in));
  write_job_file("C.DAT", "1\n\n2\n");
  TextReader c;
  ASSERT_TRUE(c.open("C.DAT"));
  require_line(c, "a");
  line = require_line(c, "b");
  try {
    blank_end(line, c);
    ADD_FAILURE();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message, "(ERROR)-C.DAT の 3 行目: 空行の後ろにもデータがあります.");
  }
}

// An unclosed quote: the program's own text, then the file, its line and the item.
TEST(CheckedItems, UnclosedQuoteNamesFileLineAndItem) {
  TempJobDir dir;
  write_job_file("Q.CAL", "$ head\n'open 1\n2 'open\n'x\n");
  TextReader in;
  ASSERT_TRUE(in.open("Q.CAL"));
  const auto message = [&](auto read) {
    std::string line = require_line(in, "a");
    try {
      read(line);
    } catch (const FatalError& e) {
      return e.message;
    }
    return std::string("no error");
  };
  EXPECT_EQ(message([&](std::string& l) { token_int_or_zero(l, in, "a", kUnmatchedQuoteKuihan); }),
            std::string(kUnmatchedQuoteKuihan) +
                "\n(ERROR)-Q.CAL の 2 行目: a の引用符(')が閉じていません.");
  EXPECT_EQ(
      message([&](std::string& l) {
        token_int(l, in, "a");
        token_int(l, in, "b");
      }),
      std::string(kUnmatchedQuote) + "\n(ERROR)-Q.CAL の 3 行目: b の引用符(')が閉じていません.");
  EXPECT_EQ(message([&](std::string& l) { token_text(l, in, "名称"); }),
            std::string(kUnmatchedQuote) +
                "\n(ERROR)-Q.CAL の 4 行目: 名称 の引用符(')が閉じていません.");
}

// A stop of the program's own text keeps it first and names the input below: the file, and the
// line and item where they are known.
TEST(CheckedItems, StopNamesItsInput) {
  struct Case {
    InputPlace where;
    const char* second;
  };
  const Case cases[] = {
      {{"DOATSU.CAL"}, "(ERROR)-DOATSU.CAL を確かめてください."},
      {{"DOATSU.CAL", 0, "飽和単位体積重量"},
       "(ERROR)-DOATSU.CAL: 飽和単位体積重量 を確かめてください."},
      {{"HIKAE.CAL", 29, "項目29"}, "(ERROR)-HIKAE.CAL の 29 行目: 項目29 を確かめてください."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fatal_text([&] { fatal_input("(ERROR)-text.", c.where); }),
              std::string("(ERROR)-text.\n") + c.second);
  }
  try {
    fatal_input("text", {"X.CAL"}, "error");
    ADD_FAILURE() << "no fatal stop";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.caption, "error");
  }
}

}  // namespace

// A record that does not reach field k, or a field without a number, names file and line.
TEST(CsvFields, CheckedNumericFields) {
  TempJobDir dir;
  write_job_file("C.DAT", "1.5,-2,x1\n7\n");
  TextReader in;
  ASSERT_TRUE(in.open("C.DAT"));
  CsvRecord first(3, 0);
  ASSERT_EQ(read_csv_line(in, first), 0);
  EXPECT_DOUBLE_EQ(csv_double(first, 0, in, "A"), 1.5);
  EXPECT_EQ(csv_int(first, 1, in, "B"), -2);
  EXPECT_THROW(csv_double(first, 2, in, "C"), FatalError);
  EXPECT_THROW(csv_double(first, 3, in, "D"), FatalError);  // beyond the record's slots
  CsvRecord second(3, 0);
  ASSERT_EQ(read_csv_line(in, second), 0);
  EXPECT_EQ(csv_int(second, 0, in, "A"), 7);
  try {
    csv_double(second, 1, in, "項目B");
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find("C.DAT の 2 行目: 項目B がありません"), std::string::npos);
  }
}

TEST(BoundedReal, LimitIsInclusive) {
  TempJobDir dir;
  write_job_file("C.DAT", "1\n");
  TextReader in;
  ASSERT_TRUE(in.open("C.DAT"));
  EXPECT_DOUBLE_EQ(bounded_real(-1e6, in, "A"), -1e6);
  EXPECT_THROW(bounded_real(1000000.5, in, "A"), FatalError);
}

namespace {

// One token as a real item and as an integer item: the value read, or the refusal that names it.
struct NumberCase {
  const char* token;
  double real;
  const char* real_refusal;  // nullptr: read as `real`
  int integer;
  const char* int_refusal;  // nullptr: read as `integer`
};

// Failure messages name the token (printable ASCII, other bytes as \xHH), not the record's bytes.
void PrintTo(const NumberCase& c, std::ostream* os) {
  for (const char* p = c.token; *p; ++p) {
    const auto byte = static_cast<unsigned char>(*p);
    if (byte > ' ' && byte < 0x7f) {
      *os << *p;
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      *os << hex;
    }
  }
}

const char kNoNumber[] = "が数値ではありません";
const char kNotWhole[] = "が整数ではありません";
const char kTooLarge[] = "が大きすぎます";

const NumberCase kNumberCases[] = {
    {"12", 12.0, nullptr, 12, nullptr},
    {"-3", -3.0, nullptr, -3, nullptr},
    {"+4", 4.0, nullptr, 4, nullptr},
    {"5 ", 5.0, nullptr, 5, nullptr},  // a blank may follow, as it may stand in front
    {"-", 0.0, nullptr, 0, nullptr},   // a value left out
    {"2147483647", 2147483647.0, nullptr, 2147483647, nullptr},
    {"2.5", 2.5, nullptr, 0, kNotWhole},  // not cut to 2
    {"3.9", 3.9, nullptr, 0, kNotWhole},
    {"1e1", 10.0, nullptr, 10, nullptr},  // not read as 1
    {"3.", 3.0, nullptr, 3, nullptr},     // a whole number written with a point
    {"4.0", 4.0, nullptr, 4, nullptr},
    {"-0", 0.0, nullptr, 0, nullptr},  // read as a plain zero (the sign is checked below)
    {"-0.00", 0.0, nullptr, 0, nullptr},
    {"-1.5e1", -15.0, nullptr, -15, nullptr},
    {"1e-1", 0.1, nullptr, 0, kNotWhole},
    {"2147483648", 2147483648.0, nullptr, 0, kTooLarge},
    {"99999999999", 99999999999.0, nullptr, 0, kTooLarge},
    {"2,50", 0.0, kNoNumber, 0, kNoNumber},  // a decimal comma: not 2
    {"10a1", 0.0, kNoNumber, 0, kNoNumber},
    {"108.\x80"
     "751",
     0.0, kNoNumber, 0, kNoNumber},  // an invalid byte inside the number
    {"7-", 0.0, kNoNumber, 0, kNoNumber},
    {"1e999", 0.0, kNoNumber, 0, kNoNumber},
    {"0x10", 0.0, kNoNumber, 0, kNoNumber},
    {"nan", 0.0, kNoNumber, 0, kNoNumber},
    {"inf", 0.0, kNoNumber, 0, kNoNumber},
    {".", 0.0, kNoNumber, 0, kNoNumber},
};

std::string refusal(const std::string& file, const std::string& token, const char* what) {
  return "(ERROR)-" + file + " の 1 行目: 値 " + what + "(\"" + token + "\").";
}

// `read` gives `value`, or ends with the refusal `what` naming the file, line 1 and the token.
template <typename T, typename Read>
void expect_read(Read read, T value, const char* what, const std::string& file,
                 const std::string& token) {
  try {
    const T got = read();
    EXPECT_EQ(what, nullptr) << token << " read as " << got;
    EXPECT_EQ(got, value) << token;
    EXPECT_FALSE(std::signbit(got) && got == 0) << token << " read as a negative zero";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message, what ? refusal(file, token, what) : "") << token;
  }
}

class NumberTokens : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTokens, TokenReaders) {
  const NumberCase& c = GetParam();
  TempJobDir dir;
  write_job_file("X.CAL", std::string(c.token) + " label\n");
  TextReader in;
  ASSERT_TRUE(in.open("X.CAL"));
  const std::string line = require_line(in, "値");
  expect_read(
      [&] {
        std::string l = line;
        return token_double(l, in, "値");
      },
      c.real, c.real_refusal, "X.CAL", c.token);
  expect_read(
      [&] {
        std::string l = line;
        return token_int(l, in, "値");
      },
      c.integer, c.int_refusal, "X.CAL", c.token);
}

// The same rules for the numeric fields of a comma-separated record, on the tokens that can stand
// as one (a field holds at most 10 bytes and no comma).
std::vector<NumberCase> field_cases() {
  std::vector<NumberCase> cases;
  for (const NumberCase& c : kNumberCases) {
    const std::string token = c.token;
    if (token.find(',') == std::string::npos && token.size() <= 10) cases.push_back(c);
  }
  return cases;
}

class NumberFields : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberFields, CsvFields) {
  const NumberCase& c = GetParam();
  const std::string token = c.token;
  TempJobDir dir;
  write_job_file("C.DAT", "7," + token + ",\"t\"\n");
  TextReader in;
  ASSERT_TRUE(in.open("C.DAT"));
  CsvRecord rec(2, 1);
  ASSERT_EQ(read_csv_line(in, rec), 0);
  expect_read([&] { return csv_double(rec, 1, in, "値"); }, c.real, c.real_refusal, "C.DAT", token);
  expect_read([&] { return csv_int(rec, 1, in, "値"); }, c.integer, c.int_refusal, "C.DAT", token);
}

INSTANTIATE_TEST_SUITE_P(Table, NumberTokens, ::testing::ValuesIn(kNumberCases));
INSTANTIATE_TEST_SUITE_P(Table, NumberFields, ::testing::ValuesIn(field_cases()));

}  // namespace

TEST(RealInRange, EndsAreInsideNanIsOutside) {
  TempJobDir dir;
  write_job_file("C.DAT", "1\n");
  TextReader in;
  ASSERT_TRUE(in.open("C.DAT"));
  EXPECT_DOUBLE_EQ(real_in_range(9.0, 9.0, 12.0, in, "A"), 9.0);
  EXPECT_DOUBLE_EQ(real_in_range(12.0, 9.0, 12.0, in, "A"), 12.0);
  EXPECT_THROW(real_in_range(0.0, 9.0, 12.0, in, "A"), FatalError);
  EXPECT_THROW(real_in_range(std::nan(""), 9.0, 12.0, in, "A"), FatalError);
}
