// Rulers, footers and printing of reports.
#include "windowkit/report.h"

#include "app/app.h"
#include "app/web_addresses.h"
#include "windowkit/print_buffer_window.h"

namespace report {

// Builds rulers and footers as strings and prints through the App's one buffer form. A negative
// width gives an empty ruler, as the cast would otherwise turn it into a huge length.
std::string Ruler(int width) { return std::string(static_cast<std::size_t>(width > 0 ? width : 0), '-'); }

std::string Footer(const std::string& text, const std::string& siteUrl) { return text + siteUrl; }

std::string Footer(App& app, const std::string& text) { return Footer(text, ReadWebAddresses(app).MakerSiteUrl); }

void Print(App& app, const std::vector<std::string>& lines) {
  TForm21& buffer = *app.Form21;
  // Append only adds, so an earlier report's lines must go first.
  buffer.Clear();
  for (const std::string& line : lines) buffer.Append(line);
  buffer.Print(app.ctx.title);
}

}  // namespace report
