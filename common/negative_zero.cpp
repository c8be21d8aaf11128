/*
 * Finds a minus that opens a number made of zeros alone and blanks or deletes it.
 */
#include "negative_zero.h"

std::string without_negative_zero(std::string text) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const auto in_word = [&](char c) {
    return digit(c) || c == '.' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '-' || (i > 0 && in_word(text[i - 1]))) continue;
    std::size_t end = i + 1;
    while (end < text.size() && text[end] == '0') ++end;
    // A minus without a zero behind it, as in "-" or "-.5", stays.
    if (end == i + 1) continue;
    if (end < text.size() && text[end] == '.') {
      ++end;
      while (end < text.size() && text[end] == '0') ++end;
    }
    // A digit after the zeros means a real value: "-0.001" stops at its 1.
    if (end < text.size() && (digit(text[end]) || text[end] == '.')) continue;
    if (i == 0 || text[i - 1] == ' ') {
      text[i] = ' ';
    } else {
      text.erase(i, 1);
    }
  }
  return text;
}
