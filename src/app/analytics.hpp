#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace rw {

// The analytics service. It sends nothing anywhere: each event is one
// console line, "SIM ANALYTICS: " followed by a tab before each value.
class Analytics {
 public:
  template <class... Texts>
    requires(std::convertible_to<const Texts&, std::string_view> && ...)
  void logEvent(const Texts&... values) const {
    std::string line = "SIM ANALYTICS: ";
    ((line += '\t', line += std::string_view(values)), ...);
    write(line);
  }

 private:
  static void write(const std::string& line);
};

}  // namespace rw
