// Typed document kinds and opened lines.
#include "windowkit/document_files.h"

#include <array>
#include <filesystem>

#include "ui/convert.h"

namespace {

// Holds one constant row per document kind, found by FindDocumentKind, and checks opened lines
// against the row's header. Values are matched to the fields of DocumentKindInfo by position, so a
// field added or moved there must be changed in every row here.
constexpr std::array<DocumentKindInfo, 6> kKinds = {{
    {DocumentKind::ReducedSystem, "File Tuo Sistema Ridotto (*.TSR)|*.tsr|Tutti i file|*.*", "tsr", "tuo sistema",
     "Crea il Tuo Sistema Ridotto - Sistema Visualizzato: ", "Crea il Tuo Sistema Ridotto - Sistema Visualizzato: ",
     true, true, true},
    {DocumentKind::Method, "File Metodi (*.MTD)|*.mtd|Tutti i file|*.*", "mtd", nullptr, nullptr, nullptr, false, true,
     true},
    {DocumentKind::Tickets, "File Schede (*.SCH)|*.sch|Tutti i file|*.*", "sch", "schedine", nullptr,
     "Controlla se hai vinto - File Aperto: ", false, false, false},
    {DocumentKind::Crossword, "File Cruciverba (*.CRU)|*.cru|Tutti i file|*.*", "cru", "cruciverba",
     "Cruciverba Brivento - Sistema Visualizzato: ", "Cruciverba Zandoria - Sistema Visualizzato: ", true, true, true},
    {DocumentKind::Memorandum, "File MemoranduM (*.MEM)|*.mem|Tutti i file|*.*", "mem", "memorandum",
     "MemoranduM - Zandoria: ", "Memorandum - Zandoria: ", true, true, true},
    {DocumentKind::SestineSystems, "File Sistemi in Sestine (*.SIS)|*.sis|Tutti i file|*.*", "sis",
     "sistemi in sestine", "I Sistemi in Sestine di Zandoria: ", "I Sistemi in Sestine di Zandoria: ", true, false,
     true},
}};

}  // namespace

const DocumentKindInfo* FindDocumentKind(DocumentKind kind) {
  for (const DocumentKindInfo& info : kKinds) {
    if (info.kind == kind) return &info;
  }
  // A kind without a row gives null, so callers must test the pointer; otherwise it stays valid
  // for the whole run.
  return nullptr;
}

const std::string& DocumentLines::operator[](int i) const {
  // Any index is accepted, so reading past the end of a short file answers empty_; a member is
  // needed because the result is a reference.
  if (i < 0 || i >= Count()) return empty_;
  return lines_[static_cast<std::size_t>(i)];
}

int DocumentLines::Number(int i) const { return ui::StrToInt((*this)[i]); }

bool HeaderMatches(const DocumentKindInfo& info, const DocumentLines& lines) {
  // The null test must come first, since comparing a string with a null pointer is undefined. A
  // kind without a header accepts any file; otherwise the first line must match exactly, case
  // included.
  return info.header == nullptr || lines[0] == info.header;
}

std::string DocumentDisplayName(const std::string& path) {
  if (path.empty()) return "Senza Nome";
  return std::filesystem::path(path).filename().string();
}
