// The typed documents the notepad saves and opens for other windows: their kinds, dialog filters,
// header words and captions, the lines of an opened file, and what an owner window plugs in.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ui {
class Form;
}

// The kinds of typed document; the letter is the kind's code.
enum class DocumentKind : char {
  None = 0,
  ReducedSystem = 'A',   // *.TSR, the reduced-system builder
  Method = 'B',          // *.MTD, the custom method
  Tickets = 'D',         // *.SCH, the ticket checker
  Crossword = 'E',       // *.CRU, the crossword
  Memorandum = 'F',      // *.MEM, the memorandum
  SestineSystems = 'G',  // *.SIS, the sestine systems
};

// One kind of document as the notepad's save and open know it.
struct DocumentKindInfo {
  DocumentKind kind;
  const char* filter;         // filter of the save and open dialogs
  const char* extension;      // default extension of the save dialog, without the dot
  const char* header;         // line 0 must read exactly this; nullptr: the notepad checks nothing
  const char* savedCaption;   // the owner's caption, before the name, after a save; nullptr: not saved here
  const char* openedCaption;  // the owner's caption, before the name, after an open; nullptr: none
  bool tracksChanges;         // the owner's `developed` flag decides whether "Salva" asks for a name
  bool hideAfterSaveAs;       // the notepad hides itself after "Salva con nome"
  bool hideAfterSave;         // the notepad hides itself after its save button
};

// The row of `kind`, or nullptr for None.
const DocumentKindInfo* FindDocumentKind(DocumentKind kind);

// The lines of an opened document, numbered from 0 (the header line).
class DocumentLines {
 public:
  explicit DocumentLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  int Count() const { return static_cast<int>(lines_.size()); }
  // Line i; a line beyond the end of the file (or a negative index) reads as the empty text.
  const std::string& operator[](int i) const;
  // Line i as a whole number; a line that is not one, a missing line too, throws ui::ConvertError.
  int Number(int i) const;
  const std::vector<std::string>& All() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  std::string empty_;
};

// True when line 0 is exactly the kind's header word (same case, no blanks around it); always true
// for a kind whose header the notepad does not check.
bool HeaderMatches(const DocumentKindInfo& info, const DocumentLines& lines);

// The file-name part of a path, or "Senza Nome" for an empty path.
std::string DocumentDisplayName(const std::string& path);

// What an owner window plugs into the notepad's typed save and open for its kind (an entry of
// DocumentsState::owners, set in the owner's constructor). Every part may stay empty.
struct DocumentOwner {
  // True makes the notepad's next "Salva" of this document ask for a file name: the owner sets it
  // when it computes or changes the document, the notepad's save and open clear it.
  bool developed = false;
  // The owner window; the notepad writes the kind's caption into it after a save or an open.
  ui::Form* window = nullptr;
  // Open: reads every line the write-back needs and throws (ui::ConvertError, ui::Error) on the first
  // one that would stop the reading, before anything in the owner changes; it changes nothing itself.
  std::function<void(const DocumentLines& lines)> check;
  // Open: writes the checked lines into the owner's controls and state; `name` is the file's name
  // without its folder. The notepad then writes the owner's caption, clears its flag and hides itself.
  std::function<void(const DocumentLines& lines, const std::string& name)> write;
  // Save: the file was written and the owner's caption and flag are set; name label, save controls off.
  std::function<void(const std::string& name)> saved;
  // Save: the user cancelled the file dialog; the owner's save controls on again.
  std::function<void()> saveCancelled;
};

// The typed documents as the windows share them.
struct DocumentsState {
  // The document the notepad saves or opens next, set by the owner window just before it presses the
  // notepad's save or open command.
  DocumentKind kind = DocumentKind::None;
  std::map<DocumentKind, DocumentOwner> owners;

  // The owner's "developed/changed" flag of a kind.
  bool& Developed(DocumentKind k) { return owners[k].developed; }
};
