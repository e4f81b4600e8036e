/*
 * Keeps one changeable settings object for the process, built on first use.
 */
#include "game/services/PublisherConfig.h"

PublisherConfig& PublisherConfig::Current() {
  static PublisherConfig config;
  return config;
}
