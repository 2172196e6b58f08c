#include <gtest/gtest.h>

#include "scenario_types.hpp"

TEST(Gen, PlaceholderUntilTablesLand) {
  RandomState state{1, 1};
  gen(&state);
  EXPECT_EQ(state.first, 40014);
}
