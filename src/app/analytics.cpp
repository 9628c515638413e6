/*
 * Prints each finished event line to standard output; std::puts adds the newline.
 */
#include "src/app/analytics.hpp"

#include <cstdio>

namespace rw {

void Analytics::write(const std::string& line) { std::puts(line.c_str()); }

}  // namespace rw
