// The main window: draw viewer, navigation, statistics of the 90 numbers and the openers of every window.
#include "mainwindow/main_window.h"

#include "app/app.h"

TForm1::TForm1(App& app) : ui::Form(app.ctx, "TForm1", "Form1"), app_(app) {
  Caption = "Zandoria";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
  SetBounds(0, 0, 800, 600);
  PageControl1 = Make<ui::PageControl>(this, "PageControl1", 0, 0, 792, 573);
  TabSheet1 = Make<ui::TabSheet>(PageControl1, "TabSheet1", 4, 24, 784, 545);
  TabSheet1->Caption = "Estrazioni";
  TabSheet2 = Make<ui::TabSheet>(PageControl1, "TabSheet2", 4, 24, 784, 545);
  TabSheet2->Caption = "Analisi e Statistiche";
  TabSheet3 = Make<ui::TabSheet>(PageControl1, "TabSheet3", 4, 24, 784, 545);
  TabSheet3->Caption = "Ritardi e Frequenze";
  TabSheet4 = Make<ui::TabSheet>(PageControl1, "TabSheet4", 4, 24, 784, 545);
  TabSheet4->Caption = "Software Lotto";

  Panel12 = Make<ui::Panel>(TabSheet1, "Panel12", 8, 8, 460, 150);
  ui::Edit** numbers[] = {&numer1, &numer2, &numer3, &numer4, &numer5, &numer6, &numer7};
  for (int i = 0; i < 7; ++i) {
    *numbers[i] = Make<ui::Edit>(Panel12, "numer" + std::to_string(i + 1), 10 + i * 50 + (i == 6 ? 20 : 0), 40, 40, 24);
    (*numbers[i])->SetText("22");
  }
  tot = Make<ui::Label>(Panel12, "tot", 200, 10, 40, 16);
  tot->Caption = "tot";
  concorso = Make<ui::Label>(Panel12, "concorso", 80, 80, 30, 16);
  concorso->Caption = "999";
  annoconcorso = Make<ui::Label>(Panel12, "annoconcorso", 120, 80, 40, 16);
  annoconcorso->Caption = "2007";
  giornoo = Make<ui::Label>(Panel12, "giornoo", 200, 80, 70, 16);
  giornoo->Caption = "_______";
  gg = Make<ui::Label>(Panel12, "gg", 280, 80, 20, 16);
  gg->Caption = "___";
  mm = Make<ui::Label>(Panel12, "mm", 305, 80, 20, 16);
  mm->Caption = "___";
  aa = Make<ui::Label>(Panel12, "aa", 330, 80, 40, 16);
  aa->Caption = "___";
  BitBtn1 = Make<ui::BitBtn>(Panel12, "BitBtn1", 10, 110, 90, 25);
  BitBtn1->Caption = "Indietro";
  BitBtn2 = Make<ui::BitBtn>(Panel12, "BitBtn2", 110, 110, 90, 25);
  BitBtn2->Caption = "Avanti";
  BitBtn3 = Make<ui::BitBtn>(Panel12, "BitBtn3", 210, 110, 90, 25);
  BitBtn3->Caption = "1° Estrazione";
  BitBtn4 = Make<ui::BitBtn>(Panel12, "BitBtn4", 310, 110, 90, 25);
  BitBtn4->Caption = "Ultima Estraz.";
  Panel3 = Make<ui::Panel>(TabSheet1, "Panel3", 8, 170, 460, 80);
  Edit7 = Make<ui::Edit>(Panel3, "Edit7", 130, 10, 60, 21);
  SpeedButton3 = Make<ui::SpeedButton>(Panel3, "SpeedButton3", 195, 10, 23, 22);
  SpeedButton3->Hint = "Aggiorna";
  SpeedButton3->Visible = false;

  BuildStatisticsPage();
}

void TForm1::ShowDraw() {}
