// The printing font, and its metrics on a device, which the plan of the rows measures by.
#pragma once

#include <QFont>

#include "qtfront/print/face_tables.h"
#include "qtfront/print/print_plan.h"

class QPaintDevice;

namespace qtfront {

// The printing font at a size in points for `device` (TextFont, face_tables.h, for none).
QFont PrintingFont(double points, QPaintDevice& device);

// The printing font's metrics on a device (which must outlive them). What each character takes alone
// is measured once in a process, and kept for every later plan and print.
TextMetrics DeviceTextMetrics(QPaintDevice& device);

// Forgets what each character was measured at alone, and the rows kept, so that the next plan lays each
// out again, as a process's first plan does (what the fonts make of each code point stays learnt): for a
// test that tells whether what was printed between two plans changed how Qt lays text out.
void ForgetCharacterAdvances();

}  // namespace qtfront
