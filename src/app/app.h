// The program instance: owns every window, in creation order, and the state they share.
#pragma once

#include <filesystem>
#include <memory>

#include "app/shared_state.h"
#include "ui/context.h"

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm10;
class TForm11;
class TForm12;
class TForm13;
class TForm14;
class TForm15;
class TForm18;
class TForm19;
class TForm20;
class TForm21;
class TForm22;
class TForm25;
class TForm29;
class TForm32;
class TForm33;
class TForm27;
class TForm35;
class TForm36;
class TMainForm;
class TForm39;
class TForm8;
class TForm41;
class TForm42;
class TForm43;
class TForm45;
class Tsistem;
class TForm46;
class TForm47;
class TForm48;
class TForm49;
class TForm50;
class TForm54;
class TForm55;
class TForm56;
class TForm58;
class TForm60;
class TForm52;
class TForm61;
class TForm62;
class TForm63;
class TForm64;
class TForm65;
class TForm66;
class TForm67;
class TForm15b;
class TForm9;
class TForm30;
class TFormestra;
class TForm16;
class TForm17;
class TForm28;

class App {
 public:
  // Creates every window, main window first; nothing is shown until Start().
  App(ui::Services& services, std::filesystem::path dataDir);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Shows the main window, which loads the archive and draws the lucky numbers.
  void Start();

  // A file of the data folder ("estrazioni.dat", "cabala.dat", "files/...").
  std::filesystem::path DataFile(const std::filesystem::path& name) const { return dataDir / name; }

  ui::Context ctx;
  const std::filesystem::path dataDir;
  SharedState state;

  std::unique_ptr<TForm1> Form1;
  std::unique_ptr<TForm2> Form2;
  std::unique_ptr<TForm3> Form3;
  std::unique_ptr<TForm4> Form4;
  std::unique_ptr<TForm5> Form5;
  std::unique_ptr<TForm6> Form6;
  std::unique_ptr<TForm7> Form7;
  std::unique_ptr<TForm10> Form10;
  std::unique_ptr<TForm11> Form11;
  std::unique_ptr<TForm12> Form12;
  std::unique_ptr<TForm13> Form13;
  std::unique_ptr<TForm14> Form14;
  std::unique_ptr<TForm15> Form15;
  std::unique_ptr<TForm18> Form18;
  std::unique_ptr<TForm19> Form19;
  std::unique_ptr<TForm20> Form20;
  std::unique_ptr<TForm21> Form21;
  std::unique_ptr<TForm22> Form22;
  std::unique_ptr<TForm25> Form25;
  std::unique_ptr<TForm29> Form29;
  std::unique_ptr<TForm32> Form32;
  std::unique_ptr<TForm33> Form33;
  std::unique_ptr<TForm27> Form27;
  std::unique_ptr<TForm35> Form35;
  std::unique_ptr<TForm36> Form36;
  std::unique_ptr<TMainForm> MainForm;
  std::unique_ptr<TForm39> Form39;
  std::unique_ptr<TForm8> Form8;
  std::unique_ptr<TForm41> Form41;
  std::unique_ptr<TForm42> Form42;
  std::unique_ptr<TForm43> Form43;
  std::unique_ptr<TForm45> Form45;
  std::unique_ptr<Tsistem> sistem;
  std::unique_ptr<TForm46> Form46;
  std::unique_ptr<TForm47> Form47;
  std::unique_ptr<TForm48> Form48;
  std::unique_ptr<TForm49> Form49;
  std::unique_ptr<TForm50> Form50;
  std::unique_ptr<TForm54> Form54;
  std::unique_ptr<TForm55> Form55;
  std::unique_ptr<TForm56> Form56;
  std::unique_ptr<TForm58> Form58;
  std::unique_ptr<TForm60> Form60;
  std::unique_ptr<TForm52> Form52;
  std::unique_ptr<TForm61> Form61;
  std::unique_ptr<TForm62> Form62;
  std::unique_ptr<TForm63> Form63;
  std::unique_ptr<TForm64> Form64;
  std::unique_ptr<TForm65> Form65;
  std::unique_ptr<TForm66> Form66;
  std::unique_ptr<TForm67> Form67;
  std::unique_ptr<TForm15b> Form15b;
  std::unique_ptr<TForm9> Form9;
  std::unique_ptr<TForm30> Form30;
  std::unique_ptr<TFormestra> Formestra;
  std::unique_ptr<TForm16> Form16;
  std::unique_ptr<TForm17> Form17;
  std::unique_ptr<TForm28> Form28;
};
