/*
 * Runs the game from the command line: options are parsed, an optional input script is loaded, and
 * the resource and documents folders are checked before the app is created. Input, audio and the
 * shared context are then built on that app, start-up runs, and the main loop goes on until its
 * limit or the app ends it. Failures are printed to stderr. The exit code is 1 when the app cannot
 * be created and 2 for a failure in the options, script, folders or screenshot.
 */
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "engine/app.hpp"
#include "engine/audio_mixer.hpp"
#include "engine/audio_recording.hpp"
#include "engine/device.hpp"
#include "engine/files.hpp"
#include "engine/input.hpp"
#include "engine/input_script.hpp"
#include "engine/random.hpp"
#include "engine/run_folders.hpp"
#include "engine/run_options.hpp"
#include "src/app/app_context.hpp"
#include "src/app/startup.hpp"

namespace {

// What the game loads from its resource folder.
constexpr const char* kResourceFolders[] = {"art", "sound", "fonts"};

// Options win over defaults: without a resource option the folder of the executable is used, and
// without a seed option each launch draws a fresh one, so a repeatable run must pass its seed.
// documentsDir is only set when given, which main later tests.
eng::AppConfig configFor(const eng::RunOptions& options) {
  eng::AppConfig config;
  config.headless = options.headless;
  config.window = options.window;
  config.name = "rainway";
  config.title = "Rainway";
  config.resourceDir = options.resources ? std::filesystem::path(*options.resources) : eng::executableFolder();
  if (options.docs) config.documentsDir = *options.docs;
  config.documentsFolder = eng::UserFolder{"Rainway", "Rainway"};
  config.seed = options.seed ? *options.seed : std::random_device{}();
  return config;
}

// The limit's time is in milliseconds while the option is in seconds, so 2.5 becomes 2500. Without
// the option ms keeps its default.
eng::RunLimit limitFor(const eng::RunOptions& options) {
  eng::RunLimit limit;
  limit.frames = options.frames;
  if (options.seconds) {
    limit.ms = *options.seconds * 1000.0;
  }
  return limit;
}

// Headless runs record what they would play instead of opening a device.
std::unique_ptr<eng::Audio> openAudio(const eng::App& app, const eng::AppConfig& config) {
  if (app.isHeadless()) return std::make_unique<eng::RecordingAudio>(config.resourceDir);
  return eng::openMixerAudio(config.resourceDir);
}

}  // namespace

int main(int argc, char* argv[]) {
  auto parsed = eng::parseRunOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (const auto* error = std::get_if<eng::RunOptionsError>(&parsed)) {
    std::fprintf(stderr, "rainway: %s\n", error->message.c_str());
    return 2;
  }
  const eng::RunOptions& options = std::get<eng::RunOptions>(parsed);

  // Loaded before the app exists, so a script that cannot be read ends the launch before a window
  // opens.
  std::optional<eng::InputScript> script;
  if (options.input) {
    auto loaded = eng::loadInputScript(*options.input);
    if (const auto* error = std::get_if<eng::ScriptError>(&loaded)) {
      std::fprintf(stderr, "rainway: %s\n", error->describe(*options.input).c_str());
      return 2;
    }
    script = std::get<eng::InputScript>(std::move(loaded));
  }

  const eng::AppConfig config = configFor(options);
  // The resources first, so that a launch they stop makes no folder.
  std::optional<std::string> refusal = eng::checkResourceFolder(config.resourceDir, kResourceFolders);
  // Runs only when the resource check passed, so the first refusal is the one printed.
  if (!refusal && !config.documentsDir.empty()) refusal = eng::prepareDocumentsFolder(config.documentsDir);
  if (refusal) {
    std::fprintf(stderr, "rainway: %s\n", refusal->c_str());
    return 2;
  }
  auto created = eng::App::create(config);
  if (const auto* error = std::get_if<std::string>(&created)) {
    std::fprintf(stderr, "%s\n", error->c_str());
    return 1;
  }
  // The variant `created` keeps ownership, so it must stay in scope as long as this reference is
  // used. Locals are destroyed in reverse order: the context goes first, then audio and input, and
  // the app last.
  eng::App& app = *std::get<std::unique_ptr<eng::App>>(created);

  // Input's pump hook goes in first, so that a script's steps lead each tick.
  eng::Input input(app);
  if (script) input.playScript(std::move(*script));
  const std::unique_ptr<eng::Audio> audio = openAudio(app, config);
  // The hook holds a reference to the audio object, not a share in it, so `audio` must outlive the
  // last pump.
  app.pumpHooks().add([&audio = *audio](double) { audio.pumpNotices(); });

  rw::AppContext context(app, input, *audio, eng::detectDevice());
  // Replaces the random source before startUp, so that start-up code already draws from the
  // script.
  if (options.draws) context.random = std::make_unique<eng::ScriptedRandom>(*options.draws);
  rw::startUp(context);

  app.run(limitFor(options));
  // Looked at only after the loop has returned; the script came from options.input, whose path
  // goes into the message.
  if (const auto error = input.scriptError()) {
    std::fprintf(stderr, "rainway: %s\n", error->describe(*options.input).c_str());
    return 2;
  }

  if (options.screenshot && !app.saveScreenshot(*options.screenshot)) {
    std::fprintf(stderr, "rainway: cannot write the screenshot \"%s\"\n", options.screenshot->c_str());
    return 2;
  }
  return 0;
}
