// Program frame: runs a program's driver, turns fatal conditions into exit code 1,
// and stands in for the message boxes on a terminal.
#pragma once

#include <string>

// Thrown by fatal(); only run_program catches it, so every file object on the way
// is closed (flushed and whole) before the process ends.
struct FatalError {
  enum class Show { box, console, none };
  std::string message;  // CP932
  std::string caption;  // CP932
  Show show = Show::box;
};

// Shows `message` in an error box (caption "ERROR" unless given) and ends the run, exit 1.
[[noreturn]] void fatal(const std::string& message, const std::string& caption = "ERROR");
// Writes `message` to standard output and ends the run, exit 1 (the console programs' form).
[[noreturn]] void fatal_console(const std::string& message);
// Ends the run with exit 1 and no further message (a refused warning).
[[noreturn]] void end_run();

using Driver = int (*)();
// The entry point of every program: calls the driver once; 0 when it returns, 1 on a fatal stop.
int run_program(const char* title, Driver driver);
const char* program_title();

// Message boxes. The answer is read from standard input byte by byte; at end of input or on an
// unknown answer the default button is taken.
enum class Buttons { ok, ok_cancel, yes_no };
enum class Icon { none, information, warning, error };
enum BoxAnswer { kIdOk = 1, kIdCancel = 2, kIdYes = 6, kIdNo = 7 };
int message_box(const std::string& text, const std::string& caption, Buttons buttons, Icon icon,
                bool second_is_default = false);

// One line of standard input, read byte by byte so that nothing meant for a later question or a
// program started later is consumed. False at end of input with nothing read.
bool read_stdin_line(std::string& line);

// Shows `message` with caption "ERROR"; returns 0. The caller ends the run if it must.
int error_box(int msg_code, const std::string& message);
// "WARNING" Yes/No; No asks "プログラムを終了します." (OK/Cancel, Cancel default).
// 0: go on, -1: the user wants the program ended.
int warn_box_yesno(int msg_code, const std::string& message);

// CP932 text as UTF-8 for the terminal.
std::string to_utf8(const std::string& cp932);
