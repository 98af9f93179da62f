// The dream book window: lookup, dream numbers, saved numbers, keyword search, report and help.
#include "personal/dream_book_window.h"

#include <algorithm>

#include "app/app.h"
#include "memorandum/memorandum_export.h"
#include "personal/dream_book.h"
#include "ui/convert.h"
#include "ui/text_file.h"
#include "windowkit/message_box.h"
#include "windowkit/report.h"

namespace {

// Looks up a dream word in the dream book and lets the user collect, print and export the numbers
// found with it. A lookup writes the paragraphs found to RichEdit1 and then reads the dream
// numbers back out of the shown lines, so the results must be written before the numbers are
// extracted. The keyword search changes only the stored fonts and has the whole text written again
// from them. An empty caption marks a free label in both number grids. Buttons and tips follow
// from those captions and texts, so code that changes them must refresh the controls afterwards.
constexpr const char* kCaption = "Zandoria - La Cabala dei Sogni";
constexpr const char* kNoWord =
    "Attenzione: inserire una parola nell'apposito spazio bianco prima di premere il pulsante \"Cerca Numeri\".";
constexpr const char* kOneWord =
    "Attenzione: non è possibile inserire più di una parola, inserisci una sola parola che descriva il tuo sogno e "
    "riprova.";
constexpr const char* kBlankKeyword = "Attenzione: la parola chiave non può essere fatta di soli spazi.";
constexpr const char* kDreamHint = "Clicca per salvare il numero ";
constexpr const char* kSavedHint = "Clicca per eliminare il numero ";
constexpr const char* kSender = "Cabala dei Sogni";
constexpr const char* kHelp =
    "Scopri il significato dei tuoi sogni e i numeri ad essi associati. Inserisci nell'apposito spazio bianco una "
    "parola che identifichi il tuo sogno e premi il pulsante \"Cerca Numeri\". Nella finestra di destra compariranno "
    "le spiegazioni riguardanti la parola da te immessa e i relativi numeri della cabala dei sogni. Se ci saranno "
    "troppi risultati potrai eseguire una ulteriore ricerca tra i risultati inserendo una parola chiave nello spazio "
    "bianco di destra e cliccando il pulsante \"Cerca Parola Chiave\", se il termine da te cercato sarà presente "
    "verrà evidenziato in blue. Nella finestra \"I Numeri del Sogno\" verranno mostrati tutti i numeri associati ai "
    "vari termini riscontrati nella ricerca, avrai quindi la possibilità di salvare i numeri che preferisci "
    "semplicemente cliccandoci sopra con il tasto sinistro del mouse. Una volta che avrai salvato un numero esso "
    "verrà inserito nella finestra di sinistra (in basso) \"I Numeri Salvati\". Potrai qundi esportare i numeri "
    "salvati in MemoranduM o anche rimuoverli semplicemente cliccandoci sopra con il tasto sinistro del mouse. "
    "Inoltre potrai stampare i risultati ottenuti da una ricerca tramite il pulsante \"Stampa Risultati\".";
constexpr const char* kTip =
    "In alcune pagine del programma troverai delle icone come questa, che contengono dei consigli su come usare al "
    "meglio le funzioni del programma. Ti basterà posizionarti con il mouse sull'immagine per poter visualizzare il "
    "consiglio contenuto nella TIP.";

}  // namespace

TForm61::TForm61(App& app) : ui::Form(app.ctx, "TForm61", "Form61"), app_(app) {
  Caption = kCaption;
  SetBounds(0, 0, 800, 488);
  Position = ui::Position::ScreenCenter;
  BorderStyle = ui::BorderStyle::Single;
  MaximizeBox = false;
  // The control pointers get no value in the class or in this constructor, so the handlers below
  // can be attached only after this call.
  BuildLayout();

  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn3->OnClick = [this] { BitBtn3Click(); };
  BitBtn4->OnClick = [this] { BitBtn4Click(); };
  BitBtn5->OnClick = [this] { BitBtn5Click(); };
  BitBtn2->OnClick = [this] { Close(); };
  esporta->OnClick = [this] { esportaClick(); };
  SpeedButton1->OnClick = [this] { ShowMessage(app_, kHelp); };
  Image80->OnClick = [this] { ShowMessage(app_, kTip); };
  Image81->OnClick = [this] { ShowMessage(app_, kTip); };
  Edit1->OnChange = [this] { Edit1Change(); };
  Edit2->OnChange = [this] { Edit1Change(); };
  RichEdit1->OnChange = [this] { RichEdit1Change(); };
  Edit1->OnKeyDown = [this](int key) {
    // Enter goes through the button's own click, so key and mouse take the same path.
    if (key == ui::KeyReturn) BitBtn1->Click();
  };
  Edit2->OnKeyDown = [this](int key) {
    if (key == ui::KeyReturn) BitBtn4->Click();
  };
}

// ---- lookup

void TForm61::BitBtn1Click() {
  if (Edit1->Text().empty()) {
    ShowMessage(app_, kNoWord);
    Edit1->SetFocus();
    return;
  }
  // One space anywhere is enough to refuse the entry: "casa " with a trailing space is turned down
  // like "casa bianca", and the field is emptied.
  if (Edit1->Text().find(' ') != std::string::npos) {
    ShowMessage(app_, kOneWord);
    Edit1->SetText("");
    Edit1->SetFocus();
    return;
  }
  CapitaliseDreamWord();
  // The results of the word before go first: a book that can't be read leaves them empty, and the
  // dream numbers as they were.
  ShowResults({}, {});
  frase->SetText("");
  const auto path = app_.DataFile("cabala.dat");
  const auto book = ui::ReadTextLines(path);
  if (!book) throw ui::Error("Impossibile aprire il libro dei sogni " + path.string());
  if (book->empty()) throw ui::Error("Il libro dei sogni " + path.string() + " è vuoto: nessuna parola da cercare.");
  // The check for an empty book above keeps this from becoming -1: a book of 500 lines gives 499,
  // a book of one line gives 0.
  ProgressBar1->Max = static_cast<int>(book->size()) - 1;
  ProgressBar1->Position = 0;
  std::vector<bool> isWord;
  // The lookup uses the capitalised word stored by CapitaliseDreamWord, and fills isWord with the
  // flags ShowResults needs to tell headings from explanations.
  const std::vector<std::string> paragraphs = LookUpDream(*book, parolatua->Text(), &isWord);
  ShowResults(paragraphs, isWord);
  // Reads the lines ShowResults has just written, so it can't be moved before that call.
  ExtractDreamNumbers();
  ProgressBar1->Position = 0;
}

void TForm61::CapitaliseDreamWord() {
  // The leading :: picks the free function. Without it the name would find this member, which
  // takes no argument.
  const std::string word = ::CapitaliseDreamWord(Edit1->Text());
  parolatua->SetText(word);
  Edit1->SetText(word);
}

// Replaces the stored paragraphs and gives each byte a font, then has them drawn. isWord must hold
// a flag for every paragraph, in the same order, since it is indexed without a check; two empty
// vectors clear the results.
void TForm61::ShowResults(const std::vector<std::string>& paragraphs, const std::vector<bool>& isWord) {
  paragraphs_ = paragraphs;
  fonts_.clear();
  std::size_t k = 0;
  // A copy of the area's font, so the heading keeps its typeface and the area's own font stays as
  // it is.
  ui::Font heading = RichEdit1->Font;
  heading.Color = ui::clBlue;
  heading.Style = ui::fsBold;
  heading.Size = 12;
  // Every entry begins with the word: its paragraph takes the heading's look, the others the area's own.
  for (const std::string& paragraph : paragraphs_) {
    // One font for each byte: a heading "Casa" gets four copies of the heading font, an empty
    // paragraph gets an empty list.
    fonts_.emplace_back(paragraph.size(), isWord[k++] ? heading : RichEdit1->Font);
  }
  RenderResults();
}

void TForm61::RenderResults() {
  RichEdit1->Lines.Clear();
  for (std::size_t k = 0; k < paragraphs_.size(); ++k) {
    const std::string& text = paragraphs_[k];
    const std::vector<ui::Font>& fonts = fonts_[k];
    std::size_t start = 0;
    // Cuts the paragraph into runs of equal font. With "Casa 12" and its first four bytes in blue,
    // i = 4 writes "Casa" and i = 7 writes " 12". The loop goes one past the last byte to flush
    // the final run, and the length is tested first so that fonts[i] is never read there.
    for (std::size_t i = 1; i <= text.size(); ++i) {
      if (i == text.size() || !(fonts[i] == fonts[start])) {
        RichEdit1->AppendRun(std::string_view(text).substr(start, i - start), fonts[start]);
        start = i;
      }
    }
    // An empty paragraph has no last font to take, so its line break uses the area's own.
    RichEdit1->AppendRun("\n", text.empty() ? RichEdit1->Font : fonts.back());
  }
}

// ---- dream numbers

void TForm61::ExtractDreamNumbers() {
  const std::vector<std::string>& lines = RichEdit1->Lines.Lines();
  const std::vector<std::string> tokens = DreamTokens(lines);
  Memo1->Lines.Assign(tokens);
  const std::vector<int> numbers = DreamNumbers(tokens);
  // The old captions go before the new ones are set, or a shorter list would leave numbers of the
  // word before in the later labels.
  ClearDreamNumbers();
  int filled = 0;
  for (int number : numbers) {
    // Reached only when a number is left over after the 32 labels are full: 32 numbers fit without
    // the notice, the 33rd shows it and ends the loop.
    if (filled == 32) {
      Label41->Visible = true;
      break;
    }
    ui::Label* label = p_[static_cast<std::size_t>(filled++)];
    label->Caption = ui::IntToStr(number);
    label->Visible = true;
    label->Cursor = ui::Cursor::HandPoint;
    label->Hint = kDreamHint + label->Caption;
  }
  UpdateDreamNumbersTip();
}

// Frees all 32 labels and hides the overflow notice. Image80 is left to the caller:
// ExtractDreamNumbers works it out again and BitBtn3Click hides it.
void TForm61::ClearDreamNumbers() {
  for (ui::Label* label : p_) {
    label->Caption.clear();
    label->Visible = false;
    label->Cursor = ui::Cursor::Default;
  }
  Label41->Visible = false;
}

void TForm61::UpdateDreamNumbersTip() {
  Image80->Visible = std::any_of(p_.begin(), p_.end(), [](ui::Label* l) { return !l->Caption.empty(); });
}

// ---- saved numbers

void TForm61::pClick(int k) {
  // The notice of an earlier failed save goes first; SaveDreamNumber shows it again if there is
  // still no free slot.
  Label3->Visible = false;
  SaveDreamNumber(p(k)->Caption);
}

void TForm61::SaveDreamNumber(const std::string& number) {
  // The first free slot from the front is taken, so a gap is filled before the end: with slots 1
  // to 3 in use and slot 2 removed, the next number goes to slot 2. Numbers already saved aren't
  // compared, so the same one can fill two slots.
  auto free = std::find_if(s_.begin(), s_.end(), [](ui::Label* l) { return l->Caption.empty(); });
  if (free == s_.end()) {
    Label3->Visible = true;
  } else {
    ui::Label* slot = *free;
    slot->Caption = number;
    slot->Visible = true;
    slot->Cursor = ui::Cursor::HandPoint;
    slot->Hint = kSavedHint + slot->Caption;
  }
  UpdateSavedNumbersControls();
  UpdateClearAllButton();
}

// Frees the slot without moving the others up; SavedNumbers skips the gap. A click on a slot that
// is already free does nothing.
void TForm61::sClick(int k) {
  ui::Label* slot = s(k);
  if (slot->Caption.empty()) return;
  slot->Caption.clear();
  slot->Visible = false;
  slot->Cursor = ui::Cursor::Default;
  UpdateSavedNumbersControls();
  UpdateClearAllButton();
}

void TForm61::UpdateSavedNumbersControls() {
  const bool any = std::any_of(s_.begin(), s_.end(), [](ui::Label* l) { return !l->Caption.empty(); });
  esporta->Enabled = any;
  Image81->Visible = any;
}

// There is something to clear as long as a number in either grid, the results or the dream word is
// left. The keyword in Edit2 doesn't count.
void TForm61::UpdateClearAllButton() {
  const auto filled = [](ui::Label* l) { return !l->Caption.empty(); };
  BitBtn3->Enabled = std::any_of(s_.begin(), s_.end(), filled) || std::any_of(p_.begin(), p_.end(), filled) ||
                     !RichEdit1->Text().empty() || !Edit1->Text().empty();
}

void TForm61::ClearSavedDreamNumbers() {
  for (ui::Label* slot : s_) {
    slot->Caption.clear();
    slot->Visible = false;
    slot->Cursor = ui::Cursor::Default;
  }
  Label3->Visible = false;
}

void TForm61::Edit1Change() { UpdateClearAllButton(); }

void TForm61::BitBtn3Click() {
  Edit1->SetText("");
  // The stored paragraphs and fonts go together with the shown text, because the keyword search
  // works out its offsets from the one and applies them to the other.
  paragraphs_.clear();
  fonts_.clear();
  RichEdit1->Lines.Clear();
  ClearDreamNumbers();
  ClearSavedDreamNumbers();
  // Set directly at the end, after the fields are emptied, so that a refresh caused by those
  // changes can't have the last word.
  BitBtn3->Enabled = false;
  Image80->Visible = false;
  Image81->Visible = false;
  esporta->Enabled = false;
}

std::vector<std::string> TForm61::SavedNumbers() const {
  std::vector<std::string> numbers;
  for (ui::Label* slot : s_) {
    if (!slot->Caption.empty()) numbers.push_back(slot->Caption);
  }
  return numbers;
}

// ---- results: keyword search, enable rule, report

void TForm61::RichEdit1Change() {
  const bool any = !RichEdit1->Text().empty();
  Edit2->Enabled = any;
  BitBtn4->Enabled = any;
  BitBtn5->Enabled = any;
}

void TForm61::BitBtn4Click() { HighlightKeyword(); }

void TForm61::HighlightKeyword() {
  const std::string keyword = Edit2->Text();
  if (IsBlankKeyword(keyword)) {
    ShowMessage(app_, kBlankKeyword);
    return;
  }
  // Offsets are counted in the text as the control gives it: every paragraph followed by CR LF.
  const std::string text = RichEdit1->Text();
  std::vector<std::size_t> lineStarts;
  // The step adds the length of paragraph k before k moves on. Paragraphs of 4 and 10 bytes start
  // at 0 and 6, the 2 being the CR LF after the first.
  for (std::size_t k = 0, at = 0; k < paragraphs_.size(); at += paragraphs_[k].size() + 2, ++k)
    lineStarts.push_back(at);
  // Restyles the bytes of one occurrence and answers where the line of its first byte starts.
  const auto paint = [&](std::size_t offset, std::size_t length, const auto& restyle) {
    for (std::size_t i = offset; i < offset + length; ++i) {
      const auto line =
          static_cast<std::size_t>(std::upper_bound(lineStarts.begin(), lineStarts.end(), i) - lineStarts.begin()) - 1;
      const std::size_t col = i - lineStarts[line];
      // Columns past the paragraph's end are its CR LF, which have no entry in fonts_.
      if (col < paragraphs_[line].size()) restyle(fonts_[line][col]);
    }
    const auto first = std::upper_bound(lineStarts.begin(), lineStarts.end(), offset) - lineStarts.begin() - 1;
    return lineStarts[static_cast<std::size_t>(first)];
  };
  bool placed = false;
  std::size_t caretLine = 0;
  // Old marks are taken off before new ones are set. The other way round, going from "casa" to
  // "asa" would wipe the new marks where the two overlap. Only style and colour are reset, so the
  // size of a heading stays.
  if (!dreamKeyword_.empty()) {
    for (std::size_t at : KeywordOccurrences(text, dreamKeyword_)) {
      caretLine = paint(at, dreamKeyword_.size(), [](ui::Font& f) {
        f.Style = 0;
        f.Color = ui::clBlack;
      });
      placed = true;
    }
  }
  // An empty keyword that passes the check above only takes the old marks off.
  if (!keyword.empty()) {
    for (std::size_t at : KeywordOccurrences(text, keyword)) {
      // Each hit overwrites caretLine, so the caret ends at the line of the last hit painted. If
      // the new keyword has no hit, that is the last one of the old keyword.
      caretLine = paint(at, keyword.size(), [](ui::Font& f) {
        f.Style = ui::fsBold;
        f.Color = ui::clBlue;
      });
      placed = true;
      dreamKeyword_ = keyword;
    }
  }
  RenderResults();
  // The caret is placed after the text has been written again, as the rewrite empties the control
  // first.
  if (placed) {
    RichEdit1->SelStart = static_cast<int>(caretLine);
    RichEdit1->SelLength = 0;
  }
}

void TForm61::BitBtn5Click() {
  const std::vector<std::string>& lines = RichEdit1->Lines.Lines();
  // The word printed in the report is the first line of the results, not the content of Edit1,
  // which may have been changed since the lookup.
  const std::string word = lines.empty() ? std::string() : lines.front();
  std::vector<std::string> report = {
      report::Ruler(report::kRulerWide),
      std::string(24, ' ') + "La Cabala dei Sogni: Il Significato e i Numeri per la Parola: " + word,
      report::Ruler(report::kRulerWide),
      "",
      "",
      "Parola: " + word,
      "",
      "Il Suo Significato e i Suoi Numeri:",
  };
  report.insert(report.end(), lines.begin(), lines.end());
  report.insert(report.end(), {"", "", "I numeri del sogno:", ""});
  for (int row = 0; row < 4; ++row) {
    std::string line;
    // Four rows of eight labels, numbered from 1: row 2, column 3 is 2 * 8 + 3 + 1 = label 20.
    // Free labels add just their separating space.
    for (int col = 0; col < 8; ++col) line += (col > 0 ? " " : "") + p(row * 8 + col + 1)->Caption;
    report.push_back(line);
  }
  report.insert(report.end(), {"", "", ""});
  report.push_back(report::Footer(app_, "La Cabala dei Sogni - by "));
  report::Print(app_, report);
}

void TForm61::esportaClick() {
  // The saved numbers in slot order, free slots leaving no gap.
  std::vector<int> DreamExportNumbers;
  // Saved captions are copies of the dream number captions, which IntToStr wrote, so they convert
  // back to integers.
  for (const std::string& text : SavedNumbers()) DreamExportNumbers.push_back(ui::StrToInt(text));
  ExportToMemorandum(app_, MemoNumberTexts(DreamExportNumbers), kSender);
}
