// The notepad window and the typed save and open of documents.
#include "documents/notepad_window.h"

#include <filesystem>
#include <string_view>
#include <utility>

#include "app/app.h"
#include "app/web_addresses.h"
#include "documents/notepad_text.h"
#include "systems/reduced_system_window.h"
#include "ui/glyphs.h"
#include "ui/text_file.h"
#include "windowkit/message_box.h"
#include "windowkit/print_buffer_window.h"

namespace {

// The maker's address as the banner shows it: without its scheme, in capitals.
std::string BannerAddress(const std::string& url) {
  std::string_view rest = url;
  const auto scheme = rest.find("://");
  if (scheme != std::string_view::npos) rest.remove_prefix(scheme + 3);
  return ui::UpperCase(rest);
}

}  // namespace

TMainForm::TMainForm(App& app) : ui::Form(app.ctx, "TMainForm", "MainForm"), app_(app) {
  Caption = "Blocco Notes";
  SetBounds(0, 0, 418, 309);
  Position = ui::Position::ScreenCenter;

  ToolBar1 = Make<ui::Panel>(this, "ToolBar1", 0, 0, 410, 42);
  ToolBar1->Align = ui::Align::Top;
  ToolBar1->BevelOuter = ui::Bevel::None;
  ToolBar1->BorderSingle = true;
  auto toolButton = [this](const char* name, int index, const char* caption, const char* glyph) {
    // The buttons stand edge to edge, each 43 pixels wide after a 2-pixel margin: index 3 starts
    // at 2 + 43 * 3 = 131.
    auto* button = Make<ui::SpeedButton>(ToolBar1, name, 2 + 43 * index, 2, 43, 36);
    button->Caption = caption;
    button->Glyph = glyph;
    button->Flat = true;
    return button;
  };
  BtnUscita = toolButton("BtnUscita", 0, "Uscita", ui::glyph::kExit);
  BtnSalva = toolButton("BtnSalva", 1, "Salva", ui::glyph::kSave);
  BtnSalva->Enabled = false;
  BtnFont = toolButton("BtnFont", 2, "Font", ui::glyph::kFont);
  ToolButton3 = toolButton("ToolButton3", 3, "Stampa", ui::glyph::kPrint);

  Memo1 = Make<ui::Memo>(this, "Memo1", 0, 42, 410, 198);
  Memo1->Align = ui::Align::Client;
  Memo1->ScrollBars = true;
  Memo1->WordWrap = true;
  // Memo2 takes the same client area as Memo1 and serves as a banner over it; hiding Memo2 is what
  // uncovers the editor.
  Memo2 = Make<ui::Memo>(this, "Memo2", 0, 42, 410, 198);
  Memo2->Align = ui::Align::Client;
  Memo2->Alignment = ui::Alignment::Center;
  Memo2->Font.Color = ui::clBlue;
  Memo2->Font.Size = 16;  // 21 pixels high
  // The address is read once, while the window is built, so a setting changed later does not alter
  // this banner.
  Memo2->Lines.Assign({"", "", "", BannerAddress(ReadWebAddresses(app).MakerSiteUrl), "salva il tuo sistema"});

  StatusBar1 = Make<ui::StatusBar>(this, "StatusBar1", 0, 240, 410, 19);
  StatusBar1->Align = ui::Align::Bottom;
  StatusBar1->Panels = {{"Ri: 0    Col: 0", 80}, {"Modificato", 65}, {"File:", 265}};

  MainMenu = MakeMenu<ui::MainMenu>("MainMenu");
  Menu = MainMenu;
  File1 = MainMenu->Add("File1", "&File");
  Nuovo1 = File1->Add("Nuovo1", "&Nuovo");
  Apri1 = File1->Add("Apri1", "&Apri...");
  Salva1 = File1->Add("Salva1", "&Salva");
  Salva1->ShortCut = "F2";
  Salvaconnome1 = File1->Add("Salvaconnome1", "Salva con n&ome...");
  N1 = File1->Add("N1", "-");
  Esci1 = File1->Add("Esci1", "&Esci");

  PopupMenu1 = MakeMenu<ui::PopupMenu>("PopupMenu1");
  Copia1 = PopupMenu1->Add("Copia1", "&Copia");
  Copia1->Enabled = false;
  Incolla1 = PopupMenu1->Add("Incolla1", "&Incolla");
  Incolla1->Enabled = false;
  PopupMenu = PopupMenu1;
  Memo1->PopupMenu = PopupMenu1;

  OpenDialog1.title = "Apri un file di testo";
  SaveDialog1.title = "Salva il file di testo";
  SaveDialog1.overwritePrompt = true;
  FontDialog1 = ui::Font{"MS Sans Serif", 8};

  Memo1->OnChange = [this] { Memo1Change(); };
  Memo1->OnCaretMove = [this] { Memo1CaretMove(); };
  Nuovo1->OnClick = [this] { Nuovo1Click(); };
  Apri1->OnClick = [this] { Apri1Click(); };
  Salva1->OnClick = [this] { Salva1Click(); };
  Salvaconnome1->OnClick = [this] { Salvaconnome1Click(); };
  // Shown by an owner's save, the notepad shows its banner until it stays on as the editor.
  OnShow = [this] { Memo2->Visible = true; };
  Esci1->OnClick = [this] { Esci1Click(); };
  BtnUscita->OnClick = [this] { BtnUscitaClick(); };
  BtnSalva->OnClick = [this] { BtnSalvaClick(); };
  BtnFont->OnClick = [this] { BtnFontClick(); };
  ToolButton3->OnClick = [this] { ToolButton3Click(); };
  PopupMenu1->OnPopup = [this] { PopupMenu1Popup(); };
  Copia1->OnClick = [this] { Copia1Click(); };
  Incolla1->OnClick = [this] { Incolla1Click(); };

  Memo1->Lines.Clear();
  // Taken before SetFileName below, which rewrites Caption from DocTitle; read afterwards, the
  // title would already contain a file name.
  DocTitle = Caption;
  // Follows the Clear above, so that a change event raised by it can't leave the empty document
  // marked as modified.
  SetModified(false);
  SetFileName("");
}

// Keeps the flag, the two save commands and the status bar in step; setting DocModified directly
// would leave the others showing the old state.
void TMainForm::SetModified(bool value) {
  DocModified = value;
  Salva1->Enabled = value;
  BtnSalva->Enabled = value;
  StatusBar1->Panels[1].Text = value ? "Modificato" : "";
}

void TMainForm::SetFileName(const std::string& path) {
  DocFileName = path;
  DocHasName = !path.empty();
  DocDisplayName = DocumentDisplayName(path);
  // Rebuilt from the fixed DocTitle each time, so names don't pile up in the caption as files
  // change.
  Caption = DocTitle + " - " + DocDisplayName;
  StatusBar1->Panels[2].Text = "File: " + path;
}

void TMainForm::UpdateCaretPos() {
  const CaretPlace place = CaretLineColumn(Memo1->Text(), Memo1->SelStart);
  // CaretLineColumn counts from 0 and the status bar from 1: the start of the text shows as row 1,
  // column 1.
  StatusBar1->Panels[0].Text = "Ri: " + std::to_string(place.line + 1) + "   Col: " + std::to_string(place.column + 1);
}

std::string TMainForm::KindFileName(DocumentKind kind) const {
  const auto it = kindFiles_.find(kind);
  return it == kindFiles_.end() ? std::string() : it->second;
}

void TMainForm::SetKindFile(DocumentKind kind, const std::string& path) {
  // A path belongs to one kind at a time. If another kind held this file, its link is dropped, so
  // its next plain save asks for a name instead of overwriting this document.
  std::erase_if(kindFiles_, [&](const auto& entry) { return entry.second == path; });
  kindFiles_[kind] = path;
}

// Answers the "files" folder, creating it when missing. Only that last level is created, so the
// data folder must already exist; a failure throws ui::Error, which ends the save or open before
// its dialog appears.
std::string TMainForm::DocumentFolder() {
  const std::filesystem::path folder = app_.DataFile("files");
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    std::filesystem::create_directory(folder, ec);
    if (ec) throw ui::Error("Impossibile creare la cartella " + folder.string() + ": " + ec.message());
  }
  return folder.string();
}

// A kind with no registered owner gets a default DocumentOwner, so callers test each member before
// using it.
DocumentOwner TMainForm::OwnerOf(DocumentKind kind) const {
  const auto& owners = app_.state.documents.owners;
  const auto it = owners.find(kind);
  return it == owners.end() ? DocumentOwner{} : it->second;
}

void TMainForm::ClearDeveloped(const DocumentKindInfo& info) {
  // Only kinds that track changes have their flag touched; for the others the call does nothing.
  if (info.tracksChanges) app_.state.documents.Developed(info.kind) = false;
}

// Writes Memo1 to the file of the current kind. Answers false when the kind can't be saved or the
// user cancels the dialog. A failed write throws, leaving the file name, the kind's file, the
// modified mark and the owner as they were.
bool TMainForm::SaveDocument(bool askName) {
  const DocumentKind kind = app_.state.documents.kind;
  const DocumentKindInfo* info = FindDocumentKind(kind);
  if (info == nullptr || info->savedCaption == nullptr) return false;
  const std::string folder = DocumentFolder();
  SaveDialog1.filter = info->filter;
  SaveDialog1.initialDir = folder;
  SaveDialog1.defaultExt = info->extension;
  const DocumentOwner owner = OwnerOf(kind);

  // Only a file of this kind is ever replaced without asking.
  std::string path = KindFileName(kind);
  // The dialog is skipped only when the kind already has a file and no new name was asked for.
  // After Nuovo1Click has erased the entry, even a plain save comes through here.
  if (askName || path.empty()) {
    SaveDialog1.fileName = path;
    const auto chosen = app_.ctx.services.files.Save(SaveDialog1);
    if (!chosen) {
      if (owner.saveCancelled) owner.saveCancelled();
      return false;
    }
    path = *chosen;
  }
  // The caption and the status bar name the file only once it holds the text.
  const std::string error = ui::WriteTextLines(path, Memo1->Lines.Lines());
  if (!error.empty()) throw ui::Error(error);
  SetFileName(path);
  SetKindFile(kind, path);
  SetModified(false);
  ClearDeveloped(*info);
  // DocDisplayName was set by SetFileName above, so the owner's caption and the saved callback get
  // the new name, not the previous one.
  if (owner.window != nullptr) owner.window->Caption = info->savedCaption + DocDisplayName;
  if (owner.saved) owner.saved(DocDisplayName);
  return true;
}

// Loads a file of the current kind into Memo1 and hands it to the kind's owner. The owner is
// reached only after the header matches and its own check has passed; cancelling the dialog
// changes neither the text nor the owner.
bool TMainForm::OpenDocument() {
  const std::string folder = DocumentFolder();
  const DocumentKind kind = app_.state.documents.kind;
  const DocumentKindInfo* info = FindDocumentKind(kind);
  if (info == nullptr) return false;
  OpenDialog1.filter = info->filter;
  OpenDialog1.initialDir = folder;
  const auto chosen = app_.ctx.services.files.Open(OpenDialog1);
  if (!chosen) return false;
  const std::string path = *chosen;
  auto read = ui::ReadTextLines(path);
  if (!read) throw ui::Error("Impossibile aprire il file " + path);
  SetFileName(path);
  Memo1->Lines.Assign(*read);
  // Moves the lines out of read, so it must come after Memo1 has been given them.
  const DocumentLines lines(std::move(*read));

  // A file with the wrong header stays visible in Memo1, but it is not recorded as the kind's file
  // and the owner is not called.
  if (!HeaderMatches(*info, lines)) {
    ShowMessage(app_, "Attenzione: il file che stai cercando di aprire non è valido");
    SetModified(false);
    return false;
  }
  SetModified(false);
  const DocumentOwner owner = OwnerOf(kind);
  // The whole document is checked before anything of the owner changes.
  if (owner.check) owner.check(lines);
  if (kind == DocumentKind::Method) {
    // The custom-method window reads and checks the method from the print buffer.
    app_.Form21->Clear();
    app_.Form21->Memo1->Lines.Assign(lines.All());
  }
  if (owner.write) owner.write(lines, DocDisplayName);
  if (owner.window != nullptr && info->openedCaption != nullptr) {
    owner.window->Caption = info->openedCaption + DocDisplayName;
  }
  ClearDeveloped(*info);
  // Recorded only once check and write have returned, because a later plain save replaces this
  // path without asking.
  SetKindFile(kind, path);
  Close();
  return true;
}

void TMainForm::MarkSistemaNumber() {
  // A MarkNumber outside 1..90 is ignored, so GridButton is not called with it.
  if (MarkNumber >= 1 && MarkNumber <= 90) app_.sistem->GridButton(MarkNumber)->Font.Color = ui::clLime;
}

void TMainForm::Memo1Change() { SetModified(true); }

void TMainForm::Memo1CaretMove() { UpdateCaretPos(); }

void TMainForm::Nuovo1Click() {
  SetFileName("");
  // The text no longer belongs to the kind's file, so its next save asks for a name.
  kindFiles_.erase(app_.state.documents.kind);
}

void TMainForm::Apri1Click() { OpenDocument(); }

void TMainForm::Salva1Click() { SaveDocument(false); }

void TMainForm::Salvaconnome1Click() {
  const bool saved = SaveDocument(true);
  const DocumentKindInfo* info = FindDocumentKind(app_.state.documents.kind);
  // The result is not tested here, so such a kind hides the notepad after a cancelled dialog too.
  // An exception from SaveDocument leaves this method earlier, with the window still shown.
  if (info != nullptr && info->hideAfterSaveAs) {
    Hide();
  } else if (saved) {
    // It stays on the screen as the editor of the saved text: the banner no longer covers it.
    Memo2->Visible = false;
  }
}

void TMainForm::BtnSalvaClick() {
  const DocumentKind kind = app_.state.documents.kind;
  const DocumentKindInfo* info = FindDocumentKind(kind);
  if (info == nullptr) return;
  // While the kind's developed flag is set the save asks for a name. A successful save clears the
  // flag, so the next press writes straight to the same file until the flag is set again.
  if (info->tracksChanges) SaveDocument(app_.state.documents.Developed(kind));
  if (info->hideAfterSave) Hide();
}

void TMainForm::Esci1Click() { Close(); }

void TMainForm::BtnUscitaClick() { Close(); }

void TMainForm::PopupMenu1Popup() {
  // Both entries are worked out each time the menu opens, since the clipboard can change outside
  // the program without notice to this window.
  Incolla1->Enabled = !app_.ctx.services.clipboard.Text().empty();
  Copia1->Enabled = Memo1->SelLength > 0;
}

void TMainForm::Copia1Click() {
  const std::string text = SelectedText(Memo1->Text(), Memo1->SelStart, Memo1->SelLength);
  // With nothing selected the clipboard keeps what it held.
  if (!text.empty()) app_.ctx.services.clipboard.SetText(text);
}

void TMainForm::Incolla1Click() {
  const std::string clip = app_.ctx.services.clipboard.Text();
  if (clip.empty()) return;
  const PastedText pasted = PasteText(Memo1->Text(), Memo1->SelStart, Memo1->SelLength, clip);
  Memo1->SetText(pasted.text);
  // Set after the text, because the offset was computed for the new text and may lie beyond the
  // end of the old one.
  Memo1->SelStart = pasted.caret;
  Memo1->SelLength = 0;
}

void TMainForm::BtnFontClick() {
  const auto chosen = app_.ctx.services.files.ChooseFont(FontDialog1);
  if (!chosen) return;
  // Kept so that the next font dialog starts from this choice.
  FontDialog1 = *chosen;
  Memo1->Font = *chosen;
}

void TMainForm::ToolButton3Click() { PrintTextLines(app_, app_.ctx.title, Memo1->Lines.Lines()); }

void SaveDocumentThroughNotepad(App& app, DocumentKind kind, const std::vector<std::string>& lines, bool askName) {
  // Set before the click below, whose handler reads the kind from the shared state to find the
  // file, the filter and the owner.
  app.state.documents.kind = kind;
  TMainForm& notepad = *app.MainForm;
  notepad.Memo1->Lines.Assign(lines);
  // Shown before the save, since OnShow raises the banner and the click may hide the window or the
  // banner; the reverse order would undo that.
  notepad.Show();
  if (askName) {
    notepad.Salvaconnome1->Click();
  } else {
    notepad.BtnSalva->Click();
  }
}

void OpenDocumentThroughNotepad(App& app, DocumentKind kind, bool shows, const std::string& discardQuestion) {
  // The question is put only when shows is true. An answer other than Yes returns before the
  // shared kind changes, so the notepad still works on the previous kind.
  if (shows && AskYesNo(app, discardQuestion) != ui::Answer::Yes) return;
  app.state.documents.kind = kind;
  app.MainForm->Apri1->Click();
}
