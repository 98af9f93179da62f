// A search text that is no number: the message is shown once and the main window does not move.
// In the windows listed here the error also ends whoever wrote the text: the writer does nothing
// more and its window keeps what it showed.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "methods/distance_method_window.h"
#include "statistics/analysis_fixture.h"
#include "statistics/decade_analysis_window.h"
#include "statistics/final_digit_analysis_window.h"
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
};

// What a draw-browser panel shows: the draw, its first number and its mark, and "Aggiorna".
std::string PanelShows(const DrawBrowserPanel& p) {
  return p.tot->Caption + "|" + p.numer1->Text() + "|" + std::to_string(p.numer1->Color) + "|" +
         (p.SpeedButton3->Visible ? "shown" : "hidden");
}

TEST_F(SearchErrorTest, LettersStopTheSearchAndEndTheWriter) {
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
      {"TwelveSearchTyped", [](App& a) { a.Form1->BitBtn9->Click(); },
       [](App& a, const std::string& t) { a.Form4->Edit7->UserType(t); }, [](App& a) { return PanelShows(*a.Form4); }},
      {"TwelveHitListTyped",
       [](App& a) {
         a.Form1->BitBtn9->Click();
         a.Form4->Edit9->UserType("30");  // in the draw the main window moves to: a hit routine would mark it
       },
       [](App& a, const std::string& t) { a.Form4->ComboBox1->UserType(t); },
       [](App& a) { return PanelShows(*a.Form4) + "|" + std::to_string(a.Form4->Edit9->Color); }},
      {"DecadeSearchTyped", [](App& a) { a.Form1->BitBtn10->Click(); },
       [](App& a, const std::string& t) { a.Form5->Edit7->UserType(t); }, [](App& a) { return PanelShows(*a.Form5); }},
      {"DecadeHitListTyped", [](App& a) { a.Form1->BitBtn10->Click(); },
       [](App& a, const std::string& t) { a.Form5->ComboBox3->UserType(t); },
       [](App& a) { return PanelShows(*a.Form5); }},
      {"FinalDigitSearchTyped", [](App& a) { a.Form1->BitBtn11->Click(); },
       [](App& a, const std::string& t) { a.Form6->Edit7->UserType(t); }, [](App& a) { return PanelShows(*a.Form6); }},
      {"FinalDigitHitListTyped", [](App& a) { a.Form1->BitBtn11->Click(); },
       [](App& a, const std::string& t) { a.Form6->ComboBox3->UserType(t); },
       [](App& a) { return PanelShows(*a.Form6); }},
  };
  for (const SearchErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    User([&] { app->Form1->Edit7->UserType("12"); });
    User([&] { c.open(*app); });
    // The main window moves on after the window opened, so a copy-back would show another draw.
    User([&] { app->Form1->Edit7->UserType("20"); });
    const std::string before = c.probe(*app);
    const std::string shown = app->Form1->tot->Caption;
    ASSERT_EQ(shown, "20");
    services.dialogs.messages.clear();
    const std::string letters = std::string("ab") + c.name;
    User([&] { c.write(*app, letters); });
    EXPECT_EQ(Messages(), std::vector<std::string>{"'" + letters + "' is not a valid integer value"});
    EXPECT_EQ(app->Form1->tot->Caption, shown);
    EXPECT_EQ(c.probe(*app), before);
  }
}

}  // namespace
