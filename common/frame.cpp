/*
 * Runs a program's driver, turns a FatalError or a standard exception that leaves it into exit
 * code 1, and puts messages and questions on the terminal. fatal, fatal_console and end_run throw
 * the same type and differ in its Show value, by which run_program picks a box, standard output or
 * silence. run_program stores the title before the driver starts, since message_box prints it in
 * every heading. Box texts are held in CP932 and pass through to_utf8 on their way out.
 */
#include "frame.h"

#include <iconv.h>
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>

#include "textfile.h"

namespace {

// Holds the caller's pointer, not a copy, so the title must live as long as the run; a string
// literal does.
const char* g_title = "";

std::string trimmed(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  std::size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

const char* answer_name(int id) {
  switch (id) {
    case kIdOk:
      return "OK";
    case kIdCancel:
      return "Cancel";
    case kIdYes:
      return "Yes";
    default:
      return "No";
  }
}

}  // namespace

std::string to_utf8(const std::string& cp932) {
  iconv_t cd = iconv_open("UTF-8", "CP932");
  // Without a converter the bytes go out unconverted rather than the message being lost.
  if (cd == reinterpret_cast<iconv_t>(-1)) return cp932;
  std::string out;
  char buf[256];
  char* in = const_cast<char*>(cp932.data());
  std::size_t in_left = cp932.size();
  while (in_left > 0) {
    char* o = buf;
    std::size_t o_left = sizeof buf;
    std::size_t r = iconv(cd, &in, &in_left, &o, &o_left);
    out.append(buf, o - buf);
    // E2BIG says no more than that `buf` is full: the part converted so far is kept and the loop
    // goes on from where `in` now stands. A character cut off at the end of the text also becomes
    // '?'.
    if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
      // A byte that is no CP932 character is shown as '?', and the rest goes on.
      out.push_back('?');
      ++in;
      --in_left;
    }
  }
  iconv_close(cd);
  return out;
}

int message_box(const std::string& text, const std::string& caption, Buttons buttons, Icon icon,
                bool second_is_default) {
  static const char* const kIconName[] = {"", " (i)", " (!)", " (x)"};
  std::string block = "[" + std::string(g_title) + "] " + caption +
                      kIconName[static_cast<int>(icon)] + "\n" + text + "\n";
  // What the program has already printed must appear before the box, which goes to stderr.
  std::fflush(stdout);
  if (buttons == Buttons::ok) {
    std::fputs(to_utf8(block).c_str(), stderr);
    std::fflush(stderr);
    return kIdOk;
  }
  const bool yes_no = buttons == Buttons::yes_no;
  const int first = yes_no ? kIdYes : kIdOk;
  const int second = yes_no ? kIdNo : kIdCancel;
  const int fallback = second_is_default ? second : first;
  block += yes_no ? "(yes/no) > " : "(ok/cancel) > ";
  std::fputs(to_utf8(block).c_str(), stderr);
  std::fflush(stderr);

  std::string answer;
  const bool got = read_stdin_line(answer);
  answer = trimmed(answer);
  // Starting from the default button covers both the end of input and an answer that matches
  // nothing, an empty line included.
  int id = fallback;
  bool known = true;
  if (yes_no && (!strcasecmp(answer.c_str(), "y") || !strcasecmp(answer.c_str(), "yes"))) {
    id = kIdYes;
  } else if (yes_no && (!strcasecmp(answer.c_str(), "n") || !strcasecmp(answer.c_str(), "no"))) {
    id = kIdNo;
  } else if (!yes_no && !strcasecmp(answer.c_str(), "ok")) {
    id = kIdOk;
  } else if (!yes_no && !strcasecmp(answer.c_str(), "cancel")) {
    id = kIdCancel;
  } else {
    known = false;
  }
  // Tested before `known`, because at end of input the empty answer is unknown as well.
  if (!got) {
    std::fprintf(stderr, "\n-> %s (end of input: default button)\n", answer_name(id));
  } else if (!known) {
    std::fprintf(stderr, "-> %s (answer not understood: default button)\n", answer_name(id));
  } else {
    std::fprintf(stderr, "-> %s\n", answer_name(id));
  }
  std::fflush(stderr);
  return id;
}

bool read_stdin_line(std::string& line) {
  line.clear();
  char c;
  bool got = false;
  while (::read(0, &c, 1) == 1) {
    // The line feed counts too, so an empty line returns true and differs from the end of input.
    got = true;
    if (c == '\n') break;
    if (c != '\r') line.push_back(c);
  }
  return got;
}

int error_box(int /*msg_code*/, const std::string& message) {
  message_box(message, "ERROR", Buttons::ok, Icon::error);
  return 0;
}

int warn_box_yesno(int /*msg_code*/, const std::string& message) {
  // Yes goes on at once. After No, the second box must be answered OK to give -1; Cancel, its
  // default, goes on as well.
  if (message_box(message, "WARNING", Buttons::yes_no, Icon::warning) == kIdYes) return 0;
  const int id = message_box("プログラムを終了します.", "ﾒｯｾｰｼﾞ", Buttons::ok_cancel, Icon::warning,
                             /*second_is_default=*/true);
  return id == kIdOk ? -1 : 0;
}

void fatal(const std::string& message, const std::string& caption) {
  throw FatalError{message, caption, FatalError::Show::box};
}

void fatal_console(const std::string& message) {
  throw FatalError{message, "", FatalError::Show::console};
}

void end_run() {
  throw FatalError{"", "", FatalError::Show::none};
}

const char* program_title() {
  return g_title;
}

int run_program(const char* title, Driver driver) {
  g_title = title;
  try {
    // Stands inside the try block so that an exception from it is reported like one from the
    // driver. The driver's return value is not used.
    remove_left_temporaries();
    driver();
  } catch (const FatalError& e) {
    // Unwinding has destroyed the driver's local objects by now; the unfinished files are removed
    // before the message is shown.
    remove_unfinished_files();
    if (e.show == FatalError::Show::box) {
      message_box(e.message, e.caption, Buttons::ok, Icon::error);
    } else if (e.show == FatalError::Show::console) {
      std::fputs(to_utf8(e.message + "\n").c_str(), stdout);
    }
    std::fflush(stdout);
    return 1;
  } catch (const std::bad_alloc&) {
    // std::bad_alloc derives from std::exception, so its handler must stand before the general one
    // to give its own text.
    remove_unfinished_files();
    message_box("(ERROR)-メモリが確保できません.", "ERROR", Buttons::ok, Icon::error);
    return 1;
  } catch (const std::exception& e) {
    // A library exception would otherwise abort without a word and without closing the files.
    remove_unfinished_files();
    message_box(std::string("(ERROR)-処理を続けられません: ") + e.what() + ".", "ERROR",
                Buttons::ok, Icon::error);
    return 1;
  }
  std::fflush(stdout);
  return 0;
}
