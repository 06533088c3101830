// The Qt tests share one application object, made before any test runs.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/accessible_combo.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InstallAccessibleComboBoxes();
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
