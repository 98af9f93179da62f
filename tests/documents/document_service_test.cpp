// The notepad's typed save and open, driven as an owner window drives it, with a small test owner.
#include <filesystem>

#include <gtest/gtest.h>

#include "documents/notepad_window.h"
#include "support/app_fixture.h"
#include "windowkit/document_files.h"
#include "windowkit/print_buffer_window.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A document of the test owner: its header, a count n, then n lines.
class DocumentServiceTest : public testsupport::AppFixture {
 protected:
  // The base fixture and the members are built before this body runs, so `app` and `window` both
  // exist when the owner takes the window's address. Tests that use another kind plug it
  // themselves.
  DocumentServiceTest() { Plug(DocumentKind::Memorandum); }

  TMainForm& pad() { return *app->MainForm; }
  std::string FilePath(const std::string& name) const { return (dir.path() / "files" / name).string(); }

  // The test owner's reader, writer and save callbacks, recording what reaches them.
  void Plug(DocumentKind kind) {
    DocumentOwner owner;
    owner.window = &window;
    // Lines count from 0, so this reads the count under the header. Number throws when that line
    // is not an integer, and the throw is how the check refuses a document.
    owner.check = [](const DocumentLines& lines) { lines.Number(1); };
    owner.write = [this](const DocumentLines& lines, const std::string& name) {
      calls.push_back("write " + name);
      written = lines.All();
    };
    owner.saved = [this](const std::string& name) { calls.push_back("saved " + name); };
    owner.saveCancelled = [this] { calls.push_back("cancelled"); };
    // Owners plugged for several kinds share one window and one `calls` list, so the list shows
    // the order of callbacks across kinds.
    app->state.documents.owners[kind] = owner;
  }

  // The owner's side of a save: kind, text line by line, show the notepad, press a save command.
  void Save(DocumentKind kind, const Lines& lines, bool saveAs = false) {
    User([&] {
      // The notepad looks up the owner, the filter and the remembered file by this kind, so it has
      // to be set before the command is pressed.
      app->state.documents.kind = kind;
      // Clearing and adding lines both mark the document modified, which is what enables BtnSalva
      // for the click below.
      pad().Memo1->Lines.Clear();
      for (const std::string& line : lines) pad().Memo1->Lines.Add(line);
      pad().Show();
      if (saveAs) {
        pad().Salvaconnome1->Click();
      } else {
        pad().BtnSalva->Click();
      }
    });
  }
  // The file dialog takes its answer from `services.files.openAnswers`, so a test queues a path
  // before calling this. With nothing queued the dialog counts as cancelled.
  void Open(DocumentKind kind) {
    User([&] {
      app->state.documents.kind = kind;
      pad().Apri1->Click();
    });
  }

  ui::Form window{app->ctx, "TTestOwner", "TestOwner"};
  // Holds one entry per callback, in order; the check leaves no entry, so an empty list after an
  // open means the document never reached the writer.
  std::vector<std::string> calls;
  Lines written;
};

// A well-formed memorandum: the count 2 matches the two lines after it. The accented letter takes
// two bytes in memory but one in the file, so the round trip covers the conversion both ways.
const Lines kMemo = {"memorandum", "2", "05", "città"};

TEST_F(DocumentServiceTest, SavesThroughTheDialogAndOpensTheFileAgain) {
  // With this flag set, a plain save asks for a file name. A successful save or open clears it,
  // while a cancelled, refused or failed one leaves it set.
  app->state.documents.Developed(DocumentKind::Memorandum) = true;
  services.files.saveAnswers.push_back(FilePath("prova.mem"));
  Save(DocumentKind::Memorandum, kMemo);

  ASSERT_EQ(services.files.saveRequests.size(), 1u);
  EXPECT_EQ(services.files.saveRequests[0].filter, "File MemoranduM (*.MEM)|*.mem|Tutti i file|*.*");
  EXPECT_EQ(services.files.saveRequests[0].initialDir, (dir.path() / "files").string());
  EXPECT_EQ(services.files.saveRequests[0].defaultExt, "mem");
  EXPECT_TRUE(services.files.saveRequests[0].overwritePrompt);
  EXPECT_EQ(dir.Read("files/prova.mem"), "memorandum\r\n2\r\n05\r\ncitt\xE0\r\n");  // Windows-1252
  // The caption after a save spells the kind "MemoranduM", while the one after an open, further
  // down, spells it "Memorandum". Both spellings are expected, so the two texts cannot be merged.
  EXPECT_EQ(window.Caption, "MemoranduM - Zandoria: prova.mem");
  EXPECT_EQ(calls, Lines{"saved prova.mem"});
  EXPECT_FALSE(app->state.documents.Developed(DocumentKind::Memorandum));
  EXPECT_FALSE(pad().DocModified);
  // A finished save hides the notepad again, so the user is back at the owner's window.
  EXPECT_FALSE(pad().Visible);

  // The notepad is emptied by another use before the open.
  pad().Memo1->SetText("altro\r\n");
  services.files.openAnswers.push_back(FilePath("prova.mem"));
  // Set again so that the check below can show the open clearing it, not the earlier save.
  app->state.documents.Developed(DocumentKind::Memorandum) = true;
  Open(DocumentKind::Memorandum);

  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(services.files.openRequests.at(0).filter, "File MemoranduM (*.MEM)|*.mem|Tutti i file|*.*");
  // The owner receives the header and count as well as the lines, converted back from the file's
  // encoding.
  EXPECT_EQ(written, kMemo);
  EXPECT_EQ(calls.back(), "write prova.mem");
  EXPECT_EQ(window.Caption, "Memorandum - Zandoria: prova.mem");
  EXPECT_FALSE(app->state.documents.Developed(DocumentKind::Memorandum));
  EXPECT_EQ(pad().Memo1->Lines.Lines(), kMemo);
  EXPECT_FALSE(pad().DocModified);
  EXPECT_EQ(pad().Caption, "Blocco Notes - prova.mem");
}

TEST_F(DocumentServiceTest, FileNamesIgnoreCaseOfTheExtension) {
  // The dialog's patterns match without regard to case, so PROVA.MEM is offered and opens.
  dir.Write("files/PROVA.MEM", "memorandum\r\n0\r\n");
  services.files.openAnswers.push_back(FilePath("PROVA.MEM"));
  Open(DocumentKind::Memorandum);
  // The caption keeps the capitals of the name as it was chosen.
  EXPECT_EQ(window.Caption, "Memorandum - Zandoria: PROVA.MEM");
}

// One file whose first line is not the memorandum header. `file` is the whole content, and `name`
// also becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. PrintTo makes a failure show the name and not the raw bytes.
struct HeaderCase {
  const char* name;
  const char* file;
  friend void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class HeaderRefusalTest : public DocumentServiceTest, public ::testing::WithParamInterface<HeaderCase> {};

// A wrong header splits the outcome: the notepad keeps the file's name and text, while the owner's
// caption and flag stay as they were and none of its callbacks runs.
TEST_P(HeaderRefusalTest, LeavesTheOwnerAsItWas) {
  window.Caption = "Memorandum - Zandoria: vecchio.mem";
  app->state.documents.Developed(DocumentKind::Memorandum) = true;
  dir.Write("files/altro.mem", GetParam().file);
  services.files.openAnswers.push_back(FilePath("altro.mem"));
  // Shown first, because a successful open is not what is tested here: the last check needs a
  // visible window to prove that a refusal leaves it on screen.
  pad().Show();

  Open(DocumentKind::Memorandum);

  EXPECT_EQ(Messages(), Lines{"Attenzione: il file che stai cercando di aprire non è valido"});
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(window.Caption, "Memorandum - Zandoria: vecchio.mem");
  EXPECT_TRUE(app->state.documents.Developed(DocumentKind::Memorandum));
  EXPECT_EQ(pad().DocFileName, FilePath("altro.mem"));
  EXPECT_EQ(pad().Memo1->Text(), GetParam().file);
  EXPECT_FALSE(pad().DocModified);
  EXPECT_TRUE(pad().Visible);
}

// The header must match exactly, including capitals and trailing blanks. Another kind's valid
// header is refused too, and an empty file has no header to match.
INSTANTIATE_TEST_SUITE_P(Headers, HeaderRefusalTest,
                         ::testing::Values(HeaderCase{"otherCapitals", "Memorandum\r\n0\r\n"},
                                           HeaderCase{"trailingBlank", "memorandum \r\n0\r\n"},
                                           HeaderCase{"otherKind", "sistemi in sestine\r\n0\r\n"},
                                           HeaderCase{"emptyFile", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentServiceTest, ARefusedLineLeavesTheOwnerAndTheKindsFileAlone) {
  // The count line holds no number: the owner's check refuses it before anything changes.
  dir.Write("files/rotto.mem", "memorandum\r\ndue\r\n");
  // The header is right here, so the document gets past that test and is stopped by the owner's
  // check.
  services.files.openAnswers.push_back(FilePath("rotto.mem"));
  app->state.documents.Developed(DocumentKind::Memorandum) = true;
  Open(DocumentKind::Memorandum);

  EXPECT_EQ(Messages(), Lines{"'due' is not a valid integer value"});
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(window.Caption, "");
  EXPECT_TRUE(app->state.documents.Developed(DocumentKind::Memorandum));
  // The kind's own file is recorded only when the owner accepts the document; otherwise a later
  // silent save could write over the refused file.
  EXPECT_EQ(pad().KindFileName(DocumentKind::Memorandum), "");

  // A short file: the missing count reads as the empty text.
  dir.Write("files/corto.mem", "memorandum\r\n");
  services.files.openAnswers.push_back(FilePath("corto.mem"));
  Open(DocumentKind::Memorandum);
  EXPECT_EQ(Messages().back(), "'' is not a valid integer value");
  EXPECT_TRUE(calls.empty());
}

// The file was never created. Unlike a refused header, a failed read leaves the notepad without a
// name, and the message has to mention the file.
TEST_F(DocumentServiceTest, AFileThatCannotBeReadIsReported) {
  services.files.openAnswers.push_back(FilePath("manca.mem"));
  Open(DocumentKind::Memorandum);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("manca.mem"), std::string::npos);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(pad().DocFileName, "");
  EXPECT_EQ(pad().StatusBar1->Panels[2].Text, "File: ");
}

TEST_F(DocumentServiceTest, CancelledOpenChangesNothing) {
  pad().Memo1->SetText("testo\r\n");
  // SetText is a change by program, so the modified mark is taken off again before the open.
  pad().SetModified(false);
  // No answer is queued, so the dialog opens once and is cancelled.
  Open(DocumentKind::Memorandum);
  EXPECT_EQ(services.files.openRequests.size(), 1u);
  EXPECT_EQ(pad().Memo1->Text(), "testo\r\n");
  EXPECT_EQ(pad().Caption, "Blocco Notes - Senza Nome");
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(DocumentServiceTest, MethodFileGoesToThePrintBufferUncheckedAndCancelSaysSo) {
  Plug(DocumentKind::Method);
  app->Form21->Append("vecchio");
  app->state.documents.kind = DocumentKind::Method;
  // Called directly, because the return value is under test: false when the dialog is cancelled,
  // true once the file has been loaded.
  EXPECT_FALSE(pad().OpenDocument());
  EXPECT_EQ(app->Form21->Memo1->Lines.Lines(), Lines{"vecchio"});
  EXPECT_EQ(services.files.openRequests.at(0).filter, "File Metodi (*.MTD)|*.mtd|Tutti i file|*.*");

  // The first line is no known header, yet the file is accepted, since method files skip the
  // header test.
  dir.Write("files/mio.mtd", "qualsiasi\r\n3\r\na\r\nb\r\nc\r\n");
  services.files.openAnswers.push_back(FilePath("mio.mtd"));
  EXPECT_TRUE(pad().OpenDocument());
  // The loaded lines replace "vecchio"; they are not added after it.
  EXPECT_EQ(app->Form21->Memo1->Lines.Lines(), (Lines{"qualsiasi", "3", "a", "b", "c"}));
  EXPECT_EQ(calls, Lines{"write mio.mtd"});
  EXPECT_EQ(window.Caption, "");  // the method window shows the name in a label of its own
}

// The notepad has one current file, but each kind remembers its own. A save without the flag goes
// to the kind's file, even when the notepad last held another kind's.
TEST_F(DocumentServiceTest, SilentSaveWritesOnlyIntoTheKindsOwnFile) {
  Plug(DocumentKind::SestineSystems);
  app->state.documents.Developed(DocumentKind::Memorandum) = true;
  services.files.saveAnswers.push_back(FilePath("m.mem"));
  Save(DocumentKind::Memorandum, kMemo);
  app->state.documents.Developed(DocumentKind::SestineSystems) = true;
  services.files.saveAnswers.push_back(FilePath("s.sis"));
  Save(DocumentKind::SestineSystems, {"sistemi in sestine", "0"});
  ASSERT_EQ(pad().DocFileName, FilePath("s.sis"));

  // The memorandum saves again without its flag: into m.mem, never into the notepad's s.sis.
  Save(DocumentKind::Memorandum, {"memorandum", "1", "07"});
  // Still the two requests of the first saves: the flag was cleared by the first one and the kind
  // has a file, so no dialog opens.
  EXPECT_EQ(services.files.saveRequests.size(), 2u);
  EXPECT_EQ(dir.Read("files/m.mem"), "memorandum\r\n1\r\n07\r\n");
  EXPECT_EQ(dir.Read("files/s.sis"), "sistemi in sestine\r\n0\r\n");
  EXPECT_EQ(pad().DocFileName, FilePath("m.mem"));

  // A file refused for its header becomes the notepad's file, not the kind's.
  dir.Write("files/x.sis", "cruciverba\r\n");
  services.files.openAnswers.push_back(FilePath("x.sis"));
  Open(DocumentKind::SestineSystems);
  EXPECT_EQ(pad().DocFileName, FilePath("x.sis"));
  // The kind still points at s.sis, so a silent save would not touch the refused x.sis.
  EXPECT_EQ(pad().KindFileName(DocumentKind::SestineSystems), FilePath("s.sis"));

  // A kind with no file of its own asks even without its flag.
  Plug(DocumentKind::ReducedSystem);
  Save(DocumentKind::ReducedSystem, {"tuo sistema"});
  // The third request gets no answer, so the save ends as cancelled.
  EXPECT_EQ(services.files.saveRequests.size(), 3u);
  EXPECT_EQ(calls.back(), "cancelled");
}

// Two kinds save to the same path in turn. The second save takes the file away from the first
// kind, which then has none and must ask again.
TEST_F(DocumentServiceTest, FileSavedAsAnotherKindIsNoLongerTheFirstKindsFile) {
  Plug(DocumentKind::Crossword);
  app->state.documents.Developed(DocumentKind::Memorandum) = true;
  services.files.saveAnswers.push_back(FilePath("uno.txt"));
  Save(DocumentKind::Memorandum, kMemo);
  services.files.saveAnswers.push_back(FilePath("uno.txt"));
  Save(DocumentKind::Crossword, {"cruciverba"}, /*saveAs=*/true);

  Save(DocumentKind::Memorandum, kMemo);  // flag 0, but uno.txt now holds a crossword
  // The third request is the memorandum asking. It is left unanswered, so the crossword in uno.txt
  // survives.
  EXPECT_EQ(services.files.saveRequests.size(), 3u);
  EXPECT_EQ(dir.Read("files/uno.txt"), "cruciverba\r\n");
}

TEST_F(DocumentServiceTest, FlagAsksAgainProposingTheKindsFile) {
  app->state.documents.Developed(DocumentKind::Memorandum) = true;
  services.files.saveAnswers.push_back(FilePath("m.mem"));
  Save(DocumentKind::Memorandum, kMemo);
  // Without the flag, the second save would go silently into m.mem and no dialog would open.
  app->state.documents.Developed(DocumentKind::Memorandum) = true;
  services.files.saveAnswers.push_back(FilePath("n.mem"));
  Save(DocumentKind::Memorandum, kMemo);
  ASSERT_EQ(services.files.saveRequests.size(), 2u);
  // The dialog starts from the file of the previous save, so accepting it unchanged writes to the
  // same place.
  EXPECT_EQ(services.files.saveRequests[1].fileName, FilePath("m.mem"));
  EXPECT_EQ(window.Caption, "MemoranduM - Zandoria: n.mem");
}

// Cancelling hides the notepad as a finished save does, but the document stays modified, the flag
// stays set and the owner is told through its own callback.
TEST_F(DocumentServiceTest, CancelledSaveGivesTheOwnerItsControlsBack) {
  app->state.documents.Developed(DocumentKind::Memorandum) = true;
  window.Caption = "prima";
  Save(DocumentKind::Memorandum, kMemo);
  EXPECT_EQ(calls, Lines{"cancelled"});
  EXPECT_TRUE(app->state.documents.Developed(DocumentKind::Memorandum));
  EXPECT_EQ(window.Caption, "prima");
  EXPECT_FALSE(fs::exists(dir.path() / "files" / "prova.mem"));
  EXPECT_TRUE(pad().DocModified);
  EXPECT_FALSE(pad().Visible);
}

TEST_F(DocumentServiceTest, FailedWriteIsShownAndLeavesOwnerAndNotepadAsTheyWere) {
  app->state.documents.Developed(DocumentKind::Memorandum) = true;
  // The folder "manca" does not exist, so the dialog succeeds and the write after it fails.
  services.files.saveAnswers.push_back((dir.path() / "manca" / "m.mem").string());
  Save(DocumentKind::Memorandum, kMemo);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("Impossibile scrivere il file"), std::string::npos);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(app->state.documents.Developed(DocumentKind::Memorandum));
  EXPECT_TRUE(pad().DocModified);
  // A failed write keeps the notepad open with its text, whereas a cancelled save hides it.
  // Neither `saved` nor `cancelled` reaches the owner.
  EXPECT_TRUE(pad().Visible);
  EXPECT_EQ(pad().KindFileName(DocumentKind::Memorandum), "");
  // Nothing names the file that was not written.
  EXPECT_EQ(pad().DocFileName, "");
  EXPECT_EQ(pad().Caption.find("m.mem"), std::string::npos) << pad().Caption;
  EXPECT_EQ(pad().StatusBar1->Panels[2].Text, "File: ");
}

TEST_F(DocumentServiceTest, CreatesTheFilesFolderBeforeTheDialog) {
  fs::remove_all(dir.path() / "files");
  // The dialog is cancelled, so the folder can only come from the preparation before it.
  Open(DocumentKind::Memorandum);
  EXPECT_TRUE(fs::is_directory(dir.path() / "files"));
  EXPECT_EQ(services.files.openRequests.at(0).initialDir, (dir.path() / "files").string());
}

TEST_F(DocumentServiceTest, SaveAsKeepsTheNotepadOnScreenOnlyForSestine) {
  Plug(DocumentKind::SestineSystems);
  services.files.saveAnswers.push_back(FilePath("s.sis"));
  Save(DocumentKind::SestineSystems, {"sistemi in sestine"}, /*saveAs=*/true);
  EXPECT_TRUE(pad().Visible);
  // Memo2 holds the banner, which has to give way here because the notepad stays on screen after
  // the save.
  EXPECT_FALSE(pad().Memo2->Visible) << "the banner covers the saved text";
  EXPECT_EQ(pad().Caption, "Blocco Notes - s.sis");
  EXPECT_EQ(window.Caption, "I Sistemi in Sestine di Zandoria: s.sis");

  // "Nuovo" there drops the name, so the next "Salva" asks again.
  User([&] { pad().Nuovo1->Click(); });
  pad().Memo1->Lines.Add("riga");
  // The kind is still SestineSystems and it did save to s.sis, yet the dialog opens, because
  // dropping the name also rules out a silent save.
  User([&] { pad().Salva1->Click(); });
  EXPECT_EQ(services.files.saveRequests.size(), 2u);

  services.files.saveAnswers.push_back(FilePath("m.mem"));
  Save(DocumentKind::Memorandum, kMemo, /*saveAs=*/true);
  EXPECT_FALSE(pad().Visible);
  // Shown again for the next save, it shows its banner again.
  Save(DocumentKind::Memorandum, kMemo);
  EXPECT_TRUE(pad().Memo2->Visible);
}

// For these kinds both save commands end before the dialog, so not even the cancel callback is
// heard.
TEST_F(DocumentServiceTest, KindsWithoutSaveWriteNothing) {
  for (DocumentKind kind : {DocumentKind::Method, DocumentKind::Tickets, DocumentKind::None}) {
    Save(kind, {"testo"});
    Save(kind, {"testo"}, /*saveAs=*/true);
  }
  EXPECT_TRUE(services.files.saveRequests.empty());
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(fs::is_empty(dir.path() / "files"));
}

}  // namespace
