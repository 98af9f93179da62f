// Web-address settings.
#include "app/web_addresses.h"

#include "app/app.h"

namespace {
// Reads the addresses afresh from the settings at each call, keeping no copy here, and takes the
// default for a value that is missing or empty.
std::string Read(App& app, const char* name, const char* fallback) {
  auto value = app.ctx.services.settings.ReadString(name);
  return value && !value->empty() ? *value : fallback;
}
}  // namespace

WebAddresses ReadWebAddresses(App& app) {
  // Filled by position: all six values are strings, so a swapped pair would still compile.
  return {
      Read(app, "MakerSiteUrl", "https://www.zandoria.example"),
      Read(app, "MakerSoftwarePage", "https://www.zandoria.example/software"),
      Read(app, "MakerDownloadPage", "https://www.zandoria.example/download"),
      Read(app, "ArchiveHost", "www.zandoria.example"),
      Read(app, "ArchiveUrlPath", "/zandoria/estrazioni.dat"),
      Read(app, "MakerEmail", "info@zandoria.example"),
  };
}

void OpenMakerSite(App& app) { app.ctx.services.browser.Open(ReadWebAddresses(app).MakerSiteUrl); }
