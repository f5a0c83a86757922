#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // The game picks its language and number conventions from the locale:
  // tests run in the default language with a decimal point whatever the
  // machine's, unless a test sets one.
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  unsetenv("LC_NUMERIC");
  setenv("LANG", "C", 1);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
