/*
 * Declares the options to a CLI11 parser bound straight to the fields of a CommandLine, runs it,
 * then refuses combinations that do not go together. Single values are checked while parsing, by
 * validators or by the field's type; rules between options come after, once all fields are filled.
 * An empty result lets the caller go on, and a number is the exit code to end with.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <system_error>

#ifndef FD_VERSION
#define FD_VERSION "0.0.0"
#endif

// Fields are written as parsing proceeds, so `out` may be partly filled when a code is returned;
// callers should use it only after nullopt. Options that are absent leave the defaults of the
// struct in place.
std::optional<int> CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out, std::ostream& stdOut,
                                      std::ostream& stdErr) {
  CLI::App app{"Fortune Desk: a trading tycoon game at a phone-shaped desk.", "fortune-desk"};
  app.footer(
      "Settings are read from $XDG_CONFIG_HOME/fortune-desk/settings.toml (else ~/.config/...), and a\n"
      "commented default file is written there when none exists. The save (prefs.json), the log and\n"
      "screenshots (F12) go to $XDG_DATA_HOME/fortune-desk (else ~/.local/share/...); a new game\n"
      "from the settings panel keeps the old save there as prefs-<date>-<time>.json.\n"
      "Exit codes: 0 done; 1 could not start, or the save or screenshot failed; 2 bad settings file or\n"
      "bad arguments.\n");
  app.set_version_flag("--version", std::string("fortune-desk ") + FD_VERSION);
  app.add_flag("--headless", out.headless,
               "Run without a window or sound. Without --frames it runs until the game quits (or SIGINT/SIGTERM)");
  app.add_option("--frames", out.frames, "Run N frames of 1/60 s, then quit as the game does (the save is written)")
      ->type_name("N")
      ->check(CLI::Validator(
          [](std::string& v) {
            // An empty string tells CLI11 the value is accepted. The whole text must be a number:
            // "12x" stops parsing at the x and is refused, "-1" parses but fails n >= 0, and a
            // value too large for int64_t sets ec.
            int64_t n = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            bool ok = ec == std::errc() && end == v.data() + v.size() && n >= 0;
            return ok ? std::string() : "expects a whole number of frames, 0 or more, not '" + v + "'";
          },
          ""));
  app.add_option("--screenshot", out.screenshot, "Write the last frame to FILE as a 1080x1920 PNG on exit")
      ->type_name("FILE");
  app.add_option("--window-shot", out.windowShot,
                 "In the window, F12 writes FILE (PNG) as the picture the window should show at that moment "
                 "(the frame drawn afresh at the window's size, with its black bars), then holds the game still "
                 "until the next F12: for checking what the window shows")
      ->type_name("FILE");
  app.add_option("--data-dir", out.dataDir, "Keep the save, log and screenshots in DIR (created when missing)")
      ->type_name("DIR");
  app.add_option("--config", out.config, "Read settings from FILE instead of the default settings.toml")
      ->type_name("FILE");
  app.add_option("--lang", out.language,
                 "Show the game in LANG: zh_CN (Chinese) or en (English), over the settings file and the "
                 "desktop's locale")
      ->type_name("LANG")
      ->check(CLI::IsMember({"zh_CN", "en"}));
  // No validator here: the range comes from the uint32_t the value is converted to.
  app.add_option("--seed", out.seed, "Seed the random source with N (0 to 4294967295) for a repeatable run")
      ->type_name("N");

  app.add_option("--autoplay", out.autoplay,
                 "A bot plays DAYS days of a fresh game through the game's own buttons, as fast as the machine "
                 "allows: headless with --headless, else in the window, every frame drawn (the save is not touched)")
      ->type_name("DAYS")
      ->check(CLI::Range(int64_t{1}, int64_t{1000000}));
  app.add_option("--strategy", out.strategy, "The bot's way of playing: careful (default), greedy or idle")
      ->type_name("NAME")
      ->check(CLI::IsMember({"careful", "greedy", "idle"}));
  app.add_option("--report", out.report, "With --autoplay: write one CSV row per day to FILE")->type_name("FILE");
  app.add_option("--plot", out.plot, "With --autoplay: draw cash and net worth against the day into FILE (PNG)")
      ->type_name("FILE");

  // The pointers refer to the strings in `args`, which must stay alive until parse returns. The
  // extra slot leaves room for the program name put in when `args` is empty.
  std::vector<const char*> argv;
  argv.reserve(args.size() + 1);
  for (const std::string& a : args) argv.push_back(a.c_str());
  if (argv.empty()) argv.push_back("fortune-desk");
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::ParseError& e) {
    // CLI11 throws for --help and --version too; exit prints the right text and gives 0 for those.
    // Its various error codes all become kUsageError.
    int code = app.exit(e, stdOut, stdErr);
    return code == 0 ? 0 : kUsageError;
  }
  // Tests whether --frames was given, not its value, so --frames 0 is refused here as well.
  if (out.autoplay && (out.frames || !out.screenshot.empty())) {
    stdErr << "fortune-desk: --autoplay ends when its days are played: leave out --frames and --screenshot\n";
    return kUsageError;
  }
  if (!out.windowShot.empty() && (out.headless || out.autoplay)) {
    stdErr << "fortune-desk: --window-shot needs the played game's window: leave out --headless and --autoplay\n";
    return kUsageError;
  }
  // --strategy is not checked here: it has a default, so its value alone does not show whether it
  // was given.
  if (!out.autoplay && (!out.report.empty() || !out.plot.empty())) {
    stdErr << "fortune-desk: --report and --plot belong to an --autoplay run\n";
    return kUsageError;
  }
  return std::nullopt;
}
