#pragma once
// Values the desktop publisher layer takes from the settings file: page addresses, channel and
// project identifiers, and how the simulated ad panel behaves.
#include <string>
#include <vector>

struct PublisherConfig {
  std::string privacyUrl = "https://example.com/fortune-desk/privacy";
  std::string termsUrl = "https://example.com/fortune-desk/terms";
  std::string moreGamesUrl = "https://example.com/fortune-desk/games";
  std::string channel = "desktop";
  std::string projectId = "fortune-desk";
  std::vector<std::string> debugProjectIds{"fortune-desk-debug"};
  float adSeconds = 5;                            // length of the simulated rewarded/interstitial ad
  bool adsReady = true;                           // whether placements report themselves loaded
  bool adsOn = true;                              // the player's choice: off grants offers without ads
  float adLoadSeconds = 3;                        // from the start of loading until rewarded ads report available
  std::string analyticsFile = "analytics.jsonl";  // under the data folder

  static PublisherConfig& Current();  // the values in force (defaults until the app sets them)
};
