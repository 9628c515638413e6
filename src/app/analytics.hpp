#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace rw {

template <class T>
concept Text = std::convertible_to<const T&, std::string_view>;

// The analytics service. It sends nothing anywhere: each event is one
// console line, "SIM ANALYTICS: " followed by a tab before each value.
class Analytics {
 public:
  template <Text... Texts>
  void logEvent(const Texts&... values) const {
    std::string line = "SIM ANALYTICS: ";
    ((line += '\t', line += std::string_view(values)), ...);
    write(line);
  }

 private:
  static void write(const std::string& line);
};

}  // namespace rw
