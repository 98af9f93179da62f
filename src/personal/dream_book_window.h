// The dream book window "Zandoria - La Cabala dei Sogni": a dream word looked up in "cabala.dat",
// its dream numbers, the saved numbers and their export, the keyword search and the printed results.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/ui.h"

class App;

class TForm61 : public ui::Form {
 public:
  explicit TForm61(App& app);

  ui::Edit* Edit1;           // the dream word
  ui::BitBtn* BitBtn1;       // "Cerca Numeri"
  ui::BitBtn* SpeedButton1;  // help
  ui::ProgressBar* ProgressBar1;
  ui::RichEdit* RichEdit1;  // the results
  ui::Edit* Edit2;          // the keyword
  ui::BitBtn* BitBtn4;      // "Cerca Parola Chiave"
  ui::BitBtn* BitBtn5;      // "Stampa Risultati"
  ui::BitBtn* BitBtn3;      // "Pulisci Tutto"
  ui::BitBtn* BitBtn2;      // "Chiudi"
  ui::BitBtn* esporta;      // export of the saved numbers to the memorandum
  ui::Label* Label41;       // too many dream numbers
  ui::Label* Label3;        // no free saved slot
  ui::Image* Image80;       // tip of the dream numbers
  ui::Image* Image81;       // tip of the saved numbers
  ui::Edit* parolatua;      // hidden: the word looked up
  ui::Edit* parola;         // hidden: the book line being examined
  ui::Edit* frase;          // hidden: the shown text or results line being worked on
  ui::Memo* Memo1;          // hidden: the tokens of the last extraction

  // Dream number k (1..32) and saved number k (1..32).
  ui::Label* p(int k) const { return p_[static_cast<std::size_t>(k - 1)]; }
  ui::Label* s(int k) const { return s_[static_cast<std::size_t>(k - 1)]; }

  // The keyword of the last search that found it; its marks are removed by the next search.
  const std::string& DreamKeyword() const { return dreamKeyword_; }

  void BitBtn1Click();
  void BitBtn3Click();
  void BitBtn4Click();
  void BitBtn5Click();
  void esportaClick();
  void pClick(int k);
  void sClick(int k);
  void Edit1Change();
  void RichEdit1Change();

 private:
  void BuildLayout();
  void CapitaliseDreamWord();
  void ShowResults(const std::vector<std::string>& paragraphs, const std::vector<bool>& isWord);
  void ExtractDreamNumbers();
  void ClearDreamNumbers();
  void UpdateDreamNumbersTip();
  void SaveDreamNumber(const std::string& number);
  void UpdateSavedNumbersControls();
  void UpdateClearAllButton();
  void ClearSavedDreamNumbers();
  void HighlightKeyword();
  // Writes the results again from `paragraphs_` and `fonts_`, piece by piece in their fonts.
  void RenderResults();
  std::vector<std::string> SavedNumbers() const;

  App& app_;
  std::array<ui::Label*, 32> p_{};
  std::array<ui::Label*, 32> s_{};
  std::string dreamKeyword_;
  // The results as paragraphs with the font of each byte, so that marks can be set and taken back.
  std::vector<std::string> paragraphs_;
  std::vector<std::vector<ui::Font>> fonts_;
};
