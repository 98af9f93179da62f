// The printed report of the draw shown on the main window.
#include "mainwindow/shown_draw_print.h"

#include "app/app.h"
#include "app/web_addresses.h"
#include "mainwindow/main_window.h"
#include "windowkit/report.h"

// Lays out the report from texts alone, so it needs no window; PrintShownDraw collects them from
// the viewer and sends the lines to the printer.
std::vector<std::string> ShownDrawReport(const ShownDrawTexts& draw, const std::string& siteUrl) {
  const std::string ruler = report::Ruler(report::kRulerShownDraw);
  // Starting with the first number and adding a space before each later one leaves none at the
  // front, as in "5 12 33 47 60 81".
  std::string numbers = draw.numer[0];
  for (std::size_t i = 1; i < 6; ++i) numbers += " " + draw.numer[i];
  return {
      ruler,
      std::string(24, ' ') + "Estrazione N° " + draw.tot + " - Concorso N° " + draw.concorso + " del " + draw.gg + "/" +
          draw.mm + "/" + draw.aa,
      ruler,
      "",
      numbers + " Numero Jolly: " + draw.numer[6],
      "",
      "",
      report::Footer("~ Zandoria ~ by ", siteUrl),
  };
}

void PrintShownDraw(App& app) {
  const TForm1& viewer = *app.Form1;
  // The fields are filled by position, so the order must match ShownDrawTexts; nearly all are
  // strings, and a swap would compile unnoticed.
  const ShownDrawTexts draw{
      {viewer.numer1->Text(), viewer.numer2->Text(), viewer.numer3->Text(), viewer.numer4->Text(),
       viewer.numer5->Text(), viewer.numer6->Text(), viewer.numer7->Text()},
      viewer.tot->Caption,
      viewer.concorso->Caption,
      viewer.annoconcorso->Caption,
      viewer.giornoo->Caption,
      viewer.gg->Caption,
      viewer.mm->Caption,
      viewer.aa->Caption,
  };
  report::Print(app, ShownDrawReport(draw, ReadWebAddresses(app).MakerSiteUrl));
}
