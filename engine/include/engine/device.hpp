#pragma once

#include <string>
#include <string_view>

namespace eng {

// What the game may ask about the machine it runs on. A plain value, so tests hand the game any
// device they like.
struct DeviceInfo {
  std::string platformName;  // "Android", "iPhone OS", or the desktop's own name ("Linux", ...)
  std::string environment;   // "simulator" on a phone simulator, else "device" (desktops too)
  std::string model;         // the maker's model name where the system gives one, else the CPU type

  friend bool operator==(const DeviceInfo&, const DeviceInfo&) = default;
};

// The platform name the game knows for SDL's name of it.
std::string platformNameFor(std::string_view sdlPlatform);

DeviceInfo detectDevice();

}  // namespace eng
