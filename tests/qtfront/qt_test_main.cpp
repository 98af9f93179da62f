// The Qt front end's test program: runs offscreen unless told otherwise, with one QApplication.
#include <gtest/gtest.h>
#include <QApplication>

#include "qtfront/run.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  qtfront::ConfigureApplication();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
