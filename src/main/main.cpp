// The program's entry point.
#include "qtfront/run.h"

int main(int argc, char** argv) { return qtfront::RunZandoria(argc, argv); }
