// The controls of the group windows, in their panels.
#include "app/app.h"
#include "groups/group_stats_window.h"
#include "windowkit/layout.h"
#include "windowkit/window_parts.h"

namespace {

// Creates the controls of a group window panel by panel and connects their events to the window's
// methods. Catalogue() supplies the group names and the number of slots, and kind_ decides which
// selectors refresh at once and how the export buttons are stacked. The four result rows come from
// one table and are kept both in arrays indexed by class and in separately named members. Handlers
// use these pointers, so the layout must be complete before one of them runs.
ui::Panel* ColouredPanel(ui::Form& f, const std::string& name, int left, int top, int width, int height,
                         ui::Color colour) {
  auto* p = f.Make<ui::Panel>(&f, name, left, top, width, height);
  p->Color = colour;
  p->BevelOuter = ui::Bevel::Lowered;
  return p;
}

// Bold by default; the running text of the result rows passes 0 for a regular face.
ui::Label* White(ui::Form& f, ui::Control* parent, const std::string& name, int left, int top, const std::string& text,
                 unsigned style = ui::fsBold) {
  return kit::MakeLabel(f, parent, name, left, top, text, kit::MakeFont(8, style, ui::clWhite));
}

// Starts at "0" in a fixed width, so a longer number does not push the text that follows it on the
// row.
ui::Label* Value(ui::Form& f, ui::Control* parent, const std::string& name, int left, int top, int width) {
  auto* l = kit::MakeFixedLabel(f, parent, name, left, top, width, 13, "0", kit::MakeFont(8, ui::fsBold, ui::clYellow));
  return l;
}

}  // namespace

void GroupStatsWindow::BuildLayout() {
  ui::Form& f = *this;
  // The names are set before the panel is built because its controls are created under them;
  // fields not set here keep the defaults of Names.
  DrawBrowserPanel::Names names;
  names.contestCaption = "Label14";
  names.slash = "Label16";
  names.searchCaption = "Label32";
  names.refreshButton = "SpeedButton1";
  BuildDrawBrowser(
      this, 8, 8, [this] { MarkHits(); }, names);
  // The panel's refresh button is named "SpeedButton1" here but sits in the base member
  // SpeedButton3. The qualifier is needed because this window's own SpeedButton3 is the print
  // button, created further down.
  SpeedButton1 = DrawBrowserPanel::SpeedButton3;

  // Group and interval.
  ui::Panel* choice = ColouredPanel(f, "Panel8", 224, 8, 407, 150, ui::clGreen);
  MakeShadowedCaption(f, choice, "Label47", "Label12", "Scegli il Gruppo e l'Intervallo da Analizzare", 4, 4, 399, 10,
                      ui::clAqua);
  White(f, choice, "Label48", 8, 34, "GRUPPO:");
  std::vector<std::string> groupNames;
  for (const auto& g : Catalogue()) groupNames.push_back(g.name);
  ComboBox12 = kit::MakeCombo(f, choice, "ComboBox12", 96, 30, 210, groupNames, groupNames.front());
  ComboBox12->OnChange = [this] { ComboBox12Change(); };
  White(f, choice, "Label33", 8, 62, "INTERVALLO:");
  ComboBox8 = kit::MakeCombo(f, choice, "ComboBox8", 96, 58, 90, {}, "");
  ComboBox8->OnChange = [this] { ComboBox8Change(); };
  // All intervals of a catalogue are padded to the same length, so the first one tells whether the
  // window needs ten cells or six. The catalogue and its first group must not be empty.
  const int slots = Catalogue().front().intervals.front().numbers.size() == groups::kGroupSlots
                        ? groups::kGroupSlots
                        : groups::kCinqSestSlots;
  for (int k = 0; k < slots; ++k) {
    auto* l = kit::MakeFixedLabel(f, choice, "i" + std::to_string(k + 1), 8 + k * 26, 90, 23, 21, "",
                                  kit::MakeFont(10, ui::fsBold, ui::clAqua), ui::Alignment::Center);
    l->Color = ui::clPurple;
    // The cell needs its own colour and an opaque background for the purple to show on the green
    // panel.
    l->ParentColor = false;
    l->Transparent = false;
    i.push_back(l);
    // One invisible box goes with each cell, at the same index in `hidden` as the label in `i`:
    // Edit9 belongs to i1, and Edit18 to i10 when there are ten.
    auto* e = Make<ui::Edit>(this, "Edit" + std::to_string(9 + k), 0, 0, 20, 21);
    e->Visible = false;
    hidden.push_back(e);
  }
  button1 = Make<ui::Button>(choice, "button1", 8, 118, 90, 25);
  button1->Caption = "Cerca";
  button1->OnClick = [this] { button1Click(); };
  Animate1 = Make<ui::Animate>(choice, "Animate1", 104, 116, 36, 29);
  Animate1->Clip = "FindFile";
  Animate1->Visible = false;
  BitBtn5 = kit::MakeHelpButton(f, choice, "BitBtn5", 372, 118, 25, 25);
  BitBtn5->OnClick = [this] { BitBtn5Click(); };

  // Range.
  auto* rangePanel = Make<ui::Panel>(this, "Panel2", 224, 162, 407, 52);
  const kit::RangeBoxes range =
      kit::MakeRangeBoxes(f, rangePanel,
                          {.from = {"ComboBox6", 210, 4, 130},
                           .to = {"ComboBox7", 210, 27, 108},
                           .fromCaption = {"Label29", 8, 8, "Effettua il calcolo dalla estrazione"},
                           .toCaption = {"Label30", 8, 31, "alla estrazione"}});
  ComboBox6 = range.from;
  ComboBox7 = range.to;
  ComboBox7->SetText("0");
  UpDown1 = Make<ui::UpDown>(rangePanel, "UpDown1", 320, 27, 17, 21);
  // With no associated control the arrows write into no box themselves; the handler below copies
  // the position into ComboBox7.
  UpDown1->Associate = nullptr;
  UpDown1->Enabled = false;
  UpDown1->Hint = "Clicca sulle freccette per spostarti di estrazione";
  UpDown1->OnArrow = [this](ui::UpDownButton) {
    // An arrow at a bound leaves the position as it was and runs nothing.
    if (UpDown1->Position == upDownAt_) return;
    // upDownAt_ holds the last position acted upon. Code that moves Position by other means has to
    // update it too, or the next arrow is compared with an old value.
    upDownAt_ = UpDown1->Position;
    // The box gets the new number first, so that UpDown1Click already finds it there.
    ComboBox7->SetText(std::to_string(UpDown1->Position));
    UpDown1Click();
  };

  // Results.
  ui::Panel* results = ColouredPanel(f, "Panel3", 224, 218, 407, 344, ui::clMaroon);
  // The heading is two labels, the shadow and the text above it; both are kept, since a new text
  // has to go into both.
  auto heading =
      MakeShadowedCaption(f, results, "Label34", "Label2", "I Risultati della Ricerca", 4, 4, 399, 10, ui::clYellow);
  Label34 = heading.first;
  Label2 = heading.second;
  struct Row {
    const char *shade, *top, *header, *came, *cameText, *count, *what, *whatText, *delayCaption, *delay, *freqCaption,
        *freq, *list;
  };
  // The row order is the class index: 0 is three numbers, 3 is six. The arrays and the named
  // members set after the loop rely on it. The control names follow no pattern, so they are listed
  // and not built from the index.
  const Row rows[groups::kGroupClassCount] = {
      {"Label5", "Label7", "TRE", "Label39", "Sono usciti ", "trea", "Label40", "Tre nelle seguenti estrazioni",
       "Label49", "rit", "Label51", "freq", "ComboBox1"},
      {"Label8", "Label9", "QUATTRO", "Label41", "Sono usciti", "quattroa", "Label42",
       "Quatro nelle seguenti estrazioni", "Label53", "rit2", "Label55", "freq2", "ComboBox2"},
      {"Label10", "Label11", "CINQUE", "Label43", "Sono usciti", "cinquea", "Label44",
       "Cinque nelle seguenti estrazioni", "Label57", "rit3", "Label59", "freq3", "ComboBox3"},
      {"Label3", "Label4", "SEI", "Label45", "Sono usciti ", "seia", "Label46", "Sei nelle seguenti estrazioni",
       "Label61", "rit4", "Label63", "freq4", "ComboBox4"},
  };
  for (int c = 0; c < groups::kGroupClassCount; ++c) {
    // Rows are 78 apart, starting at 30, 108, 186 and 264; the last line of the fourth begins at
    // 310, inside the panel's 344.
    const int y = 30 + c * 78;
    MakeShadowedCaption(f, results, rows[c].shade, rows[c].top, rows[c].header, 8, y, 120, 9, ui::clAqua);
    cameOut_[c] = White(f, results, rows[c].came, 8, y + 24, rows[c].cameText, 0);
    counts_[c] = Value(f, results, rows[c].count, 76, y + 24, 40);
    White(f, results, rows[c].what, 118, y + 24, rows[c].whatText, 0);
    lists_[c] = kit::MakeCombo(f, results, rows[c].list, 300, y + 20, 100, {}, "");
    // There are no hits to choose from until a search has run, so each list starts empty and
    // disabled.
    lists_[c]->Enabled = false;
    WatchHitList(lists_[c]);
    White(f, results, rows[c].delayCaption, 8, y + 46, "Il ritardo attuale e' ", 0);
    delays_[c] = Value(f, results, rows[c].delay, 126, y + 46, 40);
    White(f, results, rows[c].freqCaption, 170, y + 46, "la frequenza e' ", 0);
    freqs_[c] = Value(f, results, rows[c].freq, 258, y + 46, 40);
  }
  // These members point to the same controls as the arrays, so a change through either shows in
  // both. They can be set only after the loop has created the controls.
  trea = counts_[0], quattroa = counts_[1], cinquea = counts_[2], seia = counts_[3];
  rit = delays_[0], rit2 = delays_[1], rit3 = delays_[2], rit4 = delays_[3];
  freq = freqs_[0], freq2 = freqs_[1], freq3 = freqs_[2], freq4 = freqs_[3];
  ComboBox1 = lists_[0], ComboBox2 = lists_[1], ComboBox3 = lists_[2], ComboBox4 = lists_[3];

  // Print.
  ui::Panel* print = ColouredPanel(f, "Panel5", 8, 280, 209, 150, ui::clOlive);
  White(f, print, "Label17", 8, 6, "Stampa i Dati Riguradanti:");
  auto silver = [&](const std::string& name, int top, const std::string& text) {
    return kit::MakeFixedLabel(f, print, name, 8, top, 193, 13, text, kit::MakeFont(8, ui::fsBold, ui::clSilver));
  };
  Label13 = silver("Label13", 28, "Stampa non");
  Label15 = silver("Label15", 44, "Disponibile al Momento");
  SpeedButton3 = Make<ui::SpeedButton>(print, "SpeedButton3", 8, 64, 193, 28);
  SpeedButton3->Caption = "Stampa";
  kit::SetHint(*SpeedButton3, "Stampa");
  // Starts disabled, in line with the two captions above that say printing is not available yet.
  SpeedButton3->Enabled = false;
  SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
  Label19 = silver("Label19", 102, "Calcolati dall'Estrazione xxxx");
  Label21 = silver("Label21", 120, "all'Estrazione xxxx");

  // Best intervals.
  ui::Panel* best = ColouredPanel(f, "Panel9", 8, 436, 209, 126, ui::clNavy);
  MakeShadowedCaption(f, best, "Label64", "Label60", "I Migliori Intervalli", 4, 8, 201, 10, ui::clAqua);
  MakeShadowedCaption(f, best, "Label65", "Label62", "fra Tutti i Gruppi", 4, 32, 201, 10, ui::clAqua);
  // The result windows without a group selector click this button to repeat their run.
  BitBtn8 = kit::MakeBitBtn(f, best, "BitBtn8", 40, 70, 129, 30, "Il Migliore");
  BitBtn8->OnClick = [this] { BitBtn8Click(); };

  // Ranking.
  ui::Panel* ranking = ColouredPanel(f, "Panel6", 8, 566, 623, 64, ui::clGreen);
  auto shadowedWhite = [&](const std::string& shade, const std::string& top, const std::string& text, int left, int y,
                           int width) {
    MakeShadowedCaption(f, ranking, shade, top, text, left, y, width, 8, ui::clNavy);
  };
  shadowedWhite("Label35", "Label69", "MOSTRA TUTTI GLI", 4, 8, 130);
  shadowedWhite("Label37", "Label68", "INTERVALLI IN ORDINE DI", 136, 8, 170);
  // The result windows write "Ritardo" or "Sortite" here, and "Tre" or "Quattro" into ComboBox11,
  // so the entries must keep exactly these spellings.
  ComboBox10 = kit::MakeCombo(f, ranking, "ComboBox10", 308, 4, 80, {"Ritardo", "Sortite"}, "Ritardo");
  shadowedWhite("Label38", "Label70", "DI", 388, 8, 24);
  ComboBox11 = kit::MakeCombo(f, ranking, "ComboBox11", 414, 4, 80, {"Tre", "Quattro"}, "Tre");
  shadowedWhite("Label36", "Label67", "DEL GRUPPO:", 4, 34, 130);
  // Starts with the first group, the one ComboBox12 also shows at the start; Label58 in the export
  // panel does the same.
  Label50 = kit::MakeFixedLabel(f, ranking, "Label50", 136, 34, 240, 13, Catalogue().front().name,
                                kit::MakeFont(8, ui::fsBold, ui::clYellow));
  // The two flags are independent. Where one is set, its selector runs the same handler as a newly
  // chosen interval; where it is not, a change starts nothing by itself.
  if (kind_.keySelectorRefreshes) ComboBox10->OnChange = [this] { ComboBox8Change(); };
  if (kind_.classSelectorRefreshes) ComboBox11->OnChange = [this] { ComboBox8Change(); };
  // The ranking result windows click this button after copying their selectors into this window.
  BitBtn6 = kit::MakeBitBtn(f, ranking, "BitBtn6", 510, 4, 105, 44, "Vai");
  BitBtn6->OnClick = [this] { BitBtn6Click(); };
  ProgressBar1 = Make<ui::ProgressBar>(ranking, "ProgressBar1", 380, 52, 120, 8);
  ProgressBar1->Smooth = true;
  ProgressBar1->Step = 1;

  // Exports.
  ui::Panel* exports = ColouredPanel(f, "Panel7", 8, 634, 623, 84, ui::clMaroon);
  MakeShadowedCaption(f, exports, "Label52", "Label1", "ESPORTA L'INTERVALLO", 4, 8, 200, 9, ui::clAqua);
  Label54 = kit::MakeFixedLabel(f, exports, "Label54", 8, 28, 196, 13, "", kit::MakeFont(8, ui::fsBold, ui::clYellow),
                                ui::Alignment::Center);
  MakeShadowedCaption(f, exports, "Label56", "Label66", "DEL GRUPPO:", 4, 46, 200, 9, ui::clAqua);
  Label58 = kit::MakeFixedLabel(f, exports, "Label58", 8, 66, 196, 13, Catalogue().front().name,
                                kit::MakeFont(8, ui::fsBold, ui::clYellow), ui::Alignment::Center);
  const char* exportNames[3] = {"BitBtn13", "BitBtn7", "BitBtn9"};
  const char* exportCaptions[3] = {"Esporta l'Intervallo a \"Crea il Tuo Sistema Ridotto\"",
                                   "Esporta l'Intervallo a \"Sistemi in Sestine\"",
                                   "Esporta l'Intervallo a \"MemoranduM\""};
  // Holds the addresses of the members, so the loop can store each new button in the right one.
  ui::BitBtn** exportButtons[3] = {&BitBtn13, &BitBtn7, &BitBtn9};
  // The cinquine and sestine window stacks the same three buttons the other way round.
  for (int k = 0; k < 3; ++k) {
    // Only the position is reversed: each button keeps its name, caption and member. With
    // sestineDirect, BitBtn13 moves from top 4 to 56 and BitBtn9 from 56 to 4, while BitBtn7 stays
    // at 30.
    const int row = kind_.sestineDirect ? 2 - k : k;
    *exportButtons[k] = kit::MakeBitBtn(f, exports, exportNames[k], 214, 4 + row * 26, 401, 24, exportCaptions[k]);
  }
  // The handlers are attached after the loop, because the three members are set only there.
  BitBtn13->OnClick = [this] { BitBtn13Click(); };
  BitBtn7->OnClick = [this] { BitBtn7Click(); };
  BitBtn9->OnClick = [this] { BitBtn9Click(); };
}
