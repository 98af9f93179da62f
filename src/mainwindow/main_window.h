// The main window: draw viewer, navigation, statistics of the 90 numbers and the openers of every window.
#pragma once

#include <array>

#include "ui/ui.h"
#include "windowkit/draw_hand_over.h"

class App;

class TForm1 : public ui::Form {
 public:
  explicit TForm1(App& app);

  // Shows draw ShownDraw in the viewer fields; a draw outside the table leaves them as they are.
  void ShowDraw();

  ui::PageControl* PageControl1;
  ui::TabSheet* TabSheet1;  // "Estrazioni"
  ui::TabSheet* TabSheet2;  // "Analisi e Statistiche"
  ui::TabSheet* TabSheet3;  // "Ritardi e Frequenze"
  ui::TabSheet* TabSheet4;  // "Software Lotto"

  // The viewer's fields, which every window that opens on the shown draw copies.
  ShownDrawFields ViewerFields() const {
    return {{numer1, numer2, numer3, numer4, numer5, numer6, numer7, tot, concorso, annoconcorso, giornoo, gg, mm, aa}};
  }

  // The viewer: the shown draw, copied by every window that opens on it.
  ui::Panel* Panel12;
  ui::Edit* numer1;
  ui::Edit* numer2;
  ui::Edit* numer3;
  ui::Edit* numer4;
  ui::Edit* numer5;
  ui::Edit* numer6;
  ui::Edit* numer7;  // the Jolly
  ui::Label* tot;
  ui::Label* concorso;
  ui::Label* annoconcorso;
  ui::Label* giornoo;
  ui::Label* gg;
  ui::Label* mm;
  ui::Label* aa;
  ui::BitBtn* BitBtn1;  // "Indietro"
  ui::BitBtn* BitBtn2;  // "Avanti"
  ui::BitBtn* BitBtn3;  // "1° Estrazione"
  ui::BitBtn* BitBtn4;  // "Ultima Estraz."
  ui::Panel* Panel3;
  ui::Edit* Edit7;                // search field
  ui::SpeedButton* SpeedButton3;  // "Aggiorna"

  ui::SpeedButton* SpeedButton1;  // print of the shown draw
  ui::Image* Image21;             // viewer logo
  ui::BitBtn* BitBtn27;           // help of the search and moves
  ui::Edit* Edit8;                // step of the moves
  ui::BitBtn* BitBtn6;            // move back by Edit8 draws
  ui::BitBtn* BitBtn7;            // move forward by Edit8 draws

  // Lucky numbers, drawn at start: red labels with yellow copies on top.
  ui::Panel* Panel1;
  ui::Image* Image6;
  std::array<ui::Label*, 6> fortuna{};   // fortuna1..fortuna6
  std::array<ui::Label*, 6> fortunab{};  // fortunab1..fortunab6

  // Adding, correcting and downloading draws.
  ui::Panel* PanelUpdate;
  ui::BitBtn* BitBtn12;  // "Aggiungi Estrazione"
  ui::BitBtn* BitBtn26;  // "Modifica Estrazione"
  ui::BitBtn* BitBtn73;  // "Aggiornamento Rapido"
  ui::BitBtn* BitBtn28;  // help of these three

  // Feature-window buttons of the page "Estrazioni".
  ui::BitBtn* BitBtn29;
  ui::BitBtn* BitBtn38;
  ui::BitBtn* BitBtn40;
  ui::BitBtn* BitBtn46;
  ui::BitBtn* BitBtn68;
  ui::BitBtn* BitBtn23;
  ui::BitBtn* BitBtn66;
  ui::BitBtn* BitBtn24;
  ui::BitBtn* BitBtn22;
  ui::BitBtn* BitBtn19;
  ui::BitBtn* BitBtn48;
  ui::BitBtn* BitBtn30;
  ui::BitBtn* BitBtn31;
  ui::BitBtn* BitBtn32;
  ui::BitBtn* BitBtn60;
  ui::BitBtn* BitBtn70;
  ui::BitBtn* BitBtn50;
  ui::BitBtn* BitBtn49;
  ui::BitBtn* BitBtn63;
  ui::BitBtn* BitBtn52;
  ui::BitBtn* BitBtn64;
  ui::BitBtn* BitBtn65;
  ui::Image* Image11;  // logos of the program's site
  ui::Image* Image1;
  ui::Panel* Panel5;  // footer
  ui::Label* LabelFooter;

  // Feature-window buttons of the page "Analisi e Statistiche".
  ui::BitBtn* BitBtn9;
  ui::BitBtn* BitBtn10;
  ui::BitBtn* BitBtn11;
  ui::BitBtn* BitBtn15;
  ui::BitBtn* BitBtn16;
  ui::BitBtn* BitBtn17;
  ui::BitBtn* BitBtn34;
  ui::BitBtn* BitBtn69;
  ui::BitBtn* BitBtn67;
  ui::BitBtn* BitBtn62;
  ui::BitBtn* BitBtn51;

  // Feature-window buttons of the page "Ritardi e Frequenze" (its right half).
  ui::BitBtn* BitBtn36;
  ui::BitBtn* BitBtn39;
  ui::BitBtn* BitBtn41;
  ui::BitBtn* BitBtn43;

  // The page "Software Lotto".
  ui::Image* ImageSoftware;
  ui::Image* Image24;
  ui::Image* Image25;
  ui::Image* Image26;
  ui::Image* Image27;

  // The main menu; items that only click a button are wired to that button.
  ui::MainMenu* MainMenu1;
  ui::MenuItem* File1;
  ui::MenuItem* Chiudi1;
  ui::MenuItem* Sistemi1;
  ui::MenuItem* SistemiinSestine1;
  ui::MenuItem* CreailTuoSistemaRidotto1;
  ui::MenuItem* Cruciverba1;
  ui::MenuItem* Memorandum1;
  ui::MenuItem* Metodi1;
  ui::MenuItem* Metododelledistanze1;
  ui::MenuItem* Imiglioridellasettimana1;
  ui::MenuItem* IlMetododelGenio1;
  ui::MenuItem* MetodoAstrale1;
  ui::MenuItem* N7MetodiCabalistici1;
  ui::MenuItem* IMetodidellaFortuna1;
  ui::MenuItem* CreailTuoMetodo1;
  ui::MenuItem* Utility1;
  ui::MenuItem* LaCabaladeiSogni1;
  ui::MenuItem* INumeridelBioritmo1;
  ui::MenuItem* ControllaseHaiVinto1;
  ui::MenuItem* TrovaRisultatiIncrociati1;
  ui::MenuItem* NumeriSpia1;
  ui::MenuItem* Piramidazioni1;
  ui::MenuItem* Ciclometria1;
  ui::MenuItem* Memorandum2;
  ui::MenuItem* AggiornamentoEstr1;
  ui::MenuItem* AggiungiEstrazione1;
  ui::MenuItem* ImportaUltimaEstrazione1;
  ui::MenuItem* Aiuto1;
  ui::MenuItem* Info1;
  ui::MenuItem* ChiSiamo1;
  ui::MenuItem* VisitailSito1;
  ui::MenuItem* Regolamento1;

  // Start-up and program life.
  void FormShow();
  void DrawLuckyNumbers();
  void Chiudi1Click();
  void Regolamento1Click();
  void Aiuto1Click();
  void ChiSiamo1Click();
  void Image1Click();   // the logos, the footer and "Visita il Sito": the maker's site
  void Image24Click();  // the images of "Software Lotto": the maker's page of programs

  // Viewer and navigation.
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void BitBtn4Click();
  void Edit7Change();
  void SpeedButton3Click();
  void BitBtn6Click();
  void BitBtn7Click();
  void BitBtn27Click();
  void SpeedButton1Click();

  // Adding, correcting and downloading draws.
  void BitBtn12Click();
  void BitBtn26Click();
  void BitBtn28Click();
  void BitBtn73Click();

  // Feature-window openers.
  void BitBtn9Click();
  void BitBtn10Click();
  void BitBtn11Click();
  void BitBtn15Click();
  void BitBtn16Click();
  void BitBtn17Click();
  void BitBtn34Click();
  void BitBtn68Click();
  void BitBtn23Click();
  void BitBtn66Click();
  void BitBtn24Click();
  void BitBtn22Click();
  void BitBtn19Click();
  void BitBtn48Click();
  void BitBtn30Click();
  void BitBtn31Click();
  void BitBtn32Click();
  void BitBtn60Click();
  void BitBtn70Click();
  void BitBtn50Click();
  void BitBtn49Click();
  void BitBtn63Click();
  void BitBtn52Click();
  void BitBtn64Click();
  void BitBtn65Click();
  void Memorandum1Click();
  void Memorandum2Click();

  // The lucky numbers of this run, 1..90, in the order shown.
  std::array<int, 6> LuckyNumbers{};

 private:
  // Layout (main_window_layout.cpp).
  void BuildViewer();
  void BuildSearch();
  void BuildLuckyNumbers();
  void BuildUpdateButtons();
  void BuildDrawsPageOpeners();
  void BuildAnalysisPage();
  void BuildStatisticsPageOpeners();
  void BuildSoftwarePage();
  void BuildMenu();
  void WireHandlers();
  ui::BitBtn* MakeOpener(ui::Control* parent, const std::string& name, int left, int top, int width,
                         const std::string& caption);

  // The page "Ritardi e Frequenze": the statistics of the 90 numbers (main_window_statistics.cpp).
  void BuildStatisticsPage();

  // Statistics of the 90 numbers (main_window_statistics.cpp).
 public:
  ui::BitBtn* BitBtn5;          // "Ritardi dei 90 numeri"
  ui::BitBtn* BitBtn8;          // "Frequenze dei 90 numeri"
  ui::BitBtn* BitBtn14;         // "Calcola le Decine che Hanno Maggiore"
  ui::ComboBox* ComboBox10;     // the decades' criterion: "ritardo", "sortita", "frequenza"
  ui::ComboBox* ComboBox9;      // the decades' minimum count: "tre", "quattro", "cinque"
  ui::CheckBox* CheckBoxJolly;  // "Includi Numero Jolly"
  ui::ComboBox* ComboBox3;      // "Dalla Estrazione": first draw of the range
  ui::ComboBox* ComboBox4;      // "alla Estrazione": last draw of the range
  // Each fills its result window (Form2, Form3, Form30) and shows it unless SilentCompute is set
  // (the decades always show theirs). Every range computes: one with no draw in it gives zeros.
  void BitBtn5Click();
  void BitBtn8Click();
  void BitBtn14Click();
  // The decades' minimum count of the last run; an unknown word in ComboBox9 keeps it.
  int DecadeStatsThreshold = 0;

 private:
  void ReadStartSettings();
  bool HasDraws() const;
  // Puts the browser on draw `d` and shows it.
  void GoTo(int d);
  void MoveBy(bool forward);

  App& app_;
};
