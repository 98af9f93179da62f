// The draw-browser panel of the statistics windows.
#include "windowkit/draw_browser_panel.h"

#include <utility>

#include "app/app.h"
#include "app/web_addresses.h"
#include "mainwindow/main_window.h"
#include "ui/glyphs.h"
#include "windowkit/layout.h"

// Lets a host window browse draws without a cursor of its own. Each button, search text or
// hit-list choice is first passed to the matching control on the main window; the main window's
// fields are then copied back here, and the host's routine runs on the copied draw. Building must
// come before any of this, because the handlers and the copying dereference the controls made
// there. Those handlers capture this object, so it has to stay alive and in place as long as its
// controls can fire.
void DrawBrowserPanel::BuildDrawBrowser(ui::Control* parent, int left, int top, std::function<void()> hitRoutine) {
  BuildDrawBrowser(parent, left, top, std::move(hitRoutine), Names{});
}

void DrawBrowserPanel::BuildDrawBrowser(ui::Control* parent, int left, int top, std::function<void()> hitRoutine,
                                        const Names& names) {
  ui::Form& f = browserForm_;
  hitRoutine_ = std::move(hitRoutine);
  refreshClears_ = names.refreshClears;
  searchErrorEnds_ = names.searchErrorEnds;

  Panel12 = f.Make<ui::Panel>(parent, names.panel, left, top, kWidth, kHeight);
  Panel12->BevelOuter = ui::Bevel::Lowered;

  Image21 = f.Make<ui::Image>(Panel12, "Image21", 8, 6, 193, 36);
  Image21->Picture = "logo";
  Image21->Cursor = ui::Cursor::HandPoint;
  Image21->OnClick = [this] { Image21Click(); };

  auto* drawCaption = f.Make<ui::Label>(Panel12, names.drawCaption, 8, 50, 130, 13);
  drawCaption->Caption = "Estrazione Visualizzata N:";
  tot = f.Make<ui::Label>(Panel12, "tot", 140, 50, 40, 13);
  tot->Font.Style = ui::fsBold;

  // Addresses of the members, so that the loop can store each new edit in its own numerN pointer.
  ui::Edit** numbers[] = {&numer1, &numer2, &numer3, &numer4, &numer5, &numer6, &numer7};
  for (int i = 0; i < 7; ++i) {
    // Edits are 22 wide on a step of 24, which leaves gaps of 2: the sixth starts at 128 and ends
    // at 150. The extra 12 puts the seventh at 8 + 144 + 12 = 164, a gap of 14.
    const int x = 8 + i * 24 + (i == 6 ? 12 : 0);  // the Jolly stands a little apart
    ui::Edit* e = f.Make<ui::Edit>(Panel12, "numer" + std::to_string(i + 1), x, 70, 22, 24);
    e->Font.Size = 10;
    e->Font.Style = ui::fsBold;
    e->Font.Color = ui::clBlack;
    e->Alignment = ui::Alignment::Center;
    *numbers[i] = e;
  }

  // When this block is skipped, concorso and annoconcorso stay nullptr, and CopyMainViewer reads
  // that null as the sign to leave both fields out.
  if (names.contestFields) {
    auto* contestCaption = f.Make<ui::Label>(Panel12, names.contestCaption, 8, 102, 62, 13);
    contestCaption->Caption = "Concorso n. ";
    concorso = f.Make<ui::Label>(Panel12, "concorso", 72, 102, 24, 13);
    concorso->Font.Style = ui::fsBold;
    concorso->Font.Color = ui::clMaroon;
    auto* slash = f.Make<ui::Label>(Panel12, names.slash, 98, 102, 6, 13);
    slash->Caption = "/";
    annoconcorso = f.Make<ui::Label>(Panel12, "annoconcorso", 106, 102, 30, 13);
    annoconcorso->Font.Style = ui::fsBold;
    annoconcorso->Font.Color = ui::clMaroon;
  }

  auto* dateCaption = f.Make<ui::Label>(Panel12, names.dateCaption, 8, 122, 12, 13);
  dateCaption->Caption = "Di";
  giornoo = f.Make<ui::Label>(Panel12, "giornoo", 24, 122, 62, 13);
  gg = f.Make<ui::Label>(Panel12, "gg", 90, 122, 16, 13);
  mm = f.Make<ui::Label>(Panel12, "mm", 110, 122, 16, 13);
  aa = f.Make<ui::Label>(Panel12, "aa", 130, 122, 30, 13);

  BitBtn1 = kit::MakeBitBtn(f, Panel12, names.backButton, 8, 146, 95, 25, "Indietro", ui::glyph::kPrevious);
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn2 = kit::MakeBitBtn(f, Panel12, names.nextButton, 106, 146, 95, 25, "Avanti", ui::glyph::kNext);
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  BitBtn3 = kit::MakeBitBtn(f, Panel12, names.firstButton, 8, 175, 95, 25, "1° Estrazione", ui::glyph::kFirst);
  BitBtn3->OnClick = [this] { BitBtn3Click(); };
  BitBtn4 = kit::MakeBitBtn(f, Panel12, names.lastButton, 106, 175, 95, 25, "Ultima Estraz.", ui::glyph::kLast);
  BitBtn4->OnClick = [this] { BitBtn4Click(); };

  auto* searchCaption = f.Make<ui::Label>(Panel12, names.searchCaption, 8, 216, 100, 13);
  searchCaption->Caption = "Cerca Estrazione N:";
  Edit7 = f.Make<ui::Edit>(Panel12, names.searchField, 110, 212, 60, 21);
  Edit7->OnChange = [this] { Edit7Change(); };
  SpeedButton3 = f.Make<ui::SpeedButton>(Panel12, names.refreshButton, 174, 211, 23, 22);
  SpeedButton3->Flat = true;
  SpeedButton3->Glyph = ui::glyph::kRefresh;
  SpeedButton3->Hint = "Aggiorna";
  SpeedButton3->ShowHint = true;
  // Hidden while the search field starts empty; Edit7Change shows it again once there is text.
  SpeedButton3->Visible = false;
  SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
}

void DrawBrowserPanel::WatchHitList(ui::ComboBox* list) {
  // The handler keeps the bare pointer and replaces an OnChange the list already had.
  list->OnChange = [this, list] { HitListChange(*list); };
}

ShownDrawFields DrawBrowserPanel::ViewerFields() const {
  // The order must be that of kViewerFieldNames, because copying pairs the fields by index alone;
  // the contest labels sit at 8 and 9 and may be null.
  return {{numer1, numer2, numer3, numer4, numer5, numer6, numer7, tot, concorso, annoconcorso, giornoo, gg, mm, aa}};
}

void DrawBrowserPanel::CopyMainViewer() {
  CopyViewerFields(browserApp_.Form1->ViewerFields(), ViewerFields(),
                   concorso != nullptr ? ViewerFieldSet::All : ViewerFieldSet::WithoutContest, browserForm_);
}

void DrawBrowserPanel::MirrorMainViewer() {
  CopyMainViewer();
  if (hitRoutine_) hitRoutine_();
}

void DrawBrowserPanel::BitBtn1Click() {
  // The main window has to move first; copying before the click would show the draw it is leaving.
  browserApp_.Form1->BitBtn1->Click();
  MirrorMainViewer();
}

void DrawBrowserPanel::BitBtn2Click() {
  browserApp_.Form1->BitBtn2->Click();
  MirrorMainViewer();
}

void DrawBrowserPanel::BitBtn3Click() {
  browserApp_.Form1->BitBtn3->Click();
  MirrorFirstLast();
}

void DrawBrowserPanel::BitBtn4Click() {
  browserApp_.Form1->BitBtn4->Click();
  MirrorFirstLast();
}

void DrawBrowserPanel::MirrorFirstLast() {
  // Tested at each click, so the host may set the routine before or after building the panel.
  if (!firstLastRoutine_) {
    MirrorMainViewer();
    return;
  }
  CopyMainViewer();
  firstLastRoutine_();
}

void DrawBrowserPanel::WriteMainSearch(const std::string& text) {
  ui::Edit& search = *browserApp_.Form1->Edit7;
  // With the flag set, a rejected text ends the caller's action here, so the mirroring that
  // follows this call does not run.
  if (searchErrorEnds_) {
    search.SetTextEndingOnError(text);
  } else {
    search.SetText(text);
  }
}

void DrawBrowserPanel::Edit7Change() {
  WriteMainSearch(Edit7->Text());
  MirrorMainViewer();
  // Comes last, so a rejected text that ends the action above also leaves the button's visibility
  // as it was.
  SpeedButton3->Visible = !Edit7->Text().empty();
}

void DrawBrowserPanel::SpeedButton3Click() {
  // Copied first because the next write replaces the text. With "250" kept, the field goes from
  // "250" to "1" (or to empty) and back to "250", and each change passes through Edit7Change to
  // the main window.
  const std::string kept = Edit7->Text();
  Edit7->SetText(refreshClears_ ? "" : "1");
  Edit7->SetText(kept);
}

void DrawBrowserPanel::Image21Click() { OpenMakerSite(browserApp_); }

// Writes straight to the main window's search field; the panel's own Edit7 and its refresh button
// are not touched here.
void DrawBrowserPanel::HitListChange(const ui::ComboBox& list) {
  ui::Edit& search = *browserApp_.Form1->Edit7;
  // The main window moves only when its search text changes; an empty text moves nothing there.
  if (search.Text() == list.Text()) search.SetText("");
  WriteMainSearch(list.Text());
  MirrorMainViewer();
}
