/*
 * Describes the machine by platform name, environment and model, partly fixed by the build target
 * and partly asked of the system at run time.
 */
#include "engine/device.hpp"

#include <SDL.h>

#if defined(__ANDROID__)
#include <sys/system_properties.h>
#elif defined(__unix__) || defined(__APPLE__)
#include <sys/utsname.h>
#endif
#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace eng {

namespace {

std::string environment() {
#if defined(__APPLE__) && TARGET_OS_SIMULATOR
  return "simulator";
#else
  return "device";
#endif
}

std::string model() {
#if defined(__ANDROID__)
  char value[PROP_VALUE_MAX] = {};
  // A length of zero means the property has no value, and the platform name at the end is used
  // instead.
  if (__system_property_get("ro.product.model", value) > 0) return value;
#elif defined(__unix__) || defined(__APPLE__)
  // On iOS this is the model identifier ("iPhone14,2"); on desktops the CPU type.
  utsname name{};
  if (uname(&name) == 0) return name.machine;
#endif
  return SDL_GetPlatform();
}

}  // namespace

std::string platformNameFor(std::string_view sdlPlatform) {
  // Only "iOS" is renamed; "Android", for one, passes through unchanged.
  if (sdlPlatform == "iOS") return "iPhone OS";
  return std::string(sdlPlatform);
}

DeviceInfo detectDevice() { return {platformNameFor(SDL_GetPlatform()), environment(), model()}; }

}  // namespace eng
