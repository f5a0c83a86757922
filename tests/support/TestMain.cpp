#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // The game picks its language from the locale: tests run in the default
  // language whatever the machine's, unless a test sets one.
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  setenv("LANG", "C", 1);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
