/*
 * Gives tests a fixture that starts a headless app, puts an Input on it and takes both down around
 * each test. Tests build events with the static makers, queue them with push, and tick the app to
 * have them handled.
 */
#pragma once

// Headless apps, one with the platform input on it, and SDL events to push.

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "engine/app.hpp"
#include "engine/input.hpp"

namespace eng::test {

// Fails the test (and gives nothing) when the app cannot start.
inline std::unique_ptr<App> headlessApp(int w, int h, std::filesystem::path resourceDir = {}) {
  AppConfig config;
  config.headless = true;
  config.window = {w, h};
  config.resourceDir = std::move(resourceDir);
  auto created = App::create(config);
  if (const auto* error = std::get_if<std::string>(&created)) {
    ADD_FAILURE() << *error;
    return nullptr;
  }
  // The unique_ptr has to be moved out of the variant, as it cannot be copied.
  return std::move(std::get<std::unique_ptr<App>>(created));
}

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { open(640, 960); }
  void TearDown() override { close(); }

  void open(int w, int h, std::filesystem::path resourceDir = {}) {
    // Closing first keeps to one app at a time when a test reopens.
    close();
    app_ = headlessApp(w, h, std::move(resourceDir));
    // A failure returns from open alone and leaves input_ empty.
    ASSERT_TRUE(app_);
    input_ = std::make_unique<Input>(*app_);
  }

  void close() {
    // Input was built on the app, so it goes first.
    input_.reset();
    app_.reset();
  }

  App& app() { return *app_; }
  Input& input() { return *input_; }

  static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  static SDL_Event key(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.scancode = scancode;
    return e;
  }

  static SDL_Event ofType(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
  }

 private:
  std::unique_ptr<App> app_;
  std::unique_ptr<Input> input_;
};

}  // namespace eng::test
