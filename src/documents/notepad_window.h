// The notepad "Blocco Notes": a plain-text editor that is also the typed save and open service of
// every document kind (the owner windows fill or read its text and press its commands).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/ui.h"
#include "windowkit/document_files.h"

class App;

class TMainForm : public ui::Form {
 public:
  explicit TMainForm(App& app);

  ui::Panel* ToolBar1;
  ui::SpeedButton* BtnUscita;    // "Uscita"
  ui::SpeedButton* BtnSalva;     // "Salva": the typed save, asking for a name as the owner's flag says
  ui::SpeedButton* BtnFont;      // "Font"
  ui::SpeedButton* ToolButton3;  // "Stampa"
  ui::Memo* Memo1;               // the document text
  ui::Memo* Memo2;               // the banner in front of the text
  ui::StatusBar* StatusBar1;     // caret place, "Modificato", "File: " and the path

  ui::MainMenu* MainMenu;
  ui::MenuItem* File1;
  ui::MenuItem* Nuovo1;
  ui::MenuItem* Apri1;          // the typed open of DocumentKind
  ui::MenuItem* Salva1;         // the typed save to the kind's own file
  ui::MenuItem* Salvaconnome1;  // the typed save under a name chosen now
  ui::MenuItem* N1;
  ui::MenuItem* Esci1;
  ui::PopupMenu* PopupMenu1;
  ui::MenuItem* Copia1;
  ui::MenuItem* Incolla1;

  ui::FileDialogOptions OpenDialog1;
  ui::FileDialogOptions SaveDialog1;
  ui::Font FontDialog1;  // the font dialog's last choice

  // The document state; the caption, the status bar and the save commands follow it.
  bool DocModified = false;
  bool DocHasName = false;
  std::string DocTitle;
  std::string DocFileName;     // full path of the current file; empty when none
  std::string DocDisplayName;  // its file-name part, or "Senza Nome"

  void SetModified(bool value);
  void SetFileName(const std::string& path);
  void UpdateCaretPos();

  // Saves the text as a document of the kind in DocumentsState::kind (A, E, F, G; other kinds
  // write nothing). A file dialog comes when `askName` is set or no file was saved or opened as this
  // kind yet; otherwise the kind's own file is replaced. Answers true when a file was written; a
  // failed write raises ui::Error. Then the owner's caption and flag follow (DocumentOwner::saved).
  bool SaveDocument(bool askName);
  // Opens a document of the kind in DocumentsState::kind (A, B, D, E, F, G) into the text and,
  // once the whole file has passed the header check and the owner's check, writes it back into the
  // owner and hides the notepad. Answers true when the owner received the document; false when the
  // dialog was cancelled or the header was wrong (the message was shown). A file that can't be read
  // or a line the owner's check refuses raises the error, with the owner untouched.
  bool OpenDocument();

  // The number that MarkSistemaNumber paints; the caller sets it just before the call.
  int MarkNumber = 0;
  // Paints lime the builder's grid button of MarkNumber when it is 1..90; any other value marks nothing.
  void MarkSistemaNumber();

  // The file last saved or opened as a document of `kind`; empty when none.
  std::string KindFileName(DocumentKind kind) const;

  void Memo1Change();
  void Memo1CaretMove();
  void Nuovo1Click();
  void Apri1Click();
  void Salva1Click();
  void Salvaconnome1Click();
  void BtnSalvaClick();
  void Esci1Click();
  void BtnUscitaClick();
  void PopupMenu1Popup();
  void Copia1Click();
  void Incolla1Click();
  void BtnFontClick();
  void ToolButton3Click();

 private:
  // The "files" folder of the data folder, created when missing.
  std::string DocumentFolder();
  // A copy of what the kind's owner plugged in (its callbacks may set the entry again); empty when none.
  DocumentOwner OwnerOf(DocumentKind kind) const;
  // Clears the owner's "developed" flag of a kind that tracks one.
  void ClearDeveloped(const DocumentKindInfo& info);
  // Makes `path` the file of `kind`, and of no other kind.
  void SetKindFile(DocumentKind kind, const std::string& path);

  App& app_;
  std::map<DocumentKind, std::string> kindFiles_;
};

// An owner window's save of its typed document: `lines` go into the notepad, which is shown and
// saves them as `kind` through "Salva con nome" when `askName`, else through its save button.
void SaveDocumentThroughNotepad(App& app, DocumentKind kind, const std::vector<std::string>& lines, bool askName);
// An owner window's open of a typed document of `kind` through the notepad's "Apri"; when the owner
// `shows` data, only after a Yes to `discardQuestion`.
void OpenDocumentThroughNotepad(App& app, DocumentKind kind, bool shows = false,
                                const std::string& discardQuestion = "");
