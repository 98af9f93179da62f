// The dream book window's controls, placed as the program draws them.
#include <string>

#include "personal/dream_book_window.h"

namespace {

constexpr const char* kDreamHint = "Clicca per salvare il numero ";

ui::Label* PanelTitle(ui::Form& form, ui::Control* panel, const std::string& name, const std::string& text) {
  auto* title = form.Make<ui::Label>(panel, name, 8, 5, panel->Width - 40, 16);
  title->Caption = text;
  title->AutoSize = false;
  title->Font.Size = 10;
  title->Font.Style = ui::fsBold;
  title->Font.Color = ui::clNavy;
  return title;
}

ui::Image* TipImage(ui::Form& form, ui::Control* panel, const std::string& name, const std::string& hint) {
  auto* tip = form.Make<ui::Image>(panel, name, panel->Width - 28, 3, 22, 22);
  tip->Picture = "tip";
  tip->Hint = hint;
  tip->ShowHint = true;
  tip->Cursor = ui::Cursor::HandPoint;
  tip->Visible = false;
  return tip;
}

// One of the 64 number labels: bold red on yellow, centred, hidden while empty.
ui::Label* NumberLabel(ui::Form& form, ui::Control* panel, const std::string& name, int k) {
  const int row = (k - 1) / 8;
  const int col = (k - 1) % 8;
  auto* label = form.Make<ui::Label>(panel, name, 10 + col * 39, 28 + row * 25, 34, 21);
  label->AutoSize = false;
  label->Alignment = ui::Alignment::Center;
  label->ParentColor = false;
  label->Color = ui::clYellow;
  label->Font.Size = 10;
  label->Font.Style = ui::fsBold;
  label->Font.Color = ui::clRed;
  label->ShowHint = true;
  label->Visible = false;
  return label;
}

ui::Label* Warning(ui::Form& form, ui::Control* panel, const std::string& name, const std::string& text) {
  auto* warning = form.Make<ui::Label>(panel, name, 10, 130, panel->Width - 20, 14);
  warning->Caption = text;
  warning->AutoSize = false;
  warning->Font.Color = ui::clRed;
  warning->Visible = false;
  return warning;
}

}  // namespace

void TForm61::BuildLayout() {
  auto* wordPanel = Make<ui::Panel>(this, "Panel1", 8, 8, 336, 118);
  PanelTitle(*this, wordPanel, "Label1", "Scrivi Cosa Hai Sognato");
  auto* prompt = Make<ui::Label>(wordPanel, "Label2", 10, 28, 316, 14);
  prompt->Caption = "Hai Sognato di.... o  Hai Sognato un/il...";
  prompt->AutoSize = false;
  SpeedButton1 = Make<ui::SpeedButton>(wordPanel, "SpeedButton1", wordPanel->Width - 28, 3, 22, 22);
  SpeedButton1->Caption = "?";
  SpeedButton1->Flat = true;
  SpeedButton1->Hint = "Help";
  SpeedButton1->ShowHint = true;
  SpeedButton1->Font.Style = ui::fsBold;
  SpeedButton1->Font.Color = ui::clNavy;
  Edit1 = Make<ui::Edit>(wordPanel, "Edit1", 10, 48, 196, 26);
  Edit1->Font.Size = 11;
  BitBtn1 = Make<ui::BitBtn>(wordPanel, "BitBtn1", 214, 46, 112, 30);
  BitBtn1->Caption = "Cerca Numeri";
  BitBtn1->Glyph = "find";
  ProgressBar1 = Make<ui::ProgressBar>(wordPanel, "ProgressBar1", 10, 86, 316, 16);
  ProgressBar1->Max = 16000;
  ProgressBar1->Smooth = true;

  auto* dreamPanel = Make<ui::Panel>(this, "Panel2", 8, 132, 336, 152);
  PanelTitle(*this, dreamPanel, "Label4", "I Numeri del Sogno");
  Image80 = TipImage(*this, dreamPanel, "Image80",
                     "TIP: Clicca con il mouse sui numeri del sogno per inserirli tra i numeri salvati.");
  for (int k = 1; k <= 32; ++k) {
    ui::Label* label = NumberLabel(*this, dreamPanel, "p" + std::to_string(k), k);
    label->Hint = kDreamHint;
    label->OnClick = [this, k] { pClick(k); };
    p_[static_cast<std::size_t>(k - 1)] = label;
  }
  Label41 = Warning(*this, dreamPanel, "Label41", "* Ci sono troppi numeri, non posso visualizzarli tutti");

  auto* savedPanel = Make<ui::Panel>(this, "Panel3", 8, 290, 336, 152);
  PanelTitle(*this, savedPanel, "Label5", "I Numeri Salvati");
  Image81 = TipImage(*this, savedPanel, "Image81", "TIP: Clicca con il mouse sui numeri salvati per rimuoverli.");
  for (int k = 1; k <= 32; ++k) {
    ui::Label* label = NumberLabel(*this, savedPanel, "s" + std::to_string(k), k);
    label->OnClick = [this, k] { sClick(k); };
    s_[static_cast<std::size_t>(k - 1)] = label;
  }
  Label3 = Warning(*this, savedPanel, "Label3", "* Impossibile salvare il numero, libera degli spazi.");

  esporta = Make<ui::BitBtn>(this, "esporta", 8, 450, 336, 30);
  esporta->Caption = "Esporta i Numeri Salvati a \"MemoranduM\"";
  esporta->Enabled = false;

  RichEdit1 = Make<ui::RichEdit>(this, "RichEdit1", 352, 8, 440, 396);
  RichEdit1->ReadOnly = true;
  RichEdit1->ScrollBars = true;
  RichEdit1->WordWrap = true;
  RichEdit1->PlainText = false;
  RichEdit1->Font.Name = "Arial";
  RichEdit1->Font.Size = 10;
  RichEdit1->Font.Color = ui::clBlack;

  Edit2 = Make<ui::Edit>(this, "Edit2", 352, 414, 220, 26);
  Edit2->Font.Size = 10;
  Edit2->Enabled = false;
  BitBtn4 = Make<ui::BitBtn>(this, "BitBtn4", 580, 412, 212, 30);
  BitBtn4->Caption = "Cerca Parola Chiave";
  BitBtn4->Hint = "Cerca tra i risultati";
  BitBtn4->ShowHint = true;
  BitBtn4->Enabled = false;

  BitBtn5 = Make<ui::BitBtn>(this, "BitBtn5", 352, 450, 142, 30);
  BitBtn5->Caption = "Stampa Risultati";
  BitBtn5->Glyph = "print";
  BitBtn5->Enabled = false;
  BitBtn3 = Make<ui::BitBtn>(this, "BitBtn3", 502, 450, 142, 30);
  BitBtn3->Caption = "Pulisci Tutto";
  BitBtn3->Enabled = false;
  BitBtn2 = Make<ui::BitBtn>(this, "BitBtn2", 652, 450, 140, 30);
  BitBtn2->Caption = "Chiudi";
  BitBtn2->Kind = ui::BitBtnKind::Close;

  parolatua = Make<ui::Edit>(this, "parolatua", 0, 0, 0, 0);
  parola = Make<ui::Edit>(this, "parola", 0, 0, 0, 0);
  frase = Make<ui::Edit>(this, "frase", 0, 0, 0, 0);
  Memo1 = Make<ui::Memo>(this, "Memo1", 0, 0, 0, 0);
  for (ui::Control* hidden : {static_cast<ui::Control*>(parolatua), static_cast<ui::Control*>(parola),
                              static_cast<ui::Control*>(frase), static_cast<ui::Control*>(Memo1)}) {
    hidden->Visible = false;
  }
}
