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

class TextReader {
 public:
  TextReader() = default;
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;
  ~TextReader();
  // False when no such file can be opened.
  bool open(const std::string& name);
  // Opens or ends the run with `missing_message` (an error box).
  void open_or_fatal(const std::string& name, const std::string& missing_message);
  void close();
  // One line, its line end given as "\n" (a last line without one is delivered as it stands; a
  // 0x1A that is the file's last byte is not part of it).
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
};

class TextWriter {
 public:
  TextWriter() = default;
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;
  ~TextWriter();
  // Creates `name` (upper case as given), replacing it; false on failure.
  bool create(const std::string& name);
  // Creates or ends the run: `message`, or a text naming the file when it is empty.
  void create_or_fatal(const std::string& name, const std::string& message = "");
  void write(std::string_view text);
  void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Closes; a failed write is a fatal error naming the file.
  void close();
  bool is_open() const { return file_ != nullptr; }
  const std::string& name() const { return name_; }

 private:
  std::FILE* file_ = nullptr;
  std::string name_;
  bool failed_ = false;
};

// printf into a std::string (C locale formats as the files need them).
std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));
