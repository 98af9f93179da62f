// Saving the archive's lines as the add and correct windows changed them.
#pragma once

class App;

// True while the last load of the archive succeeded, so that its lines may be changed and written
// back; after a failed load (missing or unreadable file, bad line) an edit could write an empty or
// older archive over the file. An archive of no draws that loaded fine takes its first draw.
bool ArchiveEditable(App& app);
// What the add and correct windows answer while the archive is not editable.
inline constexpr const char* kNoDrawsToAdd =
    "Attenzione: nessuna estrazione è stata caricata dal file \"estrazioni.dat\". Non è possibile aggiungere "
    "estrazioni finché l'archivio non viene caricato correttamente.";
inline constexpr const char* kNoDrawsToCorrect =
    "Attenzione: nessuna estrazione è stata caricata dal file \"estrazioni.dat\". Non è possibile modificare "
    "estrazioni finché l'archivio non viene caricato correttamente.";

// Writes the archive's lines (the hidden archive window's RichEdit1) whole over "estrazioni.dat",
// through a temporary file renamed over it. On failure shows the error, leaves the old file whole
// and answers false.
bool SaveArchiveLines(App& app);
