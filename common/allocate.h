// Heap tables allocated cleared, with the text that ends the run when memory is short.
#pragma once

#include <memory>
#include <new>
#include <type_traits>

#include "frame.h"
#include "readers.h"

// A cleared heap table; `failure_text` ends the run when there is no memory.
template <class T>
std::unique_ptr<T> allocate_cleared(const char* failure_text) {
  static_assert(std::is_trivially_copyable_v<T>);
  std::unique_ptr<T> area(new (std::nothrow) T);
  if (!area) fatal(failure_text);
  zero_fill_console(area.get(), sizeof(T));
  return area;
}

// A record built by its constructor (its tables empty); `failure_text` ends the run when there is
// no memory for it.
template <class T>
std::unique_ptr<T> allocate_record(const char* failure_text) {
  try {
    return std::make_unique<T>();
  } catch (const std::bad_alloc&) {
    fatal(failure_text);
  }
}
