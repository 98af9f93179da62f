// The help window.
#include "mainwindow/help_window.h"

#include "app/app.h"
#include "windowkit/layout.h"

// Builds a small fixed-size window with read-only instructions and a sample of the help button;
// the constructor does all the work, and no handler is attached here.
TForm29::TForm29(App& app) : ui::Form(app.ctx, "TForm29", "Form29"), app_(app) {
  Caption = "Zandoria - Aiuto";
  SetBounds(0, 0, 420, 250);
  Position = ui::Position::ScreenCenter;
  BorderStyle = ui::BorderStyle::Single;
  MaximizeBox = false;

  Memo1 = Make<ui::Memo>(this, "Memo1", 8, 8, 396, 130);
  Memo1->ReadOnly = true;
  Memo1->Lines.Assign({
      "Ogni pagina di Zandoria ha un pulsante di aiuto che spiega come si usa",
      "la pagina in cui ti trovi: è il pulsante che vedi qui sotto.",
      "Cliccalo per leggere le istruzioni della pagina.",
      "",
      "Il manuale completo del programma sarà disponibile sul sito ufficiale",
      "di Zandoria.",
  });
  Panel1 = Make<ui::Panel>(this, "Panel1", 168, 148, 80, 48);
  // The offsets 27 and 11 are relative to Panel1, so the sample button moves with the panel.
  BitBtn27 = kit::MakeHelpButton(*this, Panel1, "BitBtn27", 27, 11);
}
