// Fuzzes what the program saves: a file the owning window opened (the first byte of the input chooses
// the typed document or the saved birth dates, the rest is its content) is saved again as the user
// would and opened once more. A saved file always reopens: a refusal there, an error that is not one
// of the program's messages or a sanitizer report is a crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "app/app.h"
#include "personal/biorhythm_window.h"
#include "ui/ui.h"
#include "window_fuzz_app.h"

namespace {

using fuzzing::FuzzedFile;
using fuzzing::WindowFuzzApp;
using fuzzing::WriteRaw;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

const char* Extension(DocumentKind kind) { return FindDocumentKind(kind)->extension; }

void TypedDocument(WindowFuzzApp& f, DocumentKind kind, std::string_view content) {
  const auto folder = f.dir.path() / "files";
  WriteRaw(folder / "fuzz.doc", content);
  if (!f.OpenDocument(kind, folder / "fuzz.doc")) return;
  const auto saved = folder / (std::string("salvato.") + Extension(kind));
  if (!f.SaveDocument(kind, saved)) return;
  // The same window, and a fresh program, open what was saved.
  if (!f.OpenDocument(kind, saved)) Fail("The window does not reopen the document it saved");
  // A new start, only now and then: building the windows costs more than the rest of a run.
  if (std::hash<std::string_view>{}(content) % 16 != 0) return;
  const std::string text = f.dir.Read("files/" + saved.filename().string());
  f.Fresh();
  WriteRaw(saved, text);
  if (!f.OpenDocument(kind, saved)) Fail("A new start does not open the saved document");
}

void BirthDates(WindowFuzzApp& f, std::string_view content) {
  WriteRaw(f.dir.path() / "files" / "biorit.brt", content);
  TForm62& window = *f.app->Form62;
  f.User([&] { window.Show(); });
  // A valid date saved beside what the file held, then the window opened again.
  f.User([&] { window.MaskEdit1->UserType("12/03/1971"); });
  const std::size_t messages = f.services.dialogs.messages.size();
  f.User([&] { window.Image27->UserClick(); });
  if (f.Refused(messages)) Fail("The birth date was not saved");
  f.User([&] { window.Close(); });
  f.User([&] { window.Show(); });
  if (f.Refused(messages)) Fail("The saved birth dates do not reopen");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static WindowFuzzApp f;
  const fuzzing::FuzzInput input = fuzzing::SplitInput(data, size);
  f.Reset();
  const DocumentKind kind = fuzzing::KindOf(input.file);
  if (kind != DocumentKind::None) {
    TypedDocument(f, kind, input.content);
  } else if (input.file == FuzzedFile::BirthDates) {
    BirthDates(f, input.content);
  }
  return 0;
}
