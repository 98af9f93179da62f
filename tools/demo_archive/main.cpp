// Writes the bundled demo archive: demo_archive <file> (the project keeps it as data/estrazioni.dat).
#include <iostream>

#include "demo_archive/demo_archive.h"
#include "ui/text_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "uso: demo_archive <file>\n";
    return 2;
  }
  const std::string error = ui::WriteTextLines(argv[1], BundledDemoArchive());
  if (!error.empty()) {
    std::cerr << error << '\n';
    return 1;
  }
  return 0;
}
