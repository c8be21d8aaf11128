// Job files: Shift-JIS text written with CR LF line ends and read with CR LF or LF; file names
// matched without regard to ASCII case.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// The entry of the current directory whose name equals `name` ignoring ASCII case; "" if none.
// Two such entries are a fatal error naming both.
std::string find_file(const std::string& name);
bool file_exists(const std::string& name);
// Removes the file found by find_file, if any.
void remove_file(const std::string& name);
// Renames the entry `from` (as it stands in the directory) to `to`, replacing `to`; false on
// failure.
bool rename_file(const std::string& from, const std::string& to);
// The names of the directory are read once and kept by this program's own changes: call this
// after another program has run in the directory, so that its files are found.
void forget_file_names();

// A file is written under a temporary name of its own (".qw-writing-<pid>-<NAME>" beside it, a
// name no job file has) and renamed over its own name when whole and closed, so that a kill, a
// failed write or a full disk leaves it as it was or whole.
//
// The files a program removes itself when it ends well: an error stop removes them too.
void mark_scratch_file(const std::string& name);
// What an error stop removes: the files being written (the files before them stay as they were)
// and the scratch files. The frame calls it.
void remove_unfinished_files();
// Removes the temporary files that a killed run left in the current directory (those whose
// process has gone). The frame calls it as a program starts.
void remove_left_temporaries();

// Who wrote a file that is read. A program of the suite ends every line with CR LF, so its file
// whose last line has no line end was cut (a copy, a disk) and is refused; a file from the user or
// from the outside calculation may end without one.
enum class WrittenBy { outside, suite };

class TextReader {
 public:
  TextReader() = default;
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;
  ~TextReader();
  // False when no such file can be opened. A folder of that name ends the run saying so.
  bool open(const std::string& name, WrittenBy writer = WrittenBy::outside);
  // Opens or ends the run with `missing_message` (an error box).
  void open_or_fatal(const std::string& name, const std::string& missing_message,
                     WrittenBy writer = WrittenBy::outside);
  void close();
  // One line, its line end given as "\n" (a last line without one is delivered as it stands, or
  // ends the run as cut in a file the suite wrote; a 0x1A that is the file's last byte is not part
  // of it).
  // False at end of file, `line` untouched. A line longer than buf_size - 1 bytes (line end
  // included), as the original's fixed buffers would have split it, is a fatal error.
  bool read_line(std::string& line, std::size_t buf_size = 256);
  bool at_end() const { return at_end_; }
  const std::string& name() const { return name_; }
  int line_number() const { return line_number_; }

 private:
  bool at_last_byte();
  std::FILE* file_ = nullptr;
  std::string name_;
  int line_number_ = 0;
  bool at_end_ = false;
  WrittenBy writer_ = WrittenBy::outside;
};

class TextWriter {
 public:
  TextWriter() = default;
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;
  // A file not closed is dropped: only a run that is stopping leaves one.
  ~TextWriter();
  // Starts `name` (upper case as given) under its temporary name; false on failure, or when a
  // folder stands where the file must go.
  bool create(const std::string& name);
  // Creates or ends the run: `message`, or a text naming the file when it is empty; a folder in
  // the file's place is named as such, and a cause the system gives follows the text.
  void create_or_fatal(const std::string& name, const std::string& message = "");
  void write(std::string_view text);
  void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Closes and puts the file in place of what its name held; a failed write is a fatal error
  // naming the file and the cause the system gives (" (No space left on device)"), and the file
  // then keeps what it held.
  void close();
  // Drops what was written: the name keeps what it held.
  void discard();
  bool is_open() const { return file_ != nullptr; }
  const std::string& name() const { return name_; }

 private:
  // Keeps the cause of the first failure (errno as the failed call left it).
  void fail();
  // `text` and, where the system gave one, the cause: " (File too large)".
  std::string with_cause(const std::string& text) const;
  std::FILE* file_ = nullptr;
  std::string name_;
  std::string temp_name_;
  std::string replaced_;  // an entry of the name in another case, which the file replaces
  std::string folder_;    // the folder found in the file's place by the last create
  bool failed_ = false;
  int cause_ = 0;  // errno of the first failure, 0 for none
  bool hold_ = false;
};

// printf into a std::string (C locale formats as the files need them).
std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));
