// A search text that is no number: the message is shown once and the main window does not move.
// Where the window says so the error ends whoever wrote the text and the writer does nothing more;
// elsewhere the writer goes on and mirrors the draw the main window shows.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "methods/distance_method_window.h"
#include "statistics/analysis_fixture.h"
#include "statistics/twelve_number_search.h"
#include "tickets/ticket_checker_window.h"

namespace {

class SearchErrorTest : public analysistest::AnalysisFixture {
 protected:
  void SetUp() override {
    std::vector<Draw> draws;
    for (int d = 1; d <= 30; ++d)
      draws.push_back(analysistest::MakeDraw({d, d + 10, d + 20, d + 30, d + 40, d + 50}, 90));
    Load(draws);
  }
};

struct SearchErrorCase {
  const char* name;
  std::function<void(App&)> open;                       // the user opens the window
  std::function<void(App&, const std::string&)> write;  // the user's action that writes the letters
  // What the writer would change after the search had it gone on; it must stay as it was.
  std::function<std::string(App&)> probe;
  // For a writer that goes on: what the probe reads afterwards, given the draw the main window shows.
  std::function<std::string(const std::string&)> goesOn = nullptr;
};

TEST_F(SearchErrorTest, LettersStopTheSearchAndEndOnlyTheWritersThatSaySo) {
  const SearchErrorCase cases[] = {
      {"TicketCheckerListTyped", [](App& a) { a.Form1->BitBtn24->Click(); },
       [](App& a, const std::string& t) { a.Form22->ComboBox3->UserType(t); },
       [](App& a) { return a.Form22->tot->Caption + "|" + a.Form22->memo1->Text(); }},
      {"TicketCheckerSearchTyped", [](App& a) { a.Form1->BitBtn24->Click(); },
       [](App& a, const std::string& t) { a.Form22->Edit7->UserType(t); },
       [](App& a) { return a.Form22->tot->Caption + "|" + (a.Form22->SpeedButton1->Visible ? "shown" : "hidden"); }},
      {"DistanceSearchTyped", [](App& a) { a.Form1->BitBtn30->Click(); },
       [](App& a, const std::string& t) { a.Form33->Edit1->UserType(t); },
       [](App& a) { return a.Form33->tot->Caption + "|" + a.Form33->ComboBox3->Text(); }},
      {"DrawPanelSearchTyped", [](App& a) { a.Form1->BitBtn9->Click(); },
       [](App& a, const std::string& t) { a.Form4->Edit7->UserType(t); },
       [](App& a) { return a.Form4->tot->Caption + "|" + (a.Form4->SpeedButton3->Visible ? "shown" : "hidden"); },
       [](const std::string& shown) { return shown + "|shown"; }},
  };
  for (const SearchErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    User([&] { app->Form1->Edit7->UserType("12"); });
    User([&] { c.open(*app); });
    const std::string before = c.probe(*app);
    const std::string shown = app->Form1->tot->Caption;
    services.dialogs.messages.clear();
    const std::string letters = std::string("ab") + c.name;
    User([&] { c.write(*app, letters); });
    EXPECT_EQ(Messages(), std::vector<std::string>{"'" + letters + "' is not a valid integer value"});
    EXPECT_EQ(app->Form1->tot->Caption, shown);
    EXPECT_EQ(c.probe(*app), c.goesOn ? c.goesOn(shown) : before);
  }
}

}  // namespace
