// The draw-browser panel moves the main window and copies its shown draw back, then marks it.
#include "windowkit/draw_browser_panel.h"

#include "analysis_fixture.h"
#include "app/web_addresses.h"

namespace {

using analysistest::MakeDraw;

// A window that carries the panel, as the statistics windows do, with one hit list.
class HostForm : public ui::Form, public DrawBrowserPanel {
 public:
  // ui::Form comes before DrawBrowserPanel in the base list, so the form part is complete when the
  // panel part receives it as *this. The callback given to BuildDrawBrowser only counts, which
  // lets the tests check how often the panel marks without looking at colours.
  explicit HostForm(App& app) : ui::Form(app.ctx, "THost", "Host"), DrawBrowserPanel(app, *this) {
    BuildDrawBrowser(this, 8, 8, [this] { ++marks; });
    ComboBox3 = Make<ui::ComboBox>(this, "ComboBox3", 230, 8, 100, 21);
    WatchHitList(ComboBox3);
  }
  ui::ComboBox* ComboBox3;
  int marks = 0;
};

class DrawBrowserPanelTest : public analysistest::AnalysisFixture {
 protected:
  void SetUp() override {
    std::vector<Draw> draws;
    // The first number tells neighbouring draws apart: draw 2 starts with 2 % 90 + 1 = 3 and draw
    // 300 with 31. The other numbers and the Jolly are the same in all 300.
    for (int d = 1; d <= 300; ++d) draws.push_back(MakeDraw({d % 90 + 1, 2, 3, 4, 5, 6}, 7));
    Load(draws);
    host = std::make_unique<HostForm>(*app);
  }
  // Reads the host's own label, not the one on Form1, so a test sees what was really copied.
  std::string Shown() const { return host->tot->Caption; }
  std::unique_ptr<HostForm> host;
};

TEST_F(DrawBrowserPanelTest, EachButtonMovesTheMainWindowAndCopiesEveryViewerField) {
  // The clicks go to the first, next, last and previous draw, in that order. The copy has to
  // follow the move of Form1; taken earlier, it would show the draw just left.
  User([&] { host->BitBtn3->UserClick(); });
  EXPECT_EQ(app->Form1->tot->Caption, "1");
  User([&] { host->BitBtn2->UserClick(); });
  EXPECT_EQ(app->Form1->tot->Caption, "2");
  EXPECT_EQ(Shown(), "2");
  EXPECT_EQ(host->numer1->Text(), "3");
  EXPECT_EQ(host->numer7->Text(), "7");
  EXPECT_EQ(host->concorso->Caption, "2");
  EXPECT_EQ(host->annoconcorso->Caption, "2007");
  EXPECT_EQ(host->giornoo->Caption, "martedì");
  EXPECT_EQ(host->gg->Caption, "2");
  EXPECT_EQ(host->mm->Caption, "3");
  EXPECT_EQ(host->aa->Caption, "2007");
  User([&] { host->BitBtn4->UserClick(); });
  EXPECT_EQ(Shown(), "300");
  User([&] { host->BitBtn1->UserClick(); });
  EXPECT_EQ(Shown(), "299");
  EXPECT_EQ(host->marks, 4);
}

TEST_F(DrawBrowserPanelTest, AtTheEndsTheMainWindowSpeaksAndThePanelMarksTheSameDrawAgain) {
  User([&] { host->BitBtn3->UserClick(); });
  // Asking for the draw before number 1 yields a message and no move. The callback still runs, so
  // the two clicks that go nowhere are among the four marks expected below.
  User([&] { host->BitBtn1->UserClick(); });
  EXPECT_EQ(Shown(), "1");
  User([&] { host->BitBtn4->UserClick(); });
  User([&] { host->BitBtn2->UserClick(); });
  EXPECT_EQ(Shown(), "300");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Nessuna estrazione precedente", "Nessuna estrazione successiva"}));
  EXPECT_EQ(host->marks, 4);
}

TEST_F(DrawBrowserPanelTest, SearchFieldDrivesTheMainSearchAndShowsRefreshWhileItHoldsText) {
  User([&] { host->Edit7->UserType("25"); });
  EXPECT_EQ(app->Form1->Edit7->Text(), "25");
  EXPECT_EQ(Shown(), "25");
  EXPECT_TRUE(host->SpeedButton3->Visible);
  // Moves to draw 26 while the field still says 25, so the last check can tell a plain copy from a
  // second search for 25.
  User([&] { host->BitBtn2->UserClick(); });
  User([&] { host->Edit7->UserType(""); });
  EXPECT_FALSE(host->SpeedButton3->Visible);
  EXPECT_EQ(Shown(), "26");  // an empty search moves nothing; the panel copies what the main window shows
}

TEST_F(DrawBrowserPanelTest, RefreshShowsTheKeptNumberAgainAfterTheMainWindowMoved) {
  User([&] { host->Edit7->UserType("250"); });
  User([&] { host->BitBtn3->UserClick(); });
  // Typing 250 has searched already, so only the difference belongs to the refresh button.
  const int before = searches;
  User([&] { host->SpeedButton3->UserClick(); });
  EXPECT_EQ(searches - before, 2);  // draw 1, then draw 250
  EXPECT_EQ(Shown(), "250");
  EXPECT_EQ(host->Edit7->Text(), "250");
}

TEST_F(DrawBrowserPanelTest, RefreshWithOneChangesNothing) {
  User([&] { host->Edit7->UserType("1"); });
  User([&] { host->BitBtn2->UserClick(); });
  const int marks = host->marks;
  // With 1 in the field the button neither searches back to draw 1 nor marks: the panel stays on
  // draw 2 and the count is unchanged.
  User([&] { host->SpeedButton3->UserClick(); });
  EXPECT_EQ(Shown(), "2");
  EXPECT_EQ(host->marks, marks);
}

TEST_F(DrawBrowserPanelTest, PickingADrawInAHitListShowsItEvenWhenTheMainSearchAlreadyHoldsIt) {
  host->ComboBox3->Items.Assign({"40", "120"});
  User([&] { host->ComboBox3->UserSelect(1); });
  EXPECT_EQ(Shown(), "120");
  User([&] { host->BitBtn2->UserClick(); });
  EXPECT_EQ(Shown(), "121");
  // The same row is picked again after the move to 121. Form1's search field still holds 120 from
  // the first pick, so handing over the same text must still bring the draw back.
  User([&] { host->ComboBox3->UserSelect(1); });
  EXPECT_EQ(app->Form1->tot->Caption, "120");
  EXPECT_EQ(Shown(), "120");
  EXPECT_EQ(app->Form1->Edit7->Text(), "120");
}

TEST_F(DrawBrowserPanelTest, TextThatIsNoNumberReportsTheErrorAndKeepsTheDraw) {
  User([&] { host->BitBtn2->UserClick(); });  // at the end: the message
  // Kept to show that the failed conversion changes neither window.
  const std::string shown = Shown();
  User([&] { host->Edit7->UserType("abc"); });
  EXPECT_EQ(Messages().back(), "'abc' is not a valid integer value");
  EXPECT_EQ(app->Form1->tot->Caption, shown);
  EXPECT_EQ(Shown(), shown);
}

TEST_F(DrawBrowserPanelTest, LogoOpensTheMakerSite) {
  User([&] { host->Image21->UserClick(); });
  ASSERT_EQ(services.browser.opened.size(), 1u);
  EXPECT_EQ(services.browser.opened[0], ReadWebAddresses(*app).MakerSiteUrl);
}

}  // namespace
