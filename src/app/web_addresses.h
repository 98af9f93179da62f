// The web addresses the program opens or names (the maker's site, its pages, the archive
// download, the maker's e-mail), kept as settings so the user can change them; each has a default.
#pragma once

#include <string>

class App;

struct WebAddresses {
  std::string MakerSiteUrl;
  std::string MakerSoftwarePage;
  std::string MakerDownloadPage;
  std::string ArchiveHost;
  std::string ArchiveUrlPath;  // begins with '/', ends in the archive's file name
  std::string MakerEmail;      // the maker's e-mail address, named in the terms of use
};

// The addresses from the settings, each default filling a missing value.
WebAddresses ReadWebAddresses(App& app);

// Opens the maker's home page in the browser; failures are not reported.
void OpenMakerSite(App& app);
